// The "FIGHT" button: turn order, the clock, the automatic turns, the turn
// limit and the end of a contest.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "battlefield_world.h"
#include "combat/engine/turns.h"

namespace vantor::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class TurnLoopTest : public BattlefieldWorld {
 protected:
  // Presses "FIGHT" until the screen closes; the number of presses.
  int FightToTheEnd() {
    int presses = 0;
    while (view_.closes == 0 && presses < 20) {
      PlayCombatTurn();
      ++presses;
    }
    return presses;
  }

  // Hours since the contest began.
  int HoursPlayed() const { return (GameStatus.GameClock.Day - 3) * 24 + GameStatus.GameClock.Hour - 10; }

  // One strong unit each, in different lanes.
  void OneUnitEach() {
    PlayerUnit({1, 0, 1}, Row(950, 2, 2, 50), 50);
    EnemyUnit({2, 0, 3}, Row(960, 2, 2, 50), 50);
    BattleSetup.CombatSide[1].HqStrength = 20;
    BattleSetup.CombatSide[2].HqStrength = 20;
  }
};

TEST_F(TurnLoopTest, TenTurnsWithoutADecisionEndInADraw) {
  // Each side has walked through the other's half in its own lane and strikes
  // the headquarters every turn; the enemy has no red field left to reorder to.
  PlayerUnit({2, 2, 1}, Row(950, 2, 2, 5), 5);
  for (std::uint8_t depth = 0; depth <= 2; ++depth) {
    Battlefield[2][depth][1].Colour = FieldColour::kGreen;
    Battlefield[1][depth][3].Colour = FieldColour::kRed;
  }
  EnemyUnit({1, 2, 3}, Row(960, 2, 2, 5), 5);
  BattleSetup.CombatSide[1].HqStrength = 30;
  BattleSetup.CombatSide[2].HqStrength = 25;
  EXPECT_EQ(FightToTheEnd(), 10);
  EXPECT_EQ(BattleSetup.CombatSide[1].HqStrength, 20);
  EXPECT_EQ(BattleSetup.CombatSide[2].HqStrength, 15);
  EXPECT_EQ(BattleSetup.CombatResult, 0);
  EXPECT_EQ(BattleSetup.Turn, 11);
  EXPECT_THAT(screens_.MessageTypes(), ElementsAre(115));
  EXPECT_EQ(view_.closes, 1);
  EXPECT_EQ(MoPR[0].Strength[2], 20);  // the headquarters damage stays with the character
  EXPECT_EQ(HoursPlayed(), 20);        // a fashion show takes two hours a turn
  EXPECT_EQ(view_.Count("turn"), 10);
}

TEST_F(TurnLoopTest, AgainstNoEnemyTheTurnsGoByAtOnceAndTheHeadquartersIsStruck) {
  PlayerUnit({1, 0, 1}, Row(950, 2, 2, 5), 5);
  BattleSetup.CombatSide[2].HqStrength = 20;
  EXPECT_EQ(FightToTheEnd(), 1);
  // Three steps to the enemy's back row, then a blow in each of the last seven turns.
  EXPECT_EQ(BattleSetup.CombatSide[2].HqStrength, 13);
  EXPECT_EQ(Battlefield[2][2][1].UnitId, 950);
  EXPECT_THAT(screens_.MessageTypes(), ElementsAre(115));
}

TEST_F(TurnLoopTest, ABusinessContestTakesAnHourATurn) {
  BattleSetup.CombatCode = 51;
  BattleSetup.CombatKind = 5;
  BattleSetup.EnemyFirst = 1;
  OneUnitEach();
  BattleSetup.CombatSide[2].HqStrength = 20;
  PlayCombatTurn();
  PlayCombatTurn();
  EXPECT_EQ(HoursPlayed(), 2);
  EXPECT_EQ(BattleSetup.Turn, 3);
}

TEST_F(TurnLoopTest, AnAttackingEnemyMovesFirstAndReordersBeforeIt) {
  BattleSetup.CombatCode = 221;
  BattleSetup.GroupIndex = 5;
  BattleSetup.EnemyFirst = 1;
  OneUnitEach();
  PlayCombatTurn();
  ASSERT_GE(view_.Count("move"), 2);
  EXPECT_EQ(view_.calls[0].what, "move");
  EXPECT_EQ(view_.calls[0].card.unitId, 960);
}

TEST_F(TurnLoopTest, ThePlayerMovesFirstWhenHeStartedTheContest) {
  OneUnitEach();
  PlayCombatTurn();
  EXPECT_EQ(view_.calls[0].card.unitId, 950);
}

