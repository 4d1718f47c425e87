// The escort strip and a country's strip of employees: frames, portraits,
// jets, the label picture and the cells registered for clicks.

#include "core/draw/escort_strip.h"

#include <gtest/gtest.h>

#include "core/draw/click_strips.h"
#include "core/draw/portrait.h"
#include "core/draw/shared_pictures.h"
#include "drawing_test.h"

namespace vantor {
namespace {

using testing::DrawingTest;

constexpr Colour kPaper = Rgb(1, 2, 3);

class EscortStripTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    ClickStrips = kInitialClickStrips;
    screen_.Canvas().brush = {kPaper, platform::BrushStyle::Solid};
    screen_.Canvas().FillRect({0, 0, 800, 600});
  }
  void TearDown() override {
    ClickStrips = kInitialClickStrips;
    DrawingTest::TearDown();
  }
  static void Put(std::uint8_t slot, std::uint16_t row, std::uint8_t location) {
    MoPR[slot].CatalogueId = row;
    MoPR[slot].Kind = RO[row].CatalogueKind;
    MoPR[slot].SubKind = RO[row].SubKind;
    MoPR[slot].Strength = RO[row].Strength;
    MoPR[slot].Location = location;
  }
  // The portrait a strip should show, made on its own.
  static platform::Bitmap Portrait(std::uint16_t slot) {
    FF_MAKE_PORTRAIT(MoPR[slot].CatalogueId, 2, slot);
    return PortraitBitmap;
  }

  platform::Bitmap screen_{800, 600};
};

TEST_F(EscortStripTest, EscortOfSixSeatsWithTwoPeopleAndAJet) {
  Put(1, 247, 0);  // the jet
  Put(2, 113, 0);
  Put(3, 264, 0);  // a company object never joins the strip
  Put(4, 181, 7);  // stationed elsewhere
  Put(5, 41, 0);
  GameStatus.EscortCapacity = {6, 4, 200};
  screen_.Canvas().pen = {colours::kNavy, 1};
  FF_DRAW_ESCORT_STRIP(screen_.Canvas(), 0, 0);

  EXPECT_EQ(screen_.Canvas().brush, (platform::Brush{kPaper, platform::BrushStyle::Solid}));
  EXPECT_EQ(screen_.Canvas().pen.colour, colours::kNavy);

  // Six frames 31 apart; the first two hold the portraits of slots 2 and 5.
  EXPECT_TRUE(SameBlock(screen_, 8, 561, Portrait(2), 0, 0, 25, 25));
  EXPECT_TRUE(SameBlock(screen_, 8 + 31, 561, Portrait(5), 0, 0, 25, 25));
  const platform::Bitmap label = Sheet(game_files::kEscortStripLabel);  // drawn at (0, 550)
  for (int i = 3; i <= 6; ++i) {
    const int left = 8 + (i - 1) * 31;
    EXPECT_EQ(At(screen_, left, 570), colours::kGrey) << i;
    EXPECT_EQ(At(screen_, left + 26, 570), colours::kGrey) << i;
    EXPECT_EQ(At(screen_, left + 10, 561), colours::kGrey) << i;
    EXPECT_EQ(At(screen_, left + 10, 570), At(label, left + 10, 20)) << i;  // an empty frame
  }
  EXPECT_EQ(At(screen_, 8 + 6 * 31, 570), At(label, 8 + 6 * 31, 20));  // no seventh frame

  // The jet at the right end, one pixel higher than the people.
  EXPECT_TRUE(SameBlock(screen_, 550, 560, Portrait(1), 0, 0, 25, 25));

  const ClickStrip& strip = ClickStrips[1];
  EXPECT_EQ(strip.Count, 2);
  EXPECT_EQ(strip.Slots[1], 2);
  EXPECT_EQ(strip.Slots[2], 5);
  EXPECT_EQ(FF_HIT_TEST(8 + 31 + 5, 570), (StripHit{1, 5}));
  EXPECT_EQ(FF_HIT_TEST(555, 570), StripHit{});  // jets take no clicks
}

TEST_F(EscortStripTest, LabelPictureIsDrawnWithoutItsWhite) {
  GameStatus.EscortCapacity = {4, 4, 3000};
  FF_DRAW_ESCORT_STRIP(screen_.Canvas(), 0, 0);
  const platform::Bitmap label = Sheet(game_files::kEscortStripLabel);
  // The band of the label above the frames: (0, 550) is the label's top-left.
  int white = 0;
  for (int y = 550; y < 560; ++y) {
    for (int x = 0; x < 540; ++x) {
      const Colour file = At(label, x, y - 550);
      if (file == colours::kWhite) {
        ++white;
        EXPECT_EQ(At(screen_, x, y), kPaper) << x << ", " << y;
      } else {
        EXPECT_EQ(At(screen_, x, y), file) << x << ", " << y;
      }
    }
  }
  EXPECT_GT(white, 0);
}

TEST_F(EscortStripTest, NoOneTravellingRegistersNothing) {
  GameStatus.EscortCapacity = {0, 0, 3000};
  RegisterStripCells(1, {9});
  FF_DRAW_ESCORT_STRIP(screen_.Canvas(), 0, 0);
  EXPECT_EQ(ClickStrips[1].Count, 0);
  EXPECT_EQ(FF_HIT_TEST(10, 570), StripHit{});
}

TEST_F(EscortStripTest, CountryStripOnTheSidePanel) {
  Put(1, 113, 7);
  Put(2, 41, 0);
  Put(3, 181, 7);
  platform::Bitmap panel(200, 200);
  FF_DRAW_ESCORT_STRIP(panel.Canvas(), 7, 0);
  EXPECT_TRUE(SameBlock(panel, 0, 81, Portrait(1), 0, 0, 25, 25));
  EXPECT_TRUE(SameBlock(panel, 31, 81, Portrait(3), 0, 0, 25, 25));
  EXPECT_EQ(At(panel, 5 * 31, 90), colours::kGrey);  // the sixth frame
  EXPECT_EQ(At(panel, 6 * 31, 90), colours::kBlack);
  EXPECT_GT(CountColour(panel, {0, 69, 200, 80}, colours::kGrey), 0);  // the caption

  EXPECT_EQ(ClickStrips[2].Count, 2);
  EXPECT_EQ(ClickStrips[1].x, 8);
  EXPECT_EQ(FF_HIT_TEST(612 + 31 + 3, 90), (StripHit{2, 3}));
}

TEST_F(EscortStripTest, RouteFormStripHasNoCaption) {
  Put(1, 113, 9);
  platform::Bitmap form(300, 200);
  FF_DRAW_ESCORT_STRIP(form.Canvas(), 9, 1);
  EXPECT_TRUE(SameBlock(form, 38, 71, Portrait(1), 0, 0, 25, 25));
  EXPECT_EQ(CountColour(form, {0, 0, 300, 70}, colours::kGrey), 0);
  EXPECT_EQ(ClickStrips[2].Slots[1], 1);
}

}  // namespace
}  // namespace vantor
