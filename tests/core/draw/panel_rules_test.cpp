// What the status panels decide before they draw: deadline texts, level bar
// lengths, legend corners, time panel rows, the day line, the day's totals
// and the character's level picture.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/draw/country_info.h"
#include "core/draw/deadlines.h"
#include "core/draw/map_legend.h"
#include "core/draw/status_panel.h"
#include "core/draw/time_panel.h"
#include "core/started_world.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

class PanelRulesTest : public testing::StartedWorld {};

TEST_F(PanelRulesTest, DeadlinesCountHoursOnTheirLastDayDaysBeforeAndADashOncePassed) {
  struct Case {
    std::uint16_t day;
    std::uint8_t hour;
    int k;
    const char* text;
  };
  const Case cases[] = {
      {9, 15, 1, "9 hours"}, {9, 23, 1, "1 hour"},    {9, 0, 1, "24 hours"}, {9, 15, 2, "3 days"},
      {9, 15, 3, "31 days"}, {10, 0, 1, "-"},         {11, 5, 1, "-"},       {11, 5, 2, "19 hours"},
      {0, 0, 2, "12 days"},  {39, 12, 3, "12 hours"}, {40, 0, 3, "-"},
  };
  GameStatus.Deadlines[1] = 10;
  GameStatus.Deadlines[2] = 12;
  GameStatus.Deadlines[3] = 40;
  for (const Case& c : cases) {
    GameStatus.GameClock.Day = c.day;
    GameStatus.GameClock.Hour = c.hour;
    EXPECT_EQ(DeadlineText(c.k), c.text) << "day " << c.day << " hour " << int{c.hour} << " deadline " << c.k;
  }
}

TEST_F(PanelRulesTest, AnUntimedMissionHasNoDeadlineLeft) {
  GameStatus.GameClock.Day = 0;
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(DeadlineText(k), "-");
}

TEST_F(PanelRulesTest, LevelBarsRoundHalvesToEven) {
  struct Case {
    std::int8_t percent;
    int pixels;
  };
  const Case cases[] = {
      {0, 0}, {1, 2}, {5, 8}, {15, 26}, {25, 42}, {35, 60}, {50, 85}, {99, 168}, {100, 170}, {127, 216}, {-20, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(LevelBarLength(c.percent), c.pixels) << int{c.percent} << " %";
}

TEST_F(PanelRulesTest, TheLegendSitsInTheCornerOfEachMap) {
  struct Case {
    std::uint8_t view;
    LegendCorner corner;
  };
  const Case cases[] = {
      {1, {10, 20}},  {2, {20, 455}}, {3, {480, 455}}, {4, {450, 450}},
      {5, {20, 455}}, {6, {20, 455}}, {7, {500, 455}}, {10, {510, 450}},
  };
  for (const Case& c : cases) EXPECT_EQ(LegendPosition(c.view), c.corner) << "view " << int{c.view};
}

TEST_F(PanelRulesTest, AnUntimedTimePanelPutsItsWordsAboveNumbersFourPixelsLower) {
  const TimePanelRows timed = TimePanelRowsAt(521, true);
  EXPECT_EQ(timed.numbersY, 534);
  EXPECT_EQ(timed.wordsY, 547);
  const TimePanelRows untimed = TimePanelRowsAt(521, false);
  EXPECT_EQ(untimed.numbersY, 538);
  EXPECT_EQ(untimed.wordsY, 525);
}

TEST_F(PanelRulesTest, TheDayLineNamesDayAndHour) {
  GameStatus.GameClock.Day = 3;
  GameStatus.GameClock.Hour = 14;
  EXPECT_EQ(DayHourLine(), " Day: 3  Hour: 14 ");
}

class StatusTotalsTest : public testing::StartedWorld {
 protected:
  static void Own(int slot, std::uint8_t kind, std::uint16_t strength) {
    MoPR[slot].CatalogueId = static_cast<std::uint16_t>(500 + slot);
    MoPR[slot].Kind = kind;
    MoPR[slot].Strength[5] = strength;
    MoPR[slot].Location = 3;
  }
};

TEST_F(StatusTotalsTest, TheFactoryHintShowsOnlyWhenProductionFallsBelowSales) {
  Own(1, 7, 10);
  Own(2, 8, 10);
  StatusTotals even = StatusPanelTotals();
  EXPECT_EQ(even.totals.Production, 10);
  EXPECT_EQ(even.totals.Sales, 10);
  EXPECT_FALSE(even.factoryHint);

  Own(2, 8, 14);
  StatusTotals short4 = StatusPanelTotals();
  EXPECT_EQ(short4.totals.Sales, 14);
  EXPECT_TRUE(short4.factoryHint);
}

TEST_F(StatusTotalsTest, TheCharactersLevelPictureStopsAtTheLastOne) {
  for (const auto& [level, index] : {std::pair{0, 0}, {7, 7}, {18, 18}, {19, 18}, {200, 18}}) {
    MoPR[0].Level = static_cast<std::uint8_t>(level);
    EXPECT_EQ(StatusLevelIndex(), index) << "level " << level;
  }
}

TEST_F(StatusTotalsTest, TheCharactersPictureIsCentredInTheWell) {
  EXPECT_EQ(CharacterPicturePlace(50, 50), (platform::Point{746, 469}));
  EXPECT_EQ(CharacterPicturePlace(40, 30), (platform::Point{751, 479}));
  EXPECT_EQ(CharacterPicturePlace(55, 51), (platform::Point{744, 469}));
}

}  // namespace
}  // namespace vantor
