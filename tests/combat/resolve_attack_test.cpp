// One blow at an occupied field: the outcomes, the experience, the event log
// and the takeovers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "battlefield_world.h"
#include "combat/engine/attack.h"

namespace vantor::testing {
namespace {

using ::testing::ElementsAre;

// A FieldRef names the half of the battlefield, then the depth from the front (0) to the back row
// (2), then the lane.
constexpr FieldRef kAttacker{1, 0, 2};  // the player's front, middle lane

// Outcomes depend on the tick, so these tests place the units first, then search for a tick that
// yields the wanted damage, and only then strike.
class ResolveAttackTest : public BattlefieldWorld {
 protected:
  // Holds the tick at the first value for which this blow takes `damage`.
  void PinDamage(std::uint8_t attackerStrength, FieldRef target, int damage) {
    // The target's strength and experience are read from the battlefield, so the unit must already
    // stand there when PinDamage is called.
    const BattlefieldField& field = FieldAt(target);
    // The attacker's experience is taken as 0, so the pinned tick fits only attackers without any.
    // The limit stops a search for a damage these strengths cannot produce; a failed assertion
    // leaves just this helper, and the calling test runs on.
    for (std::uint32_t tick = 1;; ++tick) {
      PinTick(tick);
      if (-ComputeHitDelta(attackerStrength, 0, field.Strength, field.Experience, false, 0) == damage) break;
      ASSERT_LT(tick, 100000u) << "no tick deals " << damage;
    }
  }
};

// One blow with its expected result. The strengths must be able to produce `damage`, or the search
// for a tick fails.
struct BlowCase {
  // Used as the test's name by the generator below, so it must be unique and hold only letters,
  // digits or underscores.
  const char* name;
  std::uint8_t attackerStrength;
  std::uint8_t targetStrength;
  std::uint8_t depth;
  // Points the blow deals, which may be more than the target has left.
  int damage;
  // Tells ResolveAttack whether the field behind the target can take it; no unit is actually
  // placed there.
  bool freeBeyond;
  std::int32_t outcome;
  std::uint8_t strengthAfter;  // 0 when destroyed
};

class BlowOutcomeTest : public ResolveAttackTest, public ::testing::WithParamInterface<BlowCase> {};

TEST_P(BlowOutcomeTest, OutcomeAndStrength) {
  const BlowCase& c = GetParam();
  const std::uint16_t striker = Row(950, 2, 2, c.attackerStrength);
  const std::uint16_t struck = Row(951, 2, 2, c.targetStrength);
  const FieldRef target{2, c.depth, 2};
  PlayerUnit(kAttacker, striker, c.attackerStrength);
  EnemyUnit(target, struck, c.targetStrength);
  // Has to follow EnemyUnit, whose field it reads, and precede the blow, which must run on the
  // pinned tick.
  PinDamage(c.attackerStrength, target, c.damage);

  const AttackResult result = ResolveAttack(kAttacker, target, c.freeBeyond);

  // The reported damage is the full blow: a target of strength 3 hit for 5 and left with 1 has
  // lost two points, yet the result says 5.
  EXPECT_EQ(result, (AttackResult{c.outcome, c.damage}));
  EXPECT_EQ(FieldAt(target).Strength, c.strengthAfter);
  // A unit reported as pushed back still stands on its old field, because ResolveAttack only
  // reports the outcome and moving the unit is left to the side's turn.
  EXPECT_EQ(FieldAt(target).UnitId, c.outcome == AttackOutcome::kDestroyed ? 0 : struck);
}

// A blow that would use up a unit of more than one point, in front of the back row, leaves it 1
// and pushes it back, even with no room behind. With one point left, or in the back row, it is
// destroyed. A unit that survives by its own strength is pushed back from four points of damage,
// if there is room. For example 16 against 9 gives 160 - 90 = 70, so 5 points, less one for the
// ratio of 177 percent: 9 - 4 = 5 remain.
INSTANTIATE_TEST_SUITE_P(
    Blows, BlowOutcomeTest,
    ::testing::Values(BlowCase{"BeatenBackWithItsLastPoint", 10, 3, 1, 5, true, AttackOutcome::kPushedBack, 1},
                      BlowCase{"BeatenBackEvenWithNoRoomBehind", 10, 3, 1, 5, false, AttackOutcome::kPushedBack, 1},
                      BlowCase{"DestroyedInTheBackRow", 10, 3, 2, 5, true, AttackOutcome::kDestroyed, 0},
                      BlowCase{"LastPointLostInFront", 1, 1, 0, 1, true, AttackOutcome::kDestroyed, 0},
                      BlowCase{"LastPointLostInTheMiddle", 1, 1, 1, 1, true, AttackOutcome::kDestroyed, 0},
                      BlowCase{"TwoPointsLostInFront", 4, 2, 0, 2, true, AttackOutcome::kPushedBack, 1},
                      BlowCase{"FourPointsPushBack", 16, 9, 1, 4, true, AttackOutcome::kPushedBack, 5},
                      BlowCase{"FourPointsWithNoRoomBehindHold", 16, 9, 1, 4, false, AttackOutcome::kHolds, 5},
                      BlowCase{"ThreePointsNeverPushBack", 8, 5, 0, 3, true, AttackOutcome::kHolds, 2},
                      BlowCase{"NoDamageHolds", 10, 10, 0, 0, true, AttackOutcome::kHolds, 10}),
    [](const auto& blow) { return blow.param.name; });

TEST_F(ResolveAttackTest, TheHitShowsOnTheTargetAndTheSurvivorIsRedrawn) {
  PlayerUnit(kAttacker, Row(950, 4, 3, 10), 10);  // an "Editor" strikes slowly
  const FieldRef target{2, 0, 2};
  EnemyUnit(target, Row(951, 2, 2, 9), 9);
  // 100 against 90 is a difference of 10: one point, or two when the extra chance comes up, so the
  // tick has to be pinned to the single point.
  PinDamage(10, target, 1);
  ResolveAttack(kAttacker, target, true);

  ASSERT_EQ(view_.calls.size(), 3u);
  EXPECT_EQ(view_.calls[0].what, "sound");
  EXPECT_EQ(view_.calls[0].a, 950);
  EXPECT_EQ(view_.calls[1].what, "hit");
  // The hit is drawn over the card with its strength before the blow, 9; the redraw that follows
  // shows 8.
  EXPECT_EQ(view_.calls[1].card, (UnitCard{951, 9, 240, 1}));
  EXPECT_EQ(view_.calls[1].a, 3);    // the brand row of effects
  EXPECT_EQ(view_.calls[1].b, 141);  // ms a frame
  EXPECT_EQ(view_.calls[2].what, "card");
  EXPECT_EQ(view_.calls[2].card.strength, 8);
}

// The back row matters: five points against a strength of 1 would destroy it anywhere, but here
// there is also no field to fall back to.
TEST_F(ResolveAttackTest, ADestroyedEnemyIsLoggedAndCheckedAndItsFieldCleared) {
  PlayerUnit(kAttacker, Row(950, 2, 2, 10), 10);
  const FieldRef target{2, 2, 2};
  EnemyUnit(target, Row(951, 2, 2, 1), 1);
  EliminateAsGoal(951);
  PinDamage(10, target, 5);
  ResolveAttack(kAttacker, target, false);

  EXPECT_EQ(EventLog[0].Value, 1);
  // Entry 0 holds the number of entries in its Value, so the first event stands at index 1, with
  // the code of a destroyed unit and its id.
  EXPECT_EQ(EventLog[1], (EventLogEntry{1, 951}));
  EXPECT_EQ(GameStatus.MissionResult, 1) << "the mission check heard of 951";
  EXPECT_EQ(FieldAt(target).Owner, FieldOwner::kNobody);
  EXPECT_EQ(FieldAt(target).Slot, 0);
  EXPECT_EQ(view_.Count("background"), 1);
}

// The mirror case. Losing the unit frees its slot, so CatalogueId becomes 0, and the mission check
// runs although nothing enters the log.
TEST_F(ResolveAttackTest, ADestroyedPlayerUnitLosesItsOwnedItemButIsNotLogged) {
  const FieldRef striker{2, 0, 2};
  EnemyUnit(striker, Row(950, 2, 2, 10), 10);
  const FieldRef target{1, 0, 2};
  const std::uint8_t slot = PlayerUnit(target, Row(951, 2, 2, 1), 1);
  EliminateAsGoal(951);
  PinDamage(10, target, 5);
  ResolveAttack(striker, target, true);

  EXPECT_EQ(EventLog[0].Value, 0);
  EXPECT_EQ(MoPR[slot].CatalogueId, 0);
  EXPECT_EQ(GameStatus.MissionResult, 1) << "the mission check heard of 951";
}

// `points` is what either side's unit gains from the outcome. While the target holds, the points
// follow the damage; a push-back gives 2 and a destruction 3.
struct ExperienceCase {
  std::int32_t outcome;
  std::int32_t damage;
  std::uint16_t points;
};

class GainExperienceTest : public BattlefieldWorld, public ::testing::WithParamInterface<ExperienceCase> {};

TEST_P(GainExperienceTest, PointsByOutcomeAndDamage) {
  const ExperienceCase& c = GetParam();
  const FieldRef mine{1, 0, 1};
  const FieldRef theirs{2, 0, 1};
  // Starting at 18 and 38 lets the gain cross a ten: 18 + 3 = 21 lifts the level from 1 to 2,
  // while 18 + 1 = 19 leaves it at 1.
  const std::uint8_t slot = PlayerUnit(mine, Row(950, 2, 2, 10), 10, 18);
  EnemyUnit(theirs, Row(951, 2, 2, 10), 10, 38);
  // GainExperience is called directly, so no blow is rolled and the outcome is exactly the one
  // given.
  GainExperience(mine, {c.outcome, c.damage});
  GainExperience(theirs, {c.outcome, c.damage});

  // The player's unit exists twice, as an owned item and as a field, and both must show the same
  // experience and level. The enemy's has only its field.
  EXPECT_EQ(MoPR[slot].Experience, 18 + c.points);
  EXPECT_EQ(FieldAt(mine).Experience, 18 + c.points);
  EXPECT_EQ(MoPR[slot].Level, (18 + c.points) / 10);
  EXPECT_EQ(FieldAt(mine).Level, (18 + c.points) / 10);
  EXPECT_EQ(FieldAt(theirs).Experience, 38 + c.points);
  EXPECT_EQ(FieldAt(theirs).Level, (38 + c.points) / 10);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, GainExperienceTest,
                         ::testing::Values(ExperienceCase{AttackOutcome::kDestroyed, 5, 3},
                                           ExperienceCase{AttackOutcome::kPushedBack, 4, 2},
                                           ExperienceCase{AttackOutcome::kHolds, 2, 2},
                                           ExperienceCase{AttackOutcome::kHolds, 1, 1},
                                           ExperienceCase{AttackOutcome::kHolds, 0, 0}));

TEST_F(BattlefieldWorld, ExperienceIsWrittenOnlyToTheSlotThatStillHoldsTheUnit) {
  const FieldRef mine{1, 0, 1};
  const std::uint8_t slot = PlayerUnit(mine, Row(950, 2, 2, 10), 10, 18);
  FF_DELETE_MoPR(slot);  // destroyed by the blow
  const std::uint8_t newcomer = FF_POPUNI_NOVI_MoPR(Row(952, 2, 2, 5), 0, kContestCountry);
  // The newcomer must land in the freed slot, or the test would not show that the field's old slot
  // number now points at another unit.
  ASSERT_EQ(newcomer, slot);
  const OwnedItem before = MoPR[slot];

  GainExperience(mine, {AttackOutcome::kDestroyed, 5});

  EXPECT_EQ(MoPR[slot], before);
}

// The owner decides what happens: a player's loss is dropped and an enemy's is stored with its id.
// With owner 0 the stored value is CombatCountry, 23, and not the 0 that was passed.
TEST_F(BattlefieldWorld, OnlyTheEnemysLossesAreLogged) {
  BattleSetup.CombatCountry = 23;
  LogGameEvent(1, 500, FieldOwner::kPlayer);
  LogGameEvent(1, 501, FieldOwner::kEnemy);
  LogGameEvent(20000 + 77, 0, 0);  // a won fashion show: the value is the contest's country
  EXPECT_EQ(EventLog[0].Value, 2);
  EXPECT_EQ(EventLog[1], (EventLogEntry{1, 501}));
  EXPECT_EQ(EventLog[2], (EventLogEntry{20077, 23}));
}

// The calls run from 0 to 504. Entry 500 holds the value 499, so the last five are dropped rather
// than overwriting older entries, and the head entry keeps its code of 0.
TEST_F(BattlefieldWorld, AFullEventLogTakesNoMore) {
  for (int i = 0; i < 505; ++i) LogGameEvent(1, static_cast<std::uint16_t>(i), FieldOwner::kEnemy);
  EXPECT_EQ(EventLog[0].Value, 500);
  EXPECT_EQ(EventLog[500], (EventLogEntry{1, 499}));
  EXPECT_EQ(EventLog[0].EventCode, 0);
}

class TakeoverTest : public BattlefieldWorld {
 protected:
  // Holds the tick at the first value for which the roll comes out as asked.
  void PinRoll(std::uint16_t as, std::uint16_t ax, std::uint16_t ds, std::uint16_t dx, std::uint16_t id, bool wins) {
    for (std::uint32_t tick = 1;; ++tick) {
      PinTick(tick);
      if (RollTakeover(as, ax, ds, dx, id) == wins) break;
      ASSERT_LT(tick, 100000u);
    }
  }
};

TEST_F(TakeoverTest, ATargetOfKindThreeIsNeverWonOver) {
  const std::uint16_t jet = Row(951, 3, 2, 1);
  testing::FakeTime time;
  for (int i = 0; i < 500; ++i) EXPECT_FALSE(RollTakeover(200, 200, 1, 0, jet));
}

// Equal units have a difference of 0 and so a chance of 23. The roll must be below it, which
// leaves 22 of 99 values, or about 0.22.
TEST_F(TakeoverTest, EvenUnitsAreWonOverAboutOneTimeInFour) {
  const std::uint16_t model = Row(951, 2, 2, 10);
  testing::FakeTime time(1, 0, 3);
  int won = 0;
  for (int i = 0; i < 3000; ++i) won += RollTakeover(10, 0, 10, 0, model) ? 1 : 0;
  EXPECT_NEAR(won / 3000.0, 0.22, 0.04);  // r < 23 of 1..99
}

}  // namespace
}  // namespace vantor::testing