TEST_F(TurnLoopTest, WithoutUnitsThePlayerWatchesTheTurnsGoByAtOnce) {
  EnemyUnit({2, 0, 2}, Row(960, 2, 2, 5), 5);
  EXPECT_EQ(FightToTheEnd(), 1);
  EXPECT_EQ(BattleSetup.CombatSide[1].HqStrength, 3);
  EXPECT_EQ(BattleSetup.Turn, 11);
  EXPECT_THAT(screens_.MessageTypes(), ElementsAre(115));
  EXPECT_EQ(MoPR[0].Strength[2], 3);
}

TEST_F(TurnLoopTest, WithoutUnitsThePlayerLosesWhenHisHeadquartersFalls) {
  BattleSetup.CombatSide[1].HqStrength = 5;
  EnemyUnit({2, 0, 2}, Row(960, 2, 2, 5), 5);
  FightToTheEnd();
  EXPECT_EQ(BattleSetup.CombatResult, CombatResultCode::kLost);
  EXPECT_EQ(BattleSetup.Turn, 8);  // the eighth turn's blow ended it
  EXPECT_THAT(screens_.MessageTypes(), Not(Contains(115)));
  EXPECT_EQ(GameStatus.MissionResult, -1);
  EXPECT_EQ(MoPR[0].Strength[2], 10);  // a lost contest writes nothing back
}

TEST_F(TurnLoopTest, AHeadquartersAtZeroWhenTheTurnsRunOutLoses) {
  BattleSetup.CombatSide[1].HqStrength = 0;
  FightToTheEnd();
  EXPECT_EQ(BattleSetup.CombatResult, CombatResultCode::kLost);
  EXPECT_EQ(screens_.MessageTypes().front(), 115);
  EXPECT_EQ(GameStatus.MissionResult, -1);
  EXPECT_EQ(view_.closes, 1);
}

TEST_F(TurnLoopTest, AResultInTheTenthTurnEndsTheContestWithoutTheLastTurnMessage) {
  BattleSetup.Turn = 10;
  BattleSetup.CombatSide[1].HqStrength = 1;
  PlayerUnit({1, 0, 1}, Row(950, 2, 2, 5), 5);
  EnemyUnit({1, 2, 1}, Row(960, 2, 2, 5), 5);  // at the player's back row, which it made red
  Battlefield[1][2][1].Colour = FieldColour::kRed;
  PlayCombatTurn();
  EXPECT_EQ(BattleSetup.CombatResult, CombatResultCode::kLost);
  EXPECT_THAT(screens_.MessageTypes(), Not(Contains(115)));
  EXPECT_EQ(view_.closes, 1);
}

TEST_F(TurnLoopTest, AGroupThatIsNotAggressiveLeavesTheCityAfterTheLastTurn) {
  BattleSetup.CombatCode = 221;
  BattleSetup.GroupIndex = 5;
  Groups[5].Leader = 41;
  Groups[5].CombatKind = 2;
  Groups[5].Location = kContestCountry;
  OneUnitEach();
  FightToTheEnd();
  EXPECT_THAT(screens_.MessageTypes(), ElementsAre(115, 110));
  EXPECT_NE(Groups[5].Location, kContestCountry);
  EXPECT_EQ(view_.closes, 1);
}

TEST_F(TurnLoopTest, AnEnemyThatGivesUpLeavesTheBattlefieldBeforeTheMessage) {
  BattleSetup.CombatCode = 42;
  BattleSetup.CombatKind = 4;
  BattleSetup.EnemyFirst = 1;
  PlayerUnit({2, 2, 1}, Row(950, 4, 1, 5), 5);
  EnemyUnit({2, 2, 3}, Row(960, 4, 2, 5), 5);
  EnemyUnit({1, 1, 2}, Row(961, 4, 2, 5), 5);
  PlayCombatTurn();
  EXPECT_EQ(BattleSetup.CombatResult, CombatResultCode::kEnemyGaveUp);
  int retreats = 0;
  for (const auto& call : view_.calls) retreats += call.what == "move" && call.to.x == 800 ? 1 : 0;
  EXPECT_EQ(retreats, 2);
  EXPECT_THAT(screens_.MessageTypes(), ElementsAre(105));
  EXPECT_EQ(view_.closes, 1);
}

TEST_F(TurnLoopTest, APressWhileATurnIsPlayedIsDropped) {
  OneUnitEach();
  view_.onRepaint = [] { PlayCombatTurn(); };
  PlayCombatTurn();
  EXPECT_EQ(BattleSetup.Turn, 2);
  EXPECT_FALSE(TurnInProgress());
}

}  // namespace
}  // namespace vantor::testing
