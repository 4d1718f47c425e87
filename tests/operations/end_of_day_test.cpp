/*
 * Drives FF_END_OF_DAY in a prepared world with fake screens and checks what the end of a day does
 * and in which order. The competition's action and the group moves come before the report, then
 * the map panel is refreshed, and after that the mission either ends or the night's attacks
 * follow. The fixture takes a snapshot while the report is open, which separates what happened
 * before it from what came later. Tests that depend on chance run over many clock ticks and put
 * the state they compare back before each day.
 */
#include "operations/day/end_of_day.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "combat/contest_world.h"
#include "core/state/game_state.h"
#include "core/state/mission_record.h"
#include "operations/day/daily_report.h"
#include "support/fake_screens.h"

namespace vantor {
namespace {

using ::testing::ElementsAre;
using testing::kJapan;
using testing::kMexico;
using testing::kPakistan;
using ::testing::Le;

// A country index into zm and a continent number; both happen to be 1 but are not interchangeable.
constexpr std::uint8_t kSpain = 1;
constexpr std::uint8_t kEurope = 1;

class EndOfDayTest : public testing::ContestWorld {
 protected:
  void SetUp() override {
    ContestWorld::SetUp();
    // This flag is global, so it is cleared here and again in TearDown; a test that closes the map
    // would otherwise change the next one's screen sequence.
    MapClosingFlag = 0;
    GameStatus.MissionGoal = MissionGoal::kBrandContinents;  // far from won
    GameStatus.MissionTarget = 2;                            // North America
    GameStatus.GameClock.DaysSinceReport = 1;
    // Runs at the moment the report opens, so the stored content and move count show the state
    // before any night attack. It answers with the form's own tag.
    screens_.Answer(FormId::F_noviDan, [this] {
      atReport_ = BuildDailyReport();
      groupMovesAtReport_ = GRR.Count;
      return screens_.tags[FormId::F_noviDan];
    });
  }
  void TearDown() override {
    MapClosingFlag = 0;
    ContestWorld::TearDown();
  }

  // Every country of Europe at 50 %, where a group wanders and the competition may act.
  static void EuropeAtHalf() {
    for (int c = 1; c <= GameStatus.CountryCount; ++c)
      if (zm[c].Continent == kEurope) zm[c].BaseBrandPoints = 50;
  }
  // Summed over all countries because the day may hit different ones; the difference of two sums
  // gives the total loss wherever it fell.
  static int BrandPointsInAll() {
    int sum = 0;
    for (int c = 1; c <= GameStatus.CountryCount; ++c) sum += zm[c].BaseBrandPoints;
    return sum;
  }
  // A group that stays in Europe: it never reaches the player in Mexico City nor the company's objects in Asia.
  static void GroupInEurope() {
    CompetitorGroup& group = Group(1, 4, kSpain, 1);
    group.StayOnContinent = 1;
  }
  // Objects where the competition attacks two times out of three.
  void ObjectsUnderThreat() {
    OwnObject(kJapan, 7);
    OwnObject(kPakistan, 8);
    OwnObject(testing::kMexico, 8);
  }

