// The deadline boxes, the country box with its level bar, the map legend and
// the objective line, drawn from the generated pictures and read back at the
// pixels that no text reaches.

#include <gtest/gtest.h>

#include <string>

#include "core/content/game_files.h"
#include "core/draw/country_info.h"
#include "core/draw/deadlines.h"
#include "core/draw/drawing_test.h"
#include "core/draw/kit/canvas_kit.h"
#include "core/draw/map_legend.h"
#include "core/draw/objective_line.h"
#include "core/draw/shared_pictures.h"
#include "core/draw/time_panel.h"
#include "core/state/mission_record.h"

namespace vantor {
namespace {

using platform::Bitmap;
using platform::BrushStyle;

constexpr Colour kPaper = Rgb(10, 20, 30);
constexpr Colour kSilver = Rgb(192, 192, 192);

class PanelsTest : public testing::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    canvas().brush = {kPaper, BrushStyle::Solid};
    canvas().FillRect({0, 0, 800, 600});
    canvas().brush = {Rgb(7, 7, 7), BrushStyle::Clear};
  }
  platform::Canvas& canvas() { return screen_.Canvas(); }
  static int WidthOf(std::string_view face, int size, bool bold, std::string_view text) {
    return kit::TextWidth(kit::Scaled(face, size, colours::kBlack, bold), text);
  }
  void ExpectBrushBack() { EXPECT_EQ(canvas().brush, (platform::Brush{Rgb(7, 7, 7), BrushStyle::Clear})); }

  Bitmap screen_{800, 600};
};

TEST_F(PanelsTest, DeadlineBoxesGoDownOrAcrossInTheirColours) {
  GameStatus.Deadlines[1] = 5;
  GameStatus.Deadlines[2] = 8;
  GameStatus.Deadlines[3] = 12;
  const Colour fills[] = {colours::kYellow, kSilver, Rgb(221, 111, 0)};
  FF_DRAW_DEADLINES(128, 332, canvas(), true);
  FF_DRAW_DEADLINES(100, 100, canvas(), false);
  for (int k = 0; k < 3; ++k) {
    // The corners of each box lie outside its centred text.
    EXPECT_EQ(At(screen_, 128, 334 + 15 * k), fills[k]) << k;
    EXPECT_EQ(At(screen_, 177, 345 + 15 * k), fills[k]) << k;
    EXPECT_EQ(At(screen_, 178, 345 + 15 * k), kPaper) << k;
    EXPECT_EQ(At(screen_, 100 + 150 * k, 102), fills[k]) << k;
    EXPECT_EQ(At(screen_, 149 + 150 * k, 113), fills[k]) << k;
  }
  EXPECT_EQ(At(screen_, 128, 333), kPaper);
  ExpectBrushBack();
}

TEST_F(PanelsTest, TheLevelBarIsAsLongAsTheBrandAndGivesBackFontBrushAndPen) {
  canvas().font = {"Courier New", 14, Rgb(1, 1, 1), true};
  canvas().pen.colour = Rgb(3, 3, 3);
  const platform::Font font = canvas().font;
  struct Case {
    std::int8_t percent;
    int level;
  };
  for (const Case c : {Case{20, 2}, Case{0, 1}, Case{100, 5}}) {
    canvas().brush = {kPaper, BrushStyle::Solid};
    canvas().FillRect({0, 0, 800, 600});
    canvas().brush = {Rgb(7, 7, 7), BrushStyle::Clear};
    FF_DRAW_LEVEL_BAR(0, c.percent, canvas(), 50, 100, 1);
    const LevelStyle& level = Settings.BrandLevels[c.level];
    const int length = LevelBarLength(c.percent);
    const int nameLeft = 50 + (170 - WidthOf("ariel", 9, true, level.Name)) / 2;
    SCOPED_TRACE(std::to_string(c.percent) + " %");
    // Left of the name the bar lies over its shadow.
    for (int x = 50; x < std::min(50 + length, nameLeft); ++x) EXPECT_EQ(At(screen_, x, 104), level.LevelColour) << x;
    if (length < 120) {
      EXPECT_EQ(At(screen_, 170, 105), colours::kGrey);
    }
    EXPECT_EQ(At(screen_, 171, 107), colours::kBlack);  // the shadow's outline
    EXPECT_EQ(canvas().font, font);
    EXPECT_EQ(canvas().pen.colour, Rgb(3, 3, 3));
    ExpectBrushBack();
  }
}

TEST_F(PanelsTest, TheCountryBoxShowsItsFrameFlagAndBrandBar) {
  const std::uint8_t berlin = 3;
  zm[berlin].BaseBrandPoints = 20;
  FF_DRAW_COUNTRY_INFO(berlin, 50, 5, canvas(), true);
  EXPECT_EQ(At(screen_, 49, 4), kSilver);
  EXPECT_EQ(At(screen_, 236, 114), kSilver);
  EXPECT_EQ(At(screen_, 237, 114), kPaper);
  EXPECT_EQ(At(screen_, 51, 5), colours::kYellow);
  EXPECT_EQ(At(screen_, 72, 19), colours::kYellow);
  EXPECT_TRUE(SameBlock(screen_, 52, 6, FlagIcons.GetBitmap(zm[berlin].FlagIndex - 1), 0, 0, 20, 13));
  // 20 % is the level "poor", 34 pixels long.
  EXPECT_EQ(At(screen_, 51, 56), Settings.BrandLevels[2].LevelColour);
  EXPECT_EQ(At(screen_, 83, 56), Settings.BrandLevels[2].LevelColour);
  ExpectBrushBack();
}

