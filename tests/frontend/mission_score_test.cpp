// The score formula at its edges, the values it sums, the statistics page's
// icons and the screen's title.

#include "frontend/results/mission_score.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "core/state/game_state.h"
#include "frontend/results/mission_statistics.h"

namespace vantor {
namespace {

// Checks the end-of-mission arithmetic and the page built from it. The tests fill the global game
// state, the owned items, the event log and the catalogue prices, then call the functions that sum
// the company's values, divide the net gain by the squared hours, store the score and lay out
// icons and text. Since all of that state is shared, the fixture resets it before and after each
// test. A tag of 0 stands for the mission's end and 1 for the statistics page, which gets no
// score.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The id selects the catalogue entry whose CENA is the item's value, and the kind decides where it
// is counted: the tests use 6 and 7 for objects, 1 and 2 for units.
OwnedItem Item(std::uint16_t id, std::uint8_t kind, std::uint8_t location = 0) {
  OwnedItem item;
  item.CatalogueId = id;
  item.Kind = kind;
  item.Location = location;
  return item;
}

class ScoreOfAMission : public ::testing::Test {
 protected:
  void SetUp() override {
    GameStatus = DefaultRecords::kGameStatus;
    MoPR.Fill(OwnedItem{});
    EventLog.Fill(EventLogEntry{});
    RO.Fill(DefaultRecords::kCatalogueEntry);
  }
  // The same reset again, so tests outside this fixture don't inherit the prices and items.
  void TearDown() override { SetUp(); }
};

struct FormulaCase {
  const char* name;
  int tag;
  std::int8_t result;
  std::int32_t cash;
  std::int32_t initial;
  std::uint16_t day;
  std::uint8_t hour;
  const char* divisor;
  std::int32_t score;
  // GoogleTest finds this through the argument's type and prints the case's name in a failure
  // instead of the raw bytes.
  friend void PrintTo(const FormulaCase& c, std::ostream* out) { *out << c.name; }
};

class TheFormula : public ScoreOfAMission, public ::testing::WithParamInterface<FormulaCase> {};

// Hours are day * 24 + hour, with 0 counted as 1. The company values are passed empty, so the gain
// is cash less initial capital: 10 over 2 * 2 is 2.5 and goes to 2, while 14 gives 3.5 and goes to
// 4.
TEST_P(TheFormula, DividesTheGainByTheSquareOfTheHoursRoundingHalvesToEven) {
  const FormulaCase& c = GetParam();
  GameStatus.MissionResult = c.result;
  GameStatus.Cash = c.cash;
  GameStatus.InitialCapital = c.initial;
  GameStatus.GameClock.Day = c.day;
  GameStatus.GameClock.Hour = c.hour;
  const ScoreFormula formula = ComputeScoreFormula(c.tag, {});
  EXPECT_EQ(formula.divisor, c.divisor);
  EXPECT_EQ(formula.score, c.score);
  // StoreMissionScore sums the values itself. The items and the log were cleared, so it gets the
  // same zeros as the call above and must reach the same score.
  StoreMissionScore(c.tag);
  EXPECT_EQ(GameStatus.MissionScore, c.score);
}

// The divisor text is cut at 15 characters, hence the unclosed brackets for large hour counts. In
// the day 1931 case the gain of 4294967294 is first held to 2147483647; divided by 2147766336 that
// rounds to 1, where the unheld gain would give 2. The names become part of the test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, TheFormula,
    ::testing::Values(
        // 1,000,000 on day 3 at hour 5: 77 hours, 168.66 -> 169.
        FormulaCase{"TheExample", 0, 1, 1'500'000, 500'000, 3, 5, "(77h * 77h)", 169},
        FormulaCase{"DayZeroHourZeroCountsOneHour", 0, 1, 1234, 0, 0, 0, "(1h * 1h)", 1234},
        FormulaCase{"DayOneHourZeroIsTwentyFourHours", 0, 1, 576 * 10, 0, 1, 0, "(24h * 24h)", 10},
        FormulaCase{"AHalfGoesDownToEven", 0, 1, 10, 0, 0, 2, "(2h * 2h)", 2},
        FormulaCase{"AHalfGoesUpToEven", 0, 1, 14, 0, 0, 2, "(2h * 2h)", 4},
        FormulaCase{"ANegativeHalfGoesToEven", 0, 1, 0, 10, 0, 2, "(2h * 2h)", -2},
        FormulaCase{"NoGainScoresZero", 0, 1, 500, 500, 4, 0, "(96h * 96h)", 0},
        // 65536 hours: the square is 2^32, which 32 bits would read as 0.
        FormulaCase{"TheHoursSquareNeedsSixtyFourBits", 0, 1, kMax, 0, 2730, 16, "(65536h * 65536", 0},
        FormulaCase{"PastDay1930TheSquarePassesThirtyTwoBits", 0, 1, kMax, kMin + 1, 1931, 0, "(46344h * 46344", 1},
        FormulaCase{"TheLastDayOfTheClock", 0, 1, kMax, 0, 65535, 23, "(1572863h * 157", 0},
        FormulaCase{"ALostMissionScoresZero", 0, -1, 1'000'000, 0, 3, 5, "0", 0},
        FormulaCase{"StatisticsDuringPlayScoreZero", 1, 0, 1'000'000, 0, 3, 5, "hh*hh", 0},
        FormulaCase{"StatisticsOfAWonMissionScoreZero", 1, 1, 1'000'000, 0, 3, 5, "hh*hh", 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ScoreOfAMission, AWonMissionAtTheFirstHourMovesTheClockToHourOneOnlyAtItsEnd) {
  GameStatus.MissionResult = 1;
  // This call has to come first: once the end of the mission has moved the clock to hour 1, an
  // unchanged hour could no longer be shown.
  StoreMissionScore(MissionEndTag::kStatistics);
  EXPECT_EQ(GameStatus.GameClock.Hour, 0);
  StoreMissionScore(MissionEndTag::kEndOfMission);
  EXPECT_EQ(GameStatus.GameClock.Hour, 1);
}

TEST_F(ScoreOfAMission, TheValuesAreSummedWideAndHeldToThirtyTwoBits) {
  RO[5].CENA = 2'000'000'000;
  RO[6].CENA = 1000;
  // Three times 2,000,000,000 is 6,000,000,000, which passes the 32-bit limit and is held to kMax.
  for (int slot = 1; slot <= 3; ++slot) MoPR[slot] = Item(5, 6);  // objects
  for (int slot = 4; slot <= 6; ++slot) MoPR[slot] = Item(6, 1);  // units
  MoPR[0] = Item(5, 1);                                           // the player's character is not counted
  // Entry 0 holds the number of entries in its Value, and the events themselves start at 1. Two
  // destroyed units at 2,000,000,000 each also pass the limit.
  EventLog[0].Value = 3;
  EventLog[1] = {1, 5};
  EventLog[2] = {1, 5};
  EventLog[3] = {20005, 7};  // a fashion show won: no value
  const CompanyValues values = ComputeCompanyValues();
  EXPECT_EQ(values.objects, kMax);
  EXPECT_EQ(values.units, 3000);
  EXPECT_EQ(values.destroyed, kMax);

  GameStatus.MissionResult = 1;
  GameStatus.Cash = kMax;
  GameStatus.GameClock.Hour = 1;
  EXPECT_EQ(ComputeScoreFormula(0, values).netGain, kMax);
  GameStatus.Cash = kMin;
  GameStatus.InitialCapital = kMax;
  // kMin less kMax is about -4.29 billion, so the gain is held at the lower end as well.
  EXPECT_EQ(ComputeScoreFormula(0, {}).netGain, kMin);
}

TEST_F(ScoreOfAMission, TheTitleSaysHowTheMissionEnded) {
  GameStatus.MissionResult = 1;
  EXPECT_EQ(MissionEndTitle(0), "VICTORY");
  GameStatus.MissionGoal = MissionGoal::kMoneyAsMuchAsYouCan;
  EXPECT_EQ(MissionEndTitle(0), "END OF MISSION");
  // The money goal is still set, so this shows that a defeat takes precedence over it.
  GameStatus.MissionResult = -1;
  EXPECT_EQ(MissionEndTitle(0), "DEFEAT");
  EXPECT_EQ(MissionEndTitle(1), "STATISTICS");
}

TEST_F(ScoreOfAMission, TheIconsStandInTheirGridsAndOnlyTheFirst140DestroyedUnitsAreDrawn) {
  RO[9].CENA = 10;
  for (int slot = 1; slot <= 26; ++slot) MoPR[slot] = Item(9, 7, 3);
  for (int slot = 27; slot <= 56; ++slot) MoPR[slot] = Item(9, 2);
  int e = 0;
  // The index is raised before use, which leaves entry 0 free for the count. At the end e is 141 +
  // 26 = 167.
  for (int i = 0; i < 141; ++i) EventLog[++e] = {1, 9};
  for (int i = 0; i < 26; ++i) EventLog[++e] = {30012, 4};
  EventLog[0].Value = static_cast<std::uint16_t>(e);

  const MissionStatistics page = BuildMissionStatistics(0);
  ASSERT_EQ(page.objects.size(), 26u);
  EXPECT_EQ(page.objects[0], (StatisticsIcon{33, 150, 9, 1, 3}));
  // Objects stand 25 to a row, 30 pixels apart: index 24 is at 33 + 24 * 30 = 753, and index 25
  // starts the next row 41 pixels lower.
  EXPECT_EQ(page.objects[24], (StatisticsIcon{753, 150, 9, 25, 3}));
  EXPECT_EQ(page.objects[25], (StatisticsIcon{33, 191, 9, 26, 3}));
  ASSERT_EQ(page.units.size(), 30u);
  EXPECT_EQ(page.units[0], (StatisticsIcon{32, 250, 9, 27, 0}));
  // Units stand 28 to a row, so index 28, from slot 27 + 28 = 55, opens the second row.
  EXPECT_EQ(page.units[28], (StatisticsIcon{32, 280, 9, 55, 0}));
  ASSERT_EQ(page.destroyed.size(), 140u);
  // Index 139 is 4 * 28 + 27: column 27 of row 4, the last place in five rows of 28. Destroyed
  // units have no slot or location, so both are 0.
  EXPECT_EQ(page.destroyed[139], (StatisticsIcon{5 + 27 * 28, 360 + 27 * 4, 9, 0, 0}));
  EXPECT_EQ(page.values.destroyed, 1410);  // all 141 count
  ASSERT_EQ(page.contests.size(), 26u);
  // The 4 is the event's Value, and 12 is the picture number taken from code 30012.
  EXPECT_EQ(page.contests[0], (ContestIcon{33, 500, 4, 12}));
  EXPECT_EQ(page.contests[25], (ContestIcon{33, 541, 4, 12}));
}

// The picture number is what remains of the code after 10000, 20000 or 30000 is taken off. Codes
// 19999 and 40000 have no picture and give 0.
TEST_F(ScoreOfAMission, AContestsPictureComesFromItsEventCode) {
  EXPECT_EQ(ContestPictureId(10001), 1);
  EXPECT_EQ(ContestPictureId(19998), 9998);
  EXPECT_EQ(ContestPictureId(20007), 7);
  EXPECT_EQ(ContestPictureId(30500), 500);
  EXPECT_EQ(ContestPictureId(19999), 0);
  EXPECT_EQ(ContestPictureId(40000), 0);
}

TEST_F(ScoreOfAMission, TheScoreLineShowsEveryTermAndTheStoredScore) {
  GameStatus.MissionResult = 1;
  GameStatus.Cash = 1'500'000;
  GameStatus.InitialCapital = 500'000;
  GameStatus.GameClock = {3, 5, 0, 0};
  // Stored before the line is built, because the line ends with the score held in GameStatus.
  StoreMissionScore(0);
  EXPECT_EQ(BuildMissionStatistics(0).scoreLine,
            "SCORE =  (1) 1500000 + (2) 0 + (3) 0 + (4) 0 -(ICC) 500000  = 1000000  /  (77h * 77h)  = 169");
  GameStatus.MissionScore = 0;
  EXPECT_EQ(BuildMissionStatistics(1).scoreLine,
            "SCORE =  (1) 1500000 + (2) 0 + (3) 0 + (4) 0 -(ICC) 500000  = 1000000  /  hh*hh  = 0");
}

}  // namespace
}  // namespace vantor
