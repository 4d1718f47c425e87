// The battlefield's fields, the forward step and the routines that move units.

#include "combat/engine/battlefield.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "battlefield_world.h"

namespace vantor::testing {
namespace {

TEST_F(BattlefieldWorld, AFreshBattlefieldIsEmptyGreenOnTheLeftAndRedOnTheRight) {
  InitBattlefield();
  ForEachField([](FieldRef f) {
    const BattlefieldField& field = FieldAt(f);
    EXPECT_EQ(field.UnitId, 0);
    EXPECT_EQ(field.Owner, FieldOwner::kNobody);
    EXPECT_EQ(field.FieldNumber, 100);
    EXPECT_EQ(field.Colour, f.half == 1 ? FieldColour::kGreen : FieldColour::kRed);
  });
}

struct PositionCase {
  FieldRef field;
  int x;
  int y;
  int number;
};

class FieldPositionTest : public BattlefieldWorld, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(FieldPositionTest, AsTheScreenLaysThemOut) {
  const BattlefieldField& field = FieldAt(GetParam().field);
  EXPECT_EQ(field.x, GetParam().x);
  EXPECT_EQ(field.y, GetParam().y);
  EXPECT_EQ(field.FieldNumber, GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Grid, FieldPositionTest,
                         ::testing::Values(PositionCase{{1, 2, 1}, 56, 31, 7}, PositionCase{{1, 2, 2}, 82, 156, 8},
                                           PositionCase{{1, 1, 3}, 167, 281, 6}, PositionCase{{1, 0, 2}, 304, 156, 2},
                                           PositionCase{{2, 0, 1}, 446, 31, 10}, PositionCase{{2, 0, 2}, 420, 156, 11},
                                           PositionCase{{2, 1, 2}, 531, 156, 14},
                                           PositionCase{{2, 2, 3}, 668, 281, 18}));

struct StepCase {
  std::uint8_t side;
  std::uint8_t half;
  std::uint8_t depth;
  std::uint8_t toHalf;
  std::uint8_t toDepth;  // 3: the headquarters
};

class ForwardStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(ForwardStepTest, ThePlayerMovesRightTheEnemyLeft) {
  const StepCase& c = GetParam();
  InitBattlefield();
  const StepTarget target = FindTargetField(c.half, c.depth, 1, c.side);
  EXPECT_EQ(target.half, c.toHalf);
  EXPECT_EQ(target.depth, c.toDepth);
  EXPECT_FALSE(target.occupied);
}

INSTANTIATE_TEST_SUITE_P(Steps, ForwardStepTest,
                         ::testing::Values(StepCase{1, 1, 2, 1, 1}, StepCase{1, 1, 1, 1, 0}, StepCase{1, 1, 0, 2, 0},
                                           StepCase{1, 2, 0, 2, 1}, StepCase{1, 2, 2, 2, 3}, StepCase{2, 2, 2, 2, 1},
                                           StepCase{2, 2, 0, 1, 0}, StepCase{2, 1, 1, 1, 2}, StepCase{2, 1, 2, 1, 3}));

TEST_F(BattlefieldWorld, TheMostAdvancedUnitOfASideActs) {
  PlayerUnit({1, 2, 1}, Row(950, 2, 2, 5), 5);
  PlayerUnit({1, 0, 1}, Row(951, 2, 2, 5), 5);
  EnemyUnit({1, 1, 2}, Row(960, 2, 2, 5), 5);  // the enemy pushed into the player's half
  EnemyUnit({2, 0, 2}, Row(961, 2, 2, 5), 5);
  const ActingField player = FindActingField(1, 1);
  EXPECT_TRUE(player.found);
  EXPECT_EQ(player.half, 1);
  EXPECT_EQ(player.depth, 0);
  const ActingField enemy = FindActingField(2, 2);
  EXPECT_EQ(enemy.half, 1);
  EXPECT_EQ(enemy.depth, 1);
  EXPECT_FALSE(FindActingField(1, 3).found);
  EXPECT_FALSE(SideHasNoUnits(1));
}

TEST_F(BattlefieldWorld, ASideWithoutUnitsHasNone) {
  EXPECT_TRUE(SideHasNoUnits(1));
  EnemyUnit({1, 1, 2}, Row(960, 2, 2, 5), 5);
  EXPECT_TRUE(SideHasNoUnits(1));
  EXPECT_FALSE(SideHasNoUnits(2));
}

TEST_F(BattlefieldWorld, AUnitSteppingForwardTakesItsColourAlongAndTheSourceKeepsItsOwn) {
  PlayerUnit({1, 0, 2}, Row(950, 2, 2, 5), 5, 23);
  MoveFieldData({1, 0, 2}, {2, 0, 2});
  const BattlefieldField& taken = Battlefield[2][0][2];
  EXPECT_EQ(taken.UnitId, 950);
  EXPECT_EQ(taken.Experience, 23);
  EXPECT_EQ(taken.Colour, FieldColour::kGreen);
  const BattlefieldField& left = Battlefield[1][0][2];
  EXPECT_EQ(left.UnitId, 0);
  EXPECT_EQ(left.Owner, FieldOwner::kNobody);
  EXPECT_EQ(left.Colour, FieldColour::kGreen);
  EXPECT_EQ(view_.Count("frame"), 2);
}

TEST_F(BattlefieldWorld, AMovedUnitLeavesColoursAndMarksWithTheFields) {
  EnemyUnit({2, 2, 1}, Row(960, 2, 2, 5), 5, 31);
  Battlefield[2][2][1].Moved = 1;
  MoveUnitToField({2, 2, 1}, {2, 0, 1}, 960);
  EXPECT_EQ(Battlefield[2][0][1].UnitId, 960);
  EXPECT_EQ(Battlefield[2][0][1].Experience, 31);
  EXPECT_EQ(Battlefield[2][0][1].Moved, 0);
  EXPECT_EQ(Battlefield[2][2][1].Moved, 1);
  EXPECT_EQ(Battlefield[2][2][1].Owner, FieldOwner::kNobody);
  ASSERT_EQ(view_.calls.size(), 1u);
  EXPECT_EQ(view_.calls[0].a, 25);
  EXPECT_EQ(view_.calls[0].b, 16);  // the field it leaves shows its background
}

TEST_F(BattlefieldWorld, ARetreatingUnitLeavesTheScreenAndTheFieldAsItWas) {
  EnemyUnit({2, 1, 3}, Row(960, 2, 2, 5), 5);
  const BattlefieldField before = Battlefield[2][1][3];
  MoveUnitToField({2, 1, 3}, kOffBattlefield, 960);
  EXPECT_EQ(Battlefield[2][1][3], before);
  ASSERT_EQ(view_.calls.size(), 1u);
  EXPECT_EQ(view_.calls[0].to, (ScreenPoint{800, 281}));
  EXPECT_EQ(view_.calls[0].a, 40);
}

TEST_F(BattlefieldWorld, SwappedUnitsExchangeEverythingWithFourSlides) {
  PlayerUnit({1, 2, 1}, Row(950, 2, 2, 5), 5, 12);
  PlayerUnit({1, 0, 1}, Row(951, 2, 2, 8), 8, 40);
  Battlefield[1][0][1].Moved = 1;
  SwapFieldUnits({1, 2, 1}, {1, 0, 1});
  EXPECT_EQ(Battlefield[1][2][1].UnitId, 951);
  EXPECT_EQ(Battlefield[1][2][1].Experience, 40);
  EXPECT_EQ(Battlefield[1][2][1].Moved, 1);
  EXPECT_EQ(Battlefield[1][0][1].UnitId, 950);
  EXPECT_EQ(Battlefield[1][0][1].Strength, 5);
  ASSERT_EQ(view_.Count("move"), 4);
  EXPECT_EQ(view_.calls[0].to, (ScreenPoint{278 - 74, 31}));   // beside b, on a's side
  EXPECT_EQ(view_.calls[1].to, (ScreenPoint{278, 31 + 104}));  // b steps down one card height
}

TEST_F(BattlefieldWorld, AUnitWonOverJoinsTheCompanyWithItsFieldValues) {
  EnemyUnit({2, 0, 2}, Row(960, 2, 2, 9), 6, 47);
  ConvertUnit(1, {2, 0, 2});
  const BattlefieldField& field = Battlefield[2][0][2];
  ASSERT_GE(field.Slot, 1);
  const OwnedItem& item = MoPR[field.Slot];
  EXPECT_EQ(item.CatalogueId, 960);
  EXPECT_EQ(item.Strength[2], 6);
  EXPECT_EQ(item.Experience, 47);
  EXPECT_EQ(item.Level, 4);
  EXPECT_EQ(item.Location, 0);  // with the player
  EXPECT_EQ(field.Owner, FieldOwner::kPlayer);
  EXPECT_EQ(field.Colour, FieldColour::kGreen);
}

TEST_F(BattlefieldWorld, AUnitWonOverWhileDefendingAnObjectStaysInTheContestsCountry) {
  BattleSetup.DefendsObject = 1;
  EnemyUnit({2, 0, 2}, Row(960, 2, 2, 9), 6);
  ConvertUnit(1, {2, 0, 2});
  EXPECT_EQ(MoPR[Battlefield[2][0][2].Slot].Location, kContestCountry);
}

TEST_F(BattlefieldWorld, WithEverySlotTakenATakeoverChangesNothing) {
  const std::uint16_t filler = Row(951, 2, 2, 1);
  for (int slot = 1; slot <= MoPRCapacity; ++slot) MoPR[slot].CatalogueId = filler;
  EnemyUnit({2, 0, 2}, Row(960, 2, 2, 9), 6);
  const BattlefieldField before = Battlefield[2][0][2];
  const OwnedItem character = MoPR[0];
  ConvertUnit(1, {2, 0, 2});
  EXPECT_EQ(Battlefield[2][0][2], before);
  EXPECT_EQ(MoPR[0], character);
}

TEST_F(BattlefieldWorld, APlayersUnitWonOverByTheEnemyLeavesTheCompany) {
  const std::uint8_t slot = PlayerUnit({1, 0, 2}, Row(950, 2, 2, 5), 5);
  ConvertUnit(2, {1, 0, 2});
  EXPECT_EQ(MoPR[slot].CatalogueId, 0);
  EXPECT_EQ(Battlefield[1][0][2].Owner, FieldOwner::kEnemy);
  EXPECT_EQ(Battlefield[1][0][2].Slot, 0);
  EXPECT_EQ(Battlefield[1][0][2].Colour, FieldColour::kRed);
}

}  // namespace
}  // namespace vantor::testing