TEST_F(PanelsTest, TheRouteFormsCountryBoxHasNoFrame) {
  FF_DRAW_COUNTRY_INFO(3, 50, 5, canvas(), false);
  EXPECT_EQ(At(screen_, 49, 4), kPaper);
  EXPECT_EQ(At(screen_, 236, 114), kPaper);
  EXPECT_EQ(At(screen_, 51, 5), colours::kYellow);
}

TEST_F(PanelsTest, TheLegendShowsTheBrandOrEconomyLevelsInTheirColours) {
  struct Case {
    std::uint8_t legendMode;
    std::uint8_t view;
    const char* heading;
    Colour headingRow;
  };
  for (const Case c : {Case{1, 10, "Brand Status:", colours::kWhite}, Case{2, 3, "Economy Status:", colours::kAqua}}) {
    GameStatus.LegendMode = c.legendMode;
    GameStatus.MapView = c.view;
    canvas().brush = {kPaper, BrushStyle::Solid};
    canvas().FillRect({0, 0, 800, 600});
    canvas().brush = {Rgb(7, 7, 7), BrushStyle::Clear};
    FF_DRAW_MAP_LEGEND(0, canvas());
    const LegendCorner at = LegendPosition(c.view);
    SCOPED_TRACE(c.heading);
    const int headingRight = at.x + 1 + WidthOf("ARIAL", 7, false, c.heading);
    if (headingRight < at.x + 73) {
      EXPECT_EQ(At(screen_, at.x + 73, at.y + 5), c.headingRow);
    }
    for (int r = 1; r <= 5; ++r) {
      const Colour row =
          c.legendMode == 1 ? Settings.BrandLevels[r].LevelColour : Settings.EconomyLevels[r].LevelColour;
      EXPECT_EQ(At(screen_, at.x + 1, at.y + 12 * r + 5), row) << r;
      EXPECT_EQ(At(screen_, at.x + 73, at.y + 12 * r + 9), row) << r;
      EXPECT_EQ(At(screen_, at.x + 74, at.y + 12 * r + 5), kPaper) << r;
      EXPECT_EQ(At(screen_, at.x + 1, at.y + 12 * r + 10), kPaper) << r;
    }
    ExpectBrushBack();
  }
}

TEST_F(PanelsTest, AMoneyGoalShowsTheDollarsAtHalfSize) {
  DrawObjectiveLine(1, MissionGoal::kMakeMoney, 500, 0, 30, canvas(), 5, 400, 336, 1, 0, false);
  const Bitmap dollars =
      platform::LoadJpeg(testing::GeneratedFile(game_files::kProfitGoalPicture.path), platform::JpegScale::Half);
  EXPECT_TRUE(SameBlock(screen_, 306, 3, dollars, 0, 0, dollars.Width(), dollars.Height()));
  ExpectBrushBack();
}

TEST_F(PanelsTest, TheTargetOfAnEliminationIsShownAsAnOpponentsCard) {
  const std::uint16_t target = 1;
  DrawObjectiveLine(1, MissionGoal::kEliminate, target, 0, 30, canvas(), 5, 400, 336, 1, 0, false);
  // The red frame of an opponent's card along its left edge.
  for (int y = 3; y < 71; ++y) EXPECT_EQ(At(screen_, 336, 2 + y), colours::kRed) << y;
  EXPECT_EQ(At(screen_, 336, 3), kPaper);  // the card's transparent top
}

TEST_F(PanelsTest, TheObjectiveIsShadowedYellowOnBlack) {
  DrawObjectiveLine(1, MissionGoal::kDailyProfit, 3000, 0, 30, canvas(), 5, 400, 336, 1, 0, false);
  EXPECT_GT(CountColour(screen_, {5, 400, 800, 430}, colours::kYellow), 0);
  EXPECT_GT(CountColour(screen_, {6, 401, 800, 431}, colours::kBlack), 0);
  EXPECT_EQ(CountColour(screen_, {0, 0, 800, 399}, kPaper), 800 * 399);
}

TEST_F(PanelsTest, TheCombatScreenShowsTheTimePanelWithoutTheDayLine) {
  GameStatus.Deadlines[1] = 10;
  const platform::Rect dayLine{730, 452, 800, 467};
  FF_DRAW_DAY_HOUR(483, 558, true, canvas());
  EXPECT_GT(CountColour(screen_, dayLine, colours::kBlack), 0);

  canvas().brush = {kPaper, BrushStyle::Solid};
  canvas().FillRect({0, 0, 800, 600});
  SetCombatScreenCanvas(&canvas());
  FF_DRAW_DAY_HOUR(483, 558, true, canvas());
  SetCombatScreenCanvas(nullptr);
  EXPECT_EQ(CountColour(screen_, dayLine, kPaper), 70 * 15);
  const Bitmap tram = Sheet(game_files::kTimePanel);
  EXPECT_TRUE(SameBlock(screen_, 483, 558, tram, 0, 0, tram.Width(), 13));
  EXPECT_EQ(canvas().brush, (platform::Brush{kPaper, BrushStyle::Solid}));
}

}  // namespace
}  // namespace vantor
