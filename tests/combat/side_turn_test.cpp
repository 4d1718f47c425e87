// One side's move over the lanes: steps, blows, push-backs, takeovers and
// blows at the headquarters.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "battlefield_world.h"
#include "combat/engine/attack.h"
#include "combat/engine/turns.h"

namespace vantor::testing {
namespace {

using ::testing::IsEmpty;

// Tests put units on the fields, pin the tick where chance matters, and let RunSideTurn(1) move
// the player's side or RunSideTurn(2) the enemy's.
class SideTurnTest : public BattlefieldWorld {
 protected:
  // Holds the tick at the first value for which a blow of these units takes `damage`.
  void PinDamage(std::uint8_t as, std::uint8_t ds, int damage) {
    // Both units are taken as having no experience, so a test whose units have some must make sure
    // that the same bands apply.
    for (std::uint32_t tick = 1;; ++tick) {
      PinTick(tick);
      if (-ComputeHitDelta(as, 0, ds, 0, false, 0) == damage) break;
      ASSERT_LT(tick, 100000u);
    }
  }
};

// From {2, 2, 3} there is no field left to step to, so the lane's move becomes a blow at the
// headquarters, worth one point.
TEST_F(SideTurnTest, AUnitAtTheEnemysBackRowStrikesTheHeadquartersAndStays) {
  const std::uint8_t slot = PlayerUnit({2, 2, 3}, Row(950, 2, 2, 5), 5, 20);
  RunSideTurn(1);
  EXPECT_EQ(BattleSetup.CombatSide[2].HqStrength, 9);
  EXPECT_EQ(Battlefield[2][2][3].UnitId, 950);
  // The point of experience goes to the owned item only; the copy on the field keeps its 20.
  EXPECT_EQ(MoPR[slot].Experience, 21);
  EXPECT_EQ(Battlefield[2][2][3].Experience, 20);
  EXPECT_EQ(BattleSetup.CombatResult, 0);
  EXPECT_EQ(view_.Count("hq hit"), 1);
  EXPECT_EQ(view_.Count("lift"), 1);
}

// Both units could strike, but the first lane brings the headquarters to 0 and the contest is
// decided before the second lane has its turn.
TEST_F(SideTurnTest, TheEnemysHeadquartersAtZeroWinsTheContest) {
  BattleSetup.CombatSide[2].HqStrength = 1;
  PlayerUnit({2, 2, 1}, Row(950, 2, 2, 5), 5);
  PlayerUnit({2, 2, 2}, Row(951, 2, 2, 5), 5);
  RunSideTurn(1);
  EXPECT_EQ(BattleSetup.CombatResult, CombatResultCode::kWon);
  EXPECT_EQ(BattleSetup.CombatSide[2].HqStrength, 0);
  EXPECT_EQ(view_.Count("hq hit"), 1);  // the second lane no longer moves
}

// Giving up takes precedence over the win. Without EnemyFirst, the same blow at a headquarters of
// strength 1 ends as kWon.
TEST_F(SideTurnTest, TheFirstBlowAtAnAttackingCompetitionsHeadquartersMakesItGiveUp) {
  BattleSetup.EnemyFirst = 1;
  BattleSetup.CombatSide[2].HqStrength = 1;  // ... even when the blow also wins
  PlayerUnit({2, 2, 1}, Row(950, 2, 2, 5), 5);
  RunSideTurn(1);
  EXPECT_EQ(BattleSetup.CombatResult, CombatResultCode::kEnemyGaveUp);
}

// A GroupIndex other than 0 switches the giving up off, so the blow only costs its point and the
// contest stays undecided.
TEST_F(SideTurnTest, AnAttackingGroupFightsOnAfterTheFirstBlow) {
  BattleSetup.EnemyFirst = 1;
  BattleSetup.GroupIndex = 4;
  PlayerUnit({2, 2, 1}, Row(950, 2, 2, 5), 5);
  RunSideTurn(1);
  EXPECT_EQ(BattleSetup.CombatResult, 0);
  EXPECT_EQ(BattleSetup.CombatSide[2].HqStrength, 9);
}

// The enemy's way runs in the opposite direction: its units strike from the back row of the
// player's half, {1, 2, lane}.
TEST_F(SideTurnTest, ThePlayersHeadquartersAtZeroLosesTheContest) {
  BattleSetup.CombatSide[1].HqStrength = 1;
  EnemyUnit({1, 2, 2}, Row(960, 2, 2, 5), 5);
  RunSideTurn(2);
  EXPECT_EQ(BattleSetup.CombatResult, CombatResultCode::kLost);
  EXPECT_EQ(view_.calls[0].to, (ScreenPoint{59, 160}));
}

// The two front rows adjoin, so a step from {1, 0, 2} leads to {2, 0, 2}. The colour follows the
// unit that stands on a field, not the half it lies in, and the field left behind is cleared.
TEST_F(SideTurnTest, AUnitStepsIntoAnEmptyFieldAndTakesItsColour) {
  PlayerUnit({1, 0, 2}, Row(950, 2, 2, 5), 5);
  RunSideTurn(1);
  EXPECT_EQ(Battlefield[2][0][2].UnitId, 950);
  EXPECT_EQ(Battlefield[2][0][2].Colour, FieldColour::kGreen);
  EXPECT_EQ(Battlefield[1][0][2].Owner, FieldOwner::kNobody);
}

// The blow itself only beats the unit back with its last point, as 5 points against 3 in the
// middle row do. The destruction comes afterwards, when the field behind turns out to be taken,
// and it is still entered in the log.
TEST_F(SideTurnTest, AUnitPushedBackAgainstAnOccupiedFieldIsDestroyedAndTheAttackerTakesItsPlace) {
  PlayerUnit({2, 0, 2}, Row(950, 2, 2, 10), 10);
  EnemyUnit({2, 1, 2}, Row(960, 2, 2, 3), 3);
  EnemyUnit({2, 2, 2}, Row(961, 2, 2, 3), 3);
  EliminateAsGoal(960);
  PinDamage(10, 3, 5);
  RunSideTurn(1);
  EXPECT_EQ(Battlefield[2][1][2].UnitId, 950);
  EXPECT_EQ(Battlefield[2][1][2].Owner, FieldOwner::kPlayer);
  EXPECT_EQ(Battlefield[2][2][2].UnitId, 961);
  EXPECT_EQ(EventLog[0].Value, 1);
  EXPECT_EQ(EventLog[1], (EventLogEntry{1, 960}));
  EXPECT_EQ(GameStatus.MissionResult, 0);  // only a destruction by the blow itself is checked
}

TEST_F(SideTurnTest, AUnitPushedBackWithRoomBehindStepsBackAndTheAttackerAdvances) {
  PlayerUnit({2, 0, 2}, Row(950, 2, 2, 16), 16);
  EnemyUnit({2, 1, 2}, Row(960, 2, 2, 9), 9, 15);
  // The pin ignores the target's 15 points of experience. They raise its value from 90 to 103, but
  // differences of 70 and 57 share the base of -5 and the 20 percent for an extra point, and both
  // ratios spare a point, so the odds are the same.
  PinDamage(16, 9, 4);
  RunSideTurn(1);
  EXPECT_EQ(Battlefield[2][1][2].UnitId, 950);
  EXPECT_EQ(Battlefield[2][2][2].UnitId, 960);
  EXPECT_EQ(Battlefield[2][2][2].Strength, 5);
  // The unit that was pushed back learns too: 15 + 2 for a push-back.
  EXPECT_EQ(Battlefield[2][2][2].Experience, 17);
  EXPECT_EQ(Battlefield[2][2][2].Colour, FieldColour::kRed);
}

// One point does not push back, so the target's field stays taken and the attacker may not keep
// its advanced position. The last recorded call must be its return, after the blow has been shown.
TEST_F(SideTurnTest, AHoldingTargetSendsTheAttackerBackToItsField) {
  PlayerUnit({1, 0, 2}, Row(950, 2, 2, 10), 10);
  EnemyUnit({2, 0, 2}, Row(960, 2, 2, 10), 10);
  PinDamage(10, 10, 1);
  RunSideTurn(1);
  EXPECT_EQ(Battlefield[1][0][2].UnitId, 950);
  EXPECT_EQ(Battlefield[2][0][2].Strength, 9);
  // To the approach point one card short of the target, and back.
  EXPECT_EQ(view_.calls[0].to, (ScreenPoint{420 - 74, 156}));
  EXPECT_EQ(view_.calls.back().what, "move");
  EXPECT_EQ(view_.calls.back().to, (ScreenPoint{304, 156}));
}

// Strength in an owned item is stored by kind, so the damage to this unit of kind 2 must reach
// index 2 of its slot as well as the field.
TEST_F(SideTurnTest, DamageToThePlayersUnitsLastsAfterTheContest) {
  EnemyUnit({2, 0, 1}, Row(960, 2, 2, 10), 10);
  const std::uint8_t slot = PlayerUnit({1, 0, 1}, Row(950, 2, 2, 10), 10);
  PinDamage(10, 10, 1);
  RunSideTurn(2);
  EXPECT_EQ(Battlefield[1][0][1].Strength, 9);
  EXPECT_EQ(MoPR[slot].Strength[2], 9);
}

// A slot whose kind has no strength, as a damaged save may hold it.
class SideTurnKindTest : public SideTurnTest, public ::testing::WithParamInterface<std::uint8_t> {};

TEST_P(SideTurnKindTest, DamageToAUnitWhoseKindHasNoStrengthChangesNoSlot) {
  EnemyUnit({2, 0, 1}, Row(960, 2, 2, 10), 10);
  const std::uint8_t slot = PlayerUnit({1, 0, 1}, Row(950, 2, 2, 10), 10);
  MoPR[slot].Kind = GetParam();
  // Copied after the kind is changed, so the later comparison covers the whole slot, including the
  // odd kind itself.
  OwnedItem expected = MoPR[slot];
  // A strength written past the end of this slot's values could land in its neighbour, so that one
  // is compared as well.
  const OwnedItem next = MoPR[slot + 1];
  PinDamage(10, 10, 1);
  EXPECT_NO_THROW(RunSideTurn(2));
  // The blow still counts on the field, and the unit still learns from it.
  EXPECT_EQ(Battlefield[1][0][1].Strength, 9);
  // One point of damage against a unit that holds is worth one point of experience, the only
  // change the slot may show.
  expected.Experience = 1;
  EXPECT_EQ(MoPR[slot], expected);
  EXPECT_EQ(MoPR[slot + 1], next);
}

INSTANTIATE_TEST_SUITE_P(DamagedSaves, SideTurnKindTest, ::testing::Values(0, 9, 255));

// A unit of kind 1 rolls for a takeover instead of dealing damage. The target joins with its
// strength and experience intact and gets a slot of its own among the player's items.
TEST_F(SideTurnTest, ATakeoverUnitThatWinsTurnsTheTargetAndStaysPut) {
  PlayerUnit({1, 0, 2}, Row(950, 1, 1, 10), 10);
  EnemyUnit({2, 0, 2}, Row(960, 2, 2, 7), 7, 35);
  // The roll must be given the values the turn will use, including the target's 35 points of
  // experience; otherwise the tick found here might not win in RunSideTurn.
  for (std::uint32_t tick = 1;; ++tick) {  // a tick whose roll wins
    PinTick(tick);
    if (RollTakeover(10, 0, 7, 35, 960)) break;
  }
  RunSideTurn(1);
  // The field stays where it was and only changes its owner; its Slot leads to the new owned item.
  const BattlefieldField& won = Battlefield[2][0][2];
  EXPECT_EQ(won.Owner, FieldOwner::kPlayer);
  EXPECT_EQ(MoPR[won.Slot].CatalogueId, 960);
  EXPECT_EQ(MoPR[won.Slot].Strength[2], 7);
  EXPECT_EQ(MoPR[won.Slot].Experience, 35);
  EXPECT_EQ(Battlefield[1][0][2].UnitId, 950);
  EXPECT_EQ(view_.calls.back().card.side, 0);  // redrawn as the player's
}

TEST_F(SideTurnTest, ATakeoverUnitThatFailsChangesNothing) {
  PlayerUnit({1, 0, 2}, Row(950, 1, 1, 10), 10);
  EnemyUnit({2, 0, 2}, Row(960, 2, 2, 7), 7);
  // Here the search stops at the first tick whose roll fails, so the turn runs the losing branch.
  for (std::uint32_t tick = 1;; ++tick) {
    PinTick(tick);
    if (!RollTakeover(10, 0, 7, 0, 960)) break;
  }
  // Has to be a copy: a reference would see the changes of the turn and compare the field with
  // itself.
  const BattlefieldField target = Battlefield[2][0][2];
  RunSideTurn(1);
  EXPECT_EQ(Battlefield[2][0][2], target);
  EXPECT_EQ(Battlefield[1][0][2].UnitId, 950);
}

// In this direction the player loses the owned item: its slot is freed while the unit stays on its
// field under the enemy's ownership.
TEST_F(SideTurnTest, TheEnemysTakeoverUnitWinsOverThePlayersUnit) {
  EnemyUnit({2, 0, 3}, Row(960, 1, 2, 10), 10);
  const std::uint8_t slot = PlayerUnit({1, 0, 3}, Row(950, 2, 2, 4), 4);
  for (std::uint32_t tick = 1;; ++tick) {
    PinTick(tick);
    if (RollTakeover(10, 0, 4, 0, 950)) break;
  }
  RunSideTurn(2);
  EXPECT_EQ(Battlefield[1][0][3].Owner, FieldOwner::kEnemy);
  EXPECT_EQ(MoPR[slot].CatalogueId, 0);
}

// Without an attacked object the strength goes to MoPR[0]. In the second half the object in
// AttackedSlot stands for the headquarters, and CombatKind 4 selects the index written. The last
// check makes sure that MoPR[0] is then left alone.
TEST_F(BattlefieldWorld, TheHeadquartersStrengthGoesBackToWhatStoodForIt) {
  BattleSetup.CombatSide[1].HqStrength = 4;
  WriteBackHqStrength();
  EXPECT_EQ(MoPR[0].Strength[2], 4);

  const std::uint8_t object = FF_POPUNI_NOVI_MoPR(Row(970, 6, 1, 12), 0, kContestCountry);
  BattleSetup.CombatCode = 341;
  BattleSetup.CombatKind = 4;
  BattleSetup.AttackedSlot = object;
  BattleSetup.CombatSide[1].HqStrength = 7;
  WriteBackHqStrength();
  EXPECT_EQ(MoPR[object].Strength[4], 7);
  EXPECT_EQ(MoPR[0].Strength[4], 10);
}

}  // namespace
}  // namespace vantor::testing