  testing::FakeScreens screens_;
  DailyReportContent atReport_;
  // -1 means the report never opened, which a count of 0 moves could not tell apart.
  int groupMovesAtReport_ = -1;
  // Must stay below screens_: members are built in declaration order and this one takes screens_
  // in its constructor.
  testing::ScriptedContests contests_{screens_};
};

TEST_F(EndOfDayTest, AQuietDayShowsTheReportForTheDaysPassedThenThePanel) {
  struct Case {
    std::uint8_t from;
    std::uint8_t days;
    std::int32_t result;
  };
  // The result follows the first argument, not the days: 1 gives 100, while 0 and 2 give 0. The
  // days travel to the report in its tag, and the counter then returns to 0.
  for (const Case c : {Case{1, 1, 100}, Case{2, 1, 0}, Case{0, 2, 0}, Case{1, 3, 100}}) {
    SCOPED_TRACE("from " + std::to_string(c.from) + ", " + std::to_string(c.days) + " days");
    screens_.calls.clear();
    GameStatus.GameClock.DaysSinceReport = c.days;
    EXPECT_EQ(FF_END_OF_DAY(c.from), c.result);
    EXPECT_EQ(screens_.tags[FormId::F_noviDan], c.days);
    EXPECT_EQ(GameStatus.GameClock.DaysSinceReport, 0);
    // A day ended in the market shows the credited cash on the market's panel too.
    if (c.from == 2) {
      EXPECT_THAT(screens_.Sequence(), ElementsAre("modal F_noviDan", "panel f_mapa", "status F_BUY"));
    } else {
      EXPECT_THAT(screens_.Sequence(), ElementsAre("modal F_noviDan", "panel f_mapa"));
    }
    EXPECT_EQ(GameStatus.MissionResult, 0);
    EXPECT_EQ(MapClosingFlag, 0);
  }
}

TEST_F(EndOfDayTest, TheCompetitorsActionIsLeftInTheMessageRequestForTheReport) {
  zm[kSpain].BaseBrandPoints = 40;  // the one country the competition may hit
  bool acted = false;
  bool idle = false;
  // Stops once both an acting and an idle day have been seen, with 60 days as the limit. Ticks run
  // 1000, 8919, 16838 and so on.
  for (int day = 0; day < 60 && !(acted && idle); ++day) {
    time_.tick = static_cast<std::uint32_t>(1000 + 7919 * day);
    // Earlier passes may have lowered this value, and both branches below compare against exactly
    // 40.
    zm[kSpain].BaseBrandPoints = 40;
    // Stale values on purpose: even an idle day must overwrite 19 and 5 with 0, while the 6 has to
    // survive.
    GameStatus.MessageRequest = {19, 5, 6};  // left by an earlier message box
    FF_END_OF_DAY(1);
    const MessageRequestRecord& request = GameStatus.MessageRequest;
    EXPECT_EQ(request.Param2, 6) << "the second parameter is not the day's";
    if (request.MessageType == 0) {
      idle = true;
      EXPECT_EQ(request.Param1, 0);
      EXPECT_EQ(atReport_.competitorLine1, "None");
      EXPECT_EQ(zm[kSpain].BaseBrandPoints, 40);
      continue;
    }
    acted = true;
    // The request's type field carries the country number here, with 0 for no action, and Param1
    // the points lost: 5 points would leave 40 - 5 = 35.
    EXPECT_EQ(request.MessageType, kSpain);
    EXPECT_EQ(zm[kSpain].BaseBrandPoints, 40 - request.Param1);
    EXPECT_EQ(atReport_.competitorLine1, "Competion action in Madrid");
    EXPECT_EQ(atReport_.competitorLine2,
              "decreased your brand strength for " + std::to_string(request.Param1) + " points");
  }
  EXPECT_TRUE(acted);
  EXPECT_TRUE(idle);
}

TEST_F(EndOfDayTest, TheGroupsMoveBeforeTheReport) {
  GroupInEurope();
  FF_END_OF_DAY(1);
  // The count was taken as the report opened, so 1 proves the move was already recorded by then.
  EXPECT_EQ(groupMovesAtReport_, 1);
  EXPECT_EQ(GRR.Moves[1].Group, 1);
  EXPECT_EQ(GRR.Moves[1].From, kSpain);
  EXPECT_EQ(Groups[1].Location, GRR.Moves[1].To);
}

TEST_F(EndOfDayTest, ARunningMissionMeetsTheGroupsAndAtMostOneAttackOnAnObject) {
  ObjectsUnderThreat();
  int attackedDays = 0;
  for (int day = 0; day < 12; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    time_.tick = static_cast<std::uint32_t>(5000 + 104729 * day);
    // Brand points and the group's place change during a day, so both are restored before the sum
    // is taken.
    EuropeAtHalf();
    GroupInEurope();
    contests_.codes.clear();
    screens_.calls.clear();
    const int before = BrandPointsInAll();
    FF_END_OF_DAY(1);
    EXPECT_THAT(contests_.codes.size(), Le(1u));
    // Integer division keeps the hundreds, so codes 300 to 399 pass.
    for (std::uint16_t code : contests_.codes) EXPECT_EQ(code / 100, 3) << "an attack on an object";
    attackedDays += contests_.codes.empty() ? 0 : 1;
    // The group takes 21 points in this set-up; if the competition took 5, the sum falls by 26.
    EXPECT_EQ(before - BrandPointsInAll(), GameStatus.MessageRequest.Param1 + 21)
        << "the competition's points and the group's brand attack";
    EXPECT_EQ(screens_.ModalCount(FormId::F_pobeda), 0);
  }
  // Without this, twelve days with no attack would pass the loop unnoticed.
  EXPECT_GT(attackedDays, 0);
}

TEST_F(EndOfDayTest, AMissionDecidedByTheDaysCheckEndsWithoutAttacks) {
  ObjectsUnderThreat();
  for (int day = 0; day < 12; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    // The same ticks as in the running mission's test, which requires an attack on at least one of
    // these days.
    time_.tick = static_cast<std::uint32_t>(5000 + 104729 * day);
    EuropeAtHalf();
    GroupInEurope();
    LostByTime();
    // The previous pass left -1 here and 1 in the closing flag; both must be back at 0 for the day
    // to be decided afresh.
    GameStatus.MissionResult = 0;
    MapClosingFlag = 0;
    screens_.calls.clear();
    // A leftover value, so the 0 expected below must have been written by the day's end.
    screens_.tags[FormId::F_pobeda] = 7;
    const int before = BrandPointsInAll();
    EXPECT_EQ(FF_END_OF_DAY(1), 100);
    EXPECT_EQ(GameStatus.MissionResult, -1);
    // The competition's own points are still lost, but the group's 21 are not.
    EXPECT_EQ(before - BrandPointsInAll(), GameStatus.MessageRequest.Param1) << "no brand attack of the group";
    EXPECT_THAT(screens_.Sequence(), ElementsAre("modal F_noviDan", "panel f_mapa", "close f_mapa", "modal F_pobeda"));
    EXPECT_EQ(screens_.tags[FormId::F_pobeda], 0);
    EXPECT_EQ(MapClosingFlag, 1);
  }
}

TEST_F(EndOfDayTest, AMissionDecidedInTheNightEndsItThere) {
  constexpr std::uint8_t kPanama = 12;  // next to Mexico City
  ObjectsUnderThreat();
  Group(1, 5, kPanama, 1).StayOnContinent = 1;
  // The defence of an object loses the mission.
  contests_.outcome = [] { GameStatus.MissionResult = -1; };
  bool seen = false;
  // The wanted day needs two chance events together, hence up to 400 tries.
  for (int day = 0; day < 400 && !seen; ++day) {
    time_.tick = static_cast<std::uint32_t>(77 + 7919 * day);
    GameStatus.MissionResult = 0;
    MapClosingFlag = 0;
    Groups[1].Location = kPanama;
    contests_.codes.clear();
    screens_.calls.clear();
    FF_END_OF_DAY(1);
    // Wanted: a day when the group came into the player's city after an object was attacked.
    if (GRR.Moves[1].To != kMexico || contests_.codes.empty() || contests_.codes[0] / 100 != 3) continue;
    seen = true;
    // The single code is the object's contest; a fight with the arriving group would add a second.
    EXPECT_EQ(contests_.codes.size(), 1u) << "the group does not fight once the mission is lost";
    EXPECT_EQ(GameStatus.MissionResult, -1);
    EXPECT_THAT(screens_.Sequence(),
                ElementsAre("modal F_noviDan", "panel f_mapa", "modal F_COMBAT", "close f_mapa", "modal F_pobeda"));
  }
  // Fails if no try produced the wanted day, since the checks inside would then never have run.
  EXPECT_TRUE(seen);
}

TEST_F(EndOfDayTest, ADecidedDayEndedInTheMarketClosesTheMarketForGood) {
  LostByTime();
  MapClosingFlag = 1;  // the market closed the map when it opened
  // Starts at 0 so that the 100 checked at the end comes from this call.
  screens_.tags[FormId::F_BUY] = 0;
  EXPECT_EQ(FF_END_OF_DAY(2), 0);
  EXPECT_THAT(screens_.Sequence(),
              ElementsAre("modal F_noviDan", "panel f_mapa", "status F_BUY", "close F_BUY", "modal F_pobeda"));
  EXPECT_EQ(screens_.tags[FormId::F_BUY], 100);
}

TEST_F(EndOfDayTest, TheMapIsClosedOnlyOnce) {
  LostByTime();
  MapClosingFlag = 1;
  FF_END_OF_DAY(1);
  // With the flag already set, "close f_mapa" is missing from the sequence, yet the final screen
  // still opens.
  EXPECT_THAT(screens_.Sequence(), ElementsAre("modal F_noviDan", "panel f_mapa", "modal F_pobeda"));
}

TEST_F(EndOfDayTest, AWinOnTheDayEndsTheMissionToo) {
  GameStatus.MissionGoal = MissionGoal::kDailyProfit;
  GameStatus.MissionParameter = 1;
  // OwnObject returns the slot in MoPR. The resulting 2,000 a day is far above the goal's
  // parameter of 1.
  MoPR[OwnObject(kJapan, 8)].Strength[5] = 10;  // 1,000 a day, doubled at this brand
  zm[kJapan].BaseBrandPoints = 90;              // no attack where the brand is strong
  FF_END_OF_DAY(1);
  EXPECT_EQ(GameStatus.MissionResult, 1);
  EXPECT_EQ(screens_.ModalCount(FormId::F_pobeda), 1);
  EXPECT_EQ(screens_.ModalCount(FormId::F_COMBAT), 0);
}

}  // namespace
}  // namespace vantor
