#include "platform/ui/desktop_sound.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QtGlobal>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sys/sound.h"
#include "platform/ui/sound_module_loader.h"
#include "temp_folder.h"
#include "test_application.h"

namespace vantor::platform {
namespace {

using vantor::testing::TempFolder;

// A short mono wave of 16-bit samples, as the game folder's sounds are.
std::string Wave(std::uint32_t samples) {
  std::string w;
  auto put = [&w](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) w.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  };
  w += "RIFF";
  put(36 + 2 * samples, 4);
  w += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(22050, 4);
  put(44100, 4);
  put(2, 2);
  put(16, 2);
  w += "data";
  put(2 * samples, 4);
  for (std::uint32_t i = 0; i < samples; ++i) put((i / 25) % 2 ? 0x2000 : 0xE000, 2);
  return w;
}

void LetEventsRun(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class DesktopSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vantor::testing::TestApplication();
    InstallDesktopSound();
    click = folder.Write("EFF/1CLICK.wav", Wave(2205));
    voice = folder.Write("EFF/BUSno-06.wav", Wave(22050));
    damaged = folder.Write("EFF/FAShe-05.wav", "RIFF\x10\0\0\0WAVEjunk");
  }
  void TearDown() override {
    StopSound();
    SetSoundSink(nullptr);
  }

  TempFolder folder;
  std::string click, voice, damaged;
};

// This is the case on a build machine: no audio device at all.
TEST_F(DesktopSoundTest, WithoutAnAudioDeviceEverySoundStaysSilentAndReturnsAtOnce) {
  if (AudioDeviceAvailable()) GTEST_SKIP() << "this machine has an audio device";
  for (int i = 0; i < 50; ++i) {
    for (const std::string& path : {click, voice, damaged, folder.str() + "/EFF/", folder.str() + "/EFF/none.wav"}) {
      PlaySoundFile(path);
      EXPECT_EQ(CurrentSound(), "") << path;
    }
  }
  LetEventsRun(300);  // whatever Qt would have queued runs without harm
  EXPECT_EQ(CurrentSound(), "");
}

TEST_F(DesktopSoundTest, ANewSoundReplacesTheOneThatPlays) {
  if (!AudioDeviceAvailable()) GTEST_SKIP() << "no audio device on this machine";
  PlaySoundFile(voice);
  EXPECT_EQ(CurrentSound(), voice);
  PlaySoundFile(click);
  EXPECT_EQ(CurrentSound(), click);
  PlaySoundFile(click);  // the same sound again starts over
  EXPECT_EQ(CurrentSound(), click);
  LetEventsRun(100);
}

TEST_F(DesktopSoundTest, AMissingFilePlaysNothingAndEndsTheSoundBefore) {
  PlaySoundFile(voice);
  PlaySoundFile(folder.str() + "/EFF/none.wav");
  EXPECT_EQ(CurrentSound(), "");
  PlaySoundFile(folder.str() + "/EFF/");  // a sound without a name: the folder alone
  EXPECT_EQ(CurrentSound(), "");
  LetEventsRun(100);
}

TEST_F(DesktopSoundTest, SoundsAreSilentUntilTheDesktopPlayerIsInstalled) {
  SetSoundSink(nullptr);
  PlaySoundFile(voice);
  EXPECT_EQ(CurrentSound(), "");
}

// The player on Qt Multimedia is a module of its own, loaded when the first
// sound needs the audio device.
TEST_F(DesktopSoundTest, TheFirstSoundLoadsTheSoundModule) {
  PlaySoundFile(click);
  const std::string maps = vantor::testing::FileText("/proc/self/maps");
  EXPECT_NE(maps.find("libvantor_sound"), std::string::npos);
  EXPECT_NE(maps.find("libQt6Multimedia"), std::string::npos);
}

// Where the module is not, or is no module, nothing is loaded and the reason
// names the file; the next place is tried.
TEST(SoundModuleLoader, LoadsFromTheFirstPlaceThatHoldsTheModuleOrSaysWhyNot) {
  vantor::testing::TestApplication();
  TempFolder folder;
  const std::string missing = folder.str() + "/libvantor_sound.so";
  const std::string junk = folder.Write("junk/libvantor_sound.so", "not a library");
  Dl_info core{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&qVersion), &core), 0);
  const std::string qtCore = core.dli_fname;
  const std::vector<std::string> places = SoundModulePlaces();
  ASSERT_FALSE(places.empty());
  EXPECT_EQ(places.front().rfind(QCoreApplication::applicationDirPath().toStdString() + "/", 0), 0u);
  const std::string built = places.back();
  struct Case {
    const char* what;
    std::vector<std::string> places;
    bool loads;
    std::string named;  // the file the reason names
  };
  const Case cases[] = {
      {"no such file", {missing}, false, missing},
      {"not a library", {junk}, false, junk},
      {"a library without the entry point", {qtCore}, false, qtCore},
      {"nowhere", {}, false, ""},
      {"the module after two places without it", {missing, junk, built}, true, ""},
      {"the places of this program", places, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SoundModuleLoad load = LoadSoundModule(c.places);
    EXPECT_EQ(load.module != nullptr, c.loads) << load.error;
    if (c.loads) {
      EXPECT_EQ(load.error, "");
    } else {
      EXPECT_NE(load.error, "");
      EXPECT_EQ(load.error.find('\n'), std::string::npos) << load.error;
      EXPECT_NE(load.error.find(c.named), std::string::npos) << load.error;
    }
  }
}

}  // namespace
}  // namespace vantor::platform
