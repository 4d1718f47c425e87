/*
 * Rolls competitor attacks many times over and checks how often they come and what contest they
 * set up. Each test gives a city its brand, objects or groups, calls a roll or pick function and
 * reads the result from the shared BattleSetup record. Frequencies are checked against a window,
 * because the rolls are random, while codes and slots are checked exactly. Cases in one loop share
 * one world, so each must allow for what the last one left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "combat/setup/combat_codes.h"
#include "combat/setup/combat_setup.h"
#include "contest_world.h"
#include "core/content/world_tables.h"
#include "core/rules/economy.h"

namespace vantor {
namespace {

using testing::kJapan;
using testing::kMexico;
using testing::kPakistan;

class CompetitionAttacksTest : public testing::ContestWorld {
 protected:
  // How many of `rounds` tries of the roll set up a contest.
  template <typename Roll>
  static int Attacks(Roll roll, int rounds) {
    int attacks = 0;
    for (int round = 0; round < rounds; ++round) attacks += roll() ? 1 : 0;
    return attacks;
  }

  // The read-back shows that nothing but the base points feeds the city's brand. A failed ASSERT
  // leaves only this helper; the calling test goes on.
  static void SetBrand(std::uint8_t country, std::int8_t points) {
    zm[country].BaseBrandPoints = points;
    ASSERT_EQ(FF_BRAND_IN_COUNTRY(country), points);
  }
};

TEST_F(CompetitionAttacksTest, EntryAttacksFollowTheBrandBands) {
  struct Case {
    std::int8_t brand;
    std::uint8_t difficulty;
    int lowest, highest;  // attacks in 1000 arrivals in Tokyo (economy 5)
  };
  // The brands stand on both edges of each band, such as 20 and 21. The windows are centred on the
  // expected count: r 1..84 gives about 840 attacks in 1000, the middle of 780..900.
  const Case cases[] = {
      {0, 0, 1000, 1000}, {20, 0, 1000, 1000},  // k = 235
      {21, 0, 780, 900},  {40, 0, 780, 900},    // k = 85: r 1..84
      {41, 0, 290, 390},  {60, 0, 290, 390},    // k = 35
      {61, 0, 0, 0},      {100, 0, 0, 0},       // no chance at all
      {61, 1, 60, 120},                         // r < 10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.brand) + " % at difficulty " + std::to_string(c.difficulty));
    SetBrand(kJapan, c.brand);
    GameStatus.Difficulty = c.difficulty;
    const int attacks = Attacks([] { return RollEntryAttack(kJapan); }, 1000);
    EXPECT_GE(attacks, c.lowest);
    EXPECT_LE(attacks, c.highest);
  }
}

TEST_F(CompetitionAttacksTest, AnEntryAttackIsOfBrandOrBusiness) {
  SetBrand(kPakistan, 0);  // k = 55
  std::set<int> codes;
  for (int round = 0; round < 200; ++round) {
    // A hit stays in the record, so without this reset a failed roll would be checked against the
    // code of an earlier round.
    BattleSetup = DefaultRecords::kBattleSetup;
    if (!RollEntryAttack(kPakistan)) {
      EXPECT_EQ(BattleSetup.CombatCode, 0);
      continue;
    }
    codes.insert(BattleSetup.CombatCode);
    EXPECT_EQ(BattleSetup.CombatCountry, kPakistan);
    EXPECT_EQ(BattleSetup.EnemyFirst, 1);
  }
  EXPECT_EQ(codes, (std::set<int>{42, 51}));
}

TEST_F(CompetitionAttacksTest, ObjectAttackChances) {
  struct Case {
    std::uint8_t country;
    std::int8_t brand;
    int lowest, highest;  // attacks in 2000 nights
  };
  // The two addends make a percentage: 60 + 13 is 73 %, about 1460 attacks in 2000 nights. Brands
  // 19 and 20, 59 and 60, 79 and 80 are the band edges, and from 80 on no attack comes.
  const Case cases[] = {
      {kJapan, 0, 1360, 1560},     // 60 + 13
      {kJapan, 19, 1360, 1560},    // 60 + 13
      {kPakistan, 20, 820, 1020},  // 40 + 5
      {kMexico, 59, 460, 660},     // 20 + 9
      {kJapan, 60, 150, 250},      // 5 + 5
      {kJapan, 79, 150, 250},     {kJapan, 80, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.country) + " at " + std::to_string(c.brand) + " %");
    // Japan and its object recur in several rows; without this guard each of them would add
    // another factory.
    if (zm[c.country].BaseSlots[1] == 0) OwnObject(c.country, 7);
    SetBrand(c.country, c.brand);
    const int attacks = Attacks([&] { return RollObjectAttack(c.country); }, 2000);
    EXPECT_GE(attacks, c.lowest);
    EXPECT_LE(attacks, c.highest);
  }
}

TEST_F(CompetitionAttacksTest, AnObjectAttackIsOfTheObjectsKind) {
  struct Case {
    std::uint8_t kind;
    std::uint16_t code;
    std::uint8_t combatKind;
  };
  for (const Case& c : {Case{6, 341, 4}, Case{7, 352, 5}, Case{8, 353, 5}}) {
    SCOPED_TRACE(c.code);
    ClearCountryState();
    const std::uint8_t slot = OwnObject(kJapan, c.kind);
    MoPR[slot].Strength[4] = 0;
    SetBrand(kJapan, 0);
    // Ends quickly because brand 0 has the highest chance. With a brand of 80 or without an object
    // the roll never succeeds and the loop would not end.
    while (!RollObjectAttack(kJapan)) {
    }
    EXPECT_EQ(BattleSetup.CombatCode, c.code);
    EXPECT_EQ(BattleSetup.CombatKind, c.combatKind);
    EXPECT_EQ(BattleSetup.AttackedSlot, slot);
    EXPECT_EQ(BattleSetup.DefendsObject, 1);
  }
}

TEST_F(CompetitionAttacksTest, NoObjectNoAttack) {
  SetBrand(kJapan, 0);
  EXPECT_EQ(Attacks([] { return RollObjectAttack(kJapan); }, 200), 0);
  EXPECT_EQ(BattleSetup.CombatCode, 0);
}

TEST_F(CompetitionAttacksTest, PickAttackedObjectChoosesAmongTheCountrysObjects) {
  // Group 0 puts no condition on the kind. The result 0 means no object, as slot 0 holds the
  // player's character.
  EXPECT_EQ(PickAttackedObject(kMexico, 0), 0);
  EXPECT_EQ(PickAttackedObject(200, 0), 0) << "no country";

  const std::uint8_t brandObject = OwnObject(kMexico, 6);
  EXPECT_EQ(PickAttackedObject(kMexico, 0), brandObject);
  const std::uint8_t factory = OwnObject(kMexico, 7);
  const std::uint8_t store = OwnObject(kMexico, 8);

  const auto picks = [](std::uint8_t group) {
    std::set<std::uint16_t> seen;
    for (int round = 0; round < 200; ++round) seen.insert(PickAttackedObject(kMexico, group));
    return seen;
  };
  EXPECT_EQ(picks(0), (std::set<std::uint16_t>{brandObject, factory, store}));

  Group(1, 4, kMexico, 1);
  EXPECT_EQ(picks(1), (std::set<std::uint16_t>{brandObject})) << "a brand group wants brand objects";
  Group(2, 5, kMexico, 1);
  EXPECT_EQ(picks(2), (std::set<std::uint16_t>{factory, store})) << "a business group wants the others";
  Group(3, 2, kMexico, 1);
  EXPECT_EQ(picks(3), (std::set<std::uint16_t>{0})) << "a fashion group wants none";
  EXPECT_EQ(picks(21), (std::set<std::uint16_t>{0})) << "no group row";
}

TEST_F(CompetitionAttacksTest, StartGroupCombatFightsTheFirstGroupInTheCity) {
  EXPECT_FALSE(StartGroupCombat(kMexico));
  Group(4, 5, kJapan, 1);
  EXPECT_FALSE(StartGroupCombat(kMexico));
  // Row 9 must win although it is not aggressive: row 4 is in another city, row 6 comes earlier
  // but has no leader, and row 12 comes later. Its kind 2 gives code 221.
  Group(9, 2, kMexico, 0);
  Group(12, 4, kMexico, 1);
  Groups[6] = Group(6, 5, kMexico, 1);
  Groups[6].Leader = 0;  // an empty row in the city
  EXPECT_TRUE(StartGroupCombat(kMexico));
  EXPECT_EQ(BattleSetup.GroupIndex, 9);
  EXPECT_EQ(BattleSetup.CombatCode, 221);
  EXPECT_EQ(BattleSetup.CombatCountry, kMexico);
}

}  // namespace
}  // namespace vantor
