#include "core/draw/voices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/started_world.h"
#include "platform/sys/sound.h"
#include "support/sound_recorder.h"

namespace vantor {
namespace {

using testing::StartedWorld;

class VoicesTest : public StartedWorld {
 protected:
  testing::SoundRecorder sounds_;
};

TEST_F(VoicesTest, VoiceOfEveryKindOfPerson) {
  struct Case {
    std::uint16_t row;  // kind.sub-kind, ZV
    std::string_view file;
  };
  const Case cases[] = {
      {79, "fasSX1-09.wav"},      // 2.1, 1
      {81, "fasSX2-85.wav"},      // 2.1, 2
      {83, "fasAH1-08.wav"},      // 2.1, 3
      {114, "fasAH2-07.wav"},     // 2.2, 1
      {113, "fasAH3-07.wav"},     // 2.2, 2
      {119, "fasAH3-07.wav"},     // 2.2, 3
      {164, ""},                  // 2.6, a prize has no voice
      {169, "FAShe-05.wav"},      // 2.7
      {173, "FASWOW-075.wav"},    // 2.8
      {177, ""},                  // 2.9
      {181, "BRANDlala-08.wav"},  // 4.1
      {209, "BRANDdono-07.wav"},  // 4.2, 1
      {208, "BRANDyea-06.wav"},   // 4.2, 2
      {207, "BRANDyea-06.wav"},   // 4.2, 3
      {243, "BRANDmm-08.wav"},    // 4.3
      {245, "brandWOW-06.wav"},   // 4.4
      {41, "BUSbusy-08.wav"},     // 5.1
      {1, "BUSbusy-08.wav"},      // 5.1, a player character
      {55, "BUSno-06.wav"},       // 5.2
      {73, "BUSwhat-04.wav"},     // 5.3
      {75, "BUSthink-08.wav"},    // 5.4
      {77, ""},                   // 5.5
      {247, ""},                  // a jet
      {264, ""},                  // a company object
      {0, ""},                    //
  };
  for (const Case& c : cases) EXPECT_EQ(VoiceFileName(c.row), c.file) << c.row;
}

TEST_F(VoicesTest, LevelsWithoutAVoice) {
  RO[79].ZV = 0;
  RO[207].ZV = 0;
  EXPECT_EQ(VoiceFileName(79), "");
  EXPECT_EQ(VoiceFileName(207), "");
}

TEST_F(VoicesTest, ClickAndIndexesPastTheCatalogue) {
  EXPECT_EQ(VoiceFileName(kClickSound), "1CLICK.wav");
  EXPECT_EQ(VoiceFileName(60001), "");
  EXPECT_EQ(VoiceFileName(65535), "");
  EXPECT_EQ(VoiceFileName(1001), "");
  EXPECT_EQ(VoiceFileName(59999), "");
}

TEST_F(VoicesTest, PlaysFromTheSoundFolderOfTheGameFolder) {
  GameFolder = "/games/vantor";
  FF_PLAY_SOUND(kClickSound);
  FF_PLAY_SOUND(181);
  // No voice: the folder alone, which sounds nothing.
  FF_PLAY_SOUND(30000);
  ASSERT_EQ(sounds_.Paths().size(), 3u);
  EXPECT_EQ(sounds_.Paths()[0], "/games/vantor/EFF/1CLICK.wav");
  EXPECT_EQ(sounds_.Paths()[1], "/games/vantor/EFF/BRANDlala-08.wav");
  EXPECT_EQ(sounds_.Paths()[2], "/games/vantor/EFF");
}

}  // namespace
}  // namespace vantor
