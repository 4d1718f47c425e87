// The world map redrawn again and again, as the map screen does at every
// view, legend and activation: the fills that reuse the areas they found
// before draw exactly what a fresh search of every area draws.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <string>

#include "core/content/catalogue.h"
#include "core/rules/mission_start.h"
#include "core/state/game_state.h"
#include "core/state/life_cycle.h"
#include "operations/draw/map_rendering.h"
#include "platform/ui/bitmap.h"
#include "support/fake_screens.h"
#include "support/fake_time.h"
#include "support/generated_game_folder.h"
#include "support/message_recorder.h"
#include "support/screen_driver.h"

namespace vantor {
namespace {

constexpr std::uint8_t kEuroasia = 13;

void NoPlacementWait(std::int32_t) {}

class MapRedrawTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetPlacementWait(NoPlacementWait);
    RunStartUpSequence();
    testing::UseGeneratedGameFolder();
    ASSERT_TRUE(SC_PUNIizMSCENuG(kEuroasia));
  }
  void TearDown() override {
    FreeMapBuffers();
    SetPlacementWait(nullptr);
    ScreenTest::TearDown();
  }

  // The view redrawn in brand, economy and brand colours again, after a
  // brand change in one country; every picture it showed, in order.
  std::vector<QImage> Redraws(std::uint8_t view, bool searchAfresh) {
    GameStatus.MapView = view;
    FreeMapBuffers();
    EXPECT_TRUE(LoadMapBackground(view));
    const std::int8_t brand = zm[1].BaseBrandPoints;
    std::vector<QImage> shown;
    platform::Bitmap screen(800, 600);
    for (const std::uint8_t legend : {1, 2, 1, 1}) {
      if (shown.size() == 3) zm[1].BaseBrandPoints = 90;
      if (searchAfresh) platform::ForgetFloodFillShapes();
      GameStatus.LegendMode = legend;
      RedrawMap(screen.Canvas());
      shown.push_back(screen.Image().copy());
    }
    zm[1].BaseBrandPoints = brand;
    return shown;
  }

  testing::FakeTime time_;
  testing::FakeScreens fakes_;
  testing::MessageRecorder messages_;
};

TEST_F(MapRedrawTest, EveryViewRedrawsAsAFreshSearchOfItsAreasDrawsIt) {
  for (const std::uint8_t view : {1, 2, 3, 4, 5, 6, 7, 10}) {
    SCOPED_TRACE("view " + std::to_string(view));
    const std::vector<QImage> searched = Redraws(view, true);
    const std::vector<QImage> remembered = Redraws(view, false);
    ASSERT_EQ(searched.size(), remembered.size());
    for (std::size_t i = 0; i < searched.size(); ++i) EXPECT_TRUE(searched[i] == remembered[i]) << "redraw " << i;
    EXPECT_FALSE(searched[0] == searched[1]) << "brand and economy colours differ";
  }
  EXPECT_TRUE(messages_.messages().empty());
}

}  // namespace
}  // namespace vantor
