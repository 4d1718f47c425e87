/*
 * Checks how a contest is put together before it is fought. SetUpCombat takes a request code, a
 * country and, where needed, a group row or an owned slot; it fills the global BattleSetup and
 * returns the contest's kind, or returns 0 and leaves the default record. Enemy levels, armies and
 * some opponents are drawn at random, so many tests repeat the set-up and compare ranges or the
 * whole set of values seen. Others call the steps on their own; BuildEnemyStacks then needs the
 * country and level written into BattleSetup first.
 */
#include "combat/setup/combat_setup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "combat/setup/army_templates.h"
#include "combat/setup/combat_codes.h"
#include "contest_world.h"
#include "core/state/mission_record.h"
#include "support/message_recorder.h"

namespace vantor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::kJapan;
using testing::kMexico;
using testing::kPakistan;

class CombatSetupTest : public testing::ContestWorld {
 protected:
  // The enemy's units in stack order as catalogue kind x 10 + sub-kind.
  static std::vector<int> ArmyTypes() {
    std::vector<int> types;
    for (const EnemyStackEntry& entry : BattleSetup.EnemyStack)
      for (int j = 1; j <= entry.Count; ++j) {
        // Ids are counted from 1 up to Count. Sub-kind 7 of kind 2 becomes 27; the number is
        // unambiguous as long as the sub-kind stays below 10.
        const CatalogueEntry& row = RO[entry.Ids[j]];
        types.push_back(row.CatalogueKind * 10 + row.SubKind);
      }
    return types;
  }

  static int ArmySize() {
    int units = 0;
    for (const EnemyStackEntry& entry : BattleSetup.EnemyStack) units += entry.Count;
    return units;
  }

  // Tells a record left at its defaults from one that was partly filled. The turn is the exception
  // among the numbers: it starts at 1, not 0.
  static void ExpectDefaultSetup() {
    const BattleSetupRecord& setup = BattleSetup;
    EXPECT_EQ(setup.CombatCode, 0);
    EXPECT_EQ(setup.CombatKind, 0);
    EXPECT_EQ(setup.CombatCountry, 0);
    EXPECT_EQ(setup.Turn, 1);
    EXPECT_EQ(setup.EnemyLevel, 0);
    EXPECT_EQ(setup.Stake, 0);
    EXPECT_EQ(ArmySize(), 0);
    for (const CombatSideEntry& side : setup.CombatSide) {
      EXPECT_TRUE(side.FirstLine.empty());
      EXPECT_EQ(side.PictureKind, 0);
      EXPECT_EQ(side.HqStrength, 0);
    }
    EXPECT_TRUE(setup.TitleLine.empty());
  }

  testing::MessageRecorder messages_;
};

// Day 12 in Mexico City (economy 3), Difficulty 0.
struct OwnContestCase {
  std::uint16_t code;
  std::uint8_t kind;
  std::uint8_t enemyFirst;
  std::uint8_t defendsObject;
  std::int32_t stake;
  int lowestLevel, highestLevel;
  // An army may leave types out or repeat them, but may not go back to an earlier one.
  std::vector<int> unitTypes;  // of the army key, in order
  const char* title;
  const char* opponent;
  const char* enemyFirstLine;   // empty: the drawn person's name
  // A null pointer stands for a third case, in which the second line has to be empty.
  const char* enemySecondLine;  // empty: the drawn person's name, when the first is a word
  int enemyHq;                  // -1: the drawn person's strength + the economy term below
  int personKind, personSubKind, personHqTerm;
};

// The level is a base plus or minus one, held between 3 and 9. For the fashion show the base is 6,
// hence 5 to 7; for the object attacks it is 3, and the 2 that could be rolled is raised to 3,
// hence 3 to 4.
const OwnContestCase kOwnContests[] = {
    {21,
     2,
     0,
     0,
     10,
     5,
     7,
     {21, 22, 27, 28},
     "Fashion Combat in Mexico City: Fashion Show",
     "Defender: Jury and Competition",
     "",
     nullptr,
     -1,
     2,
     7,
     0},
    {22,
     2,
     0,
     0,
     32000,
     4,
     6,
     {21, 22, 27, 28},
     "Fashion Combat in Mexico City: Fashion Oscar",
     "Defender: Jury and Competition",
     "Fashion",
     "",
     -1,
     2,
     6,
     3},
    {41,
     4,
     0,
     0,
     20,
     5,
     7,
     {41, 42, 43, 44},
     "Brand Combat in Mexico City: Marketing Campaign",
     "Defender: Competition",
     "Brand",
     "Celebrity",
     7,
     4,
     2,
     0},
    {42,
     4,
     1,
     0,
     0,
     4,
     6,
     {41, 42, 43, 44},
     "Brand Combat in Mexico City: Entry Attack",
     "Attacker: Competition",
     "Brand",
     "Celebrity",
     5,
     4,
     2,
     0},
    {51,
     5,
     1,
     0,
     0,
     3,
     5,
     {52, 53, 54},
     "Business Combat in Mexico City: Entry Attack",
     "Attacker: Competition",
     "Business",
     "Manager",
     5,
     5,
     3,
     0},
    {341,
     4,
     1,
     1,
     0,
     3,
     4,
     {41, 42, 43, 44},
     "Brand Combat in Mexico City: Object Attack",
     "Attacker: Mexico City Competition",
     "Brand",
     "Editor",
     5,
     4,
     3,
     0},
    {352,
     5,
     1,
     1,
     0,
     3,
     4,
     {51, 52, 53, 54},
     "Business Combat in Mexico City: Object Attack",
     "Attacker: Mexico City Competition",
     "Business",
     "Supervisor",
     5,
     5,
     4,
     0},
    {353,
     5,
     1,
     1,
     0,
     3,
     4,
     {51, 52, 53, 54},
     "Business Combat in Mexico City: Object Attack",
     "Attacker: Mexico City Competition",
     "Business",
     "Supervisor",
     5,
     5,
     4,
     0},
};

TEST_F(CombatSetupTest, EveryContestOfThePlayerAndTheCompetition) {
  const std::uint8_t brandObject = OwnObject(kMexico, 6);
  const std::uint8_t factory = OwnObject(kMexico, 7);
  // The two objects get different strengths at different indexes, so a headquarters value of 21 or
  // 22 shows that both the right object and the right kind were read.
  MoPR[brandObject].Strength[4] = 21;
  MoPR[factory].Strength[5] = 22;

  for (const OwnContestCase& c : kOwnContests) {
    SCOPED_TRACE(c.code);
    const std::uint8_t slot = c.defendsObject ? (c.kind == 4 ? brandObject : factory) : 0;
    // One set-up shows one draw only; thirty rounds let the level, the army and the person vary
    // while the same rules are checked.
    for (int round = 0; round < 30; ++round) {
      ASSERT_EQ(SetUpCombat(c.code, kMexico, 0, slot, 0), c.kind);
      const BattleSetupRecord& setup = BattleSetup;
      EXPECT_EQ(setup.CombatCode, c.code);
      EXPECT_EQ(setup.CombatCountry, kMexico);
      EXPECT_EQ(setup.EnemyFirst, c.enemyFirst);
      EXPECT_EQ(setup.DefendsObject, c.defendsObject);
      EXPECT_EQ(setup.AttackedSlot, slot);
      EXPECT_EQ(setup.GroupIndex, 0);
      EXPECT_EQ(setup.Stake, c.stake);
      EXPECT_EQ(setup.Turn, 1);
      EXPECT_EQ(setup.TitleLine, c.title);
      EXPECT_EQ(setup.OpponentLine, c.opponent);

      // As many units as the level, of the key's types in the key's order.
      EXPECT_GE(setup.EnemyLevel, c.lowestLevel);
      EXPECT_LE(setup.EnemyLevel, c.highestLevel);
      EXPECT_EQ(ArmySize(), setup.EnemyLevel);
      const std::vector<int> types = ArmyTypes();
      auto at = c.unitTypes.begin();
      for (int type : types) {
        // The search goes on from the last match and not from the start, so a repeated type is
        // found again on the spot while an earlier one is missed. With 21, 22, 27, 28 the army 21,
        // 21, 27 passes, and 27, 21 runs to the end and fails.
        at = std::find(at, c.unitTypes.end(), type);
        ASSERT_NE(at, c.unitTypes.end()) << "type " << type << " out of order or not of the key";
      }
      for (const EnemyStackEntry& entry : setup.EnemyStack)
        for (int j = 1; j <= entry.Count; ++j) EXPECT_EQ(RO[entry.Ids[j]].CatalogueKind, entry.Kind);

      const CombatSideEntry& player = setup.CombatSide[1];
      EXPECT_EQ(player.PictureKind, 1);
      // When an object is defended, it takes the player's place on side 1 with its own name,
      // picture and strength; otherwise the character in slot 0 stands there.
      if (c.defendsObject) {
        const OwnedItem& object = MoPR[slot];
        EXPECT_EQ(player.FirstLine, KindTable[object.Kind].SubKinds[object.SubKind].Name);
        EXPECT_EQ(player.PictureId, object.CatalogueId);
        EXPECT_EQ(player.HqStrength, c.kind == 4 ? 21 : 22);
      } else {
        EXPECT_EQ(player.FirstLine, "Tester");
        EXPECT_EQ(player.PictureId, testing::kCharacterRow);
        EXPECT_EQ(player.HqStrength, MoPR[0].Strength[c.kind]);
      }

      const CombatSideEntry& enemy = setup.CombatSide[2];
      const CatalogueEntry& person = RO[enemy.PictureId];
      EXPECT_EQ(enemy.PictureKind, 1);
      EXPECT_EQ(person.CatalogueKind, c.personKind);
      EXPECT_EQ(person.SubKind, c.personSubKind);
      EXPECT_EQ(enemy.FirstLine, *c.enemyFirstLine ? c.enemyFirstLine : person.Name.view());
      if (c.enemySecondLine)
        EXPECT_EQ(enemy.SecondLine, *c.enemySecondLine ? c.enemySecondLine : person.Name.view());
      else
        EXPECT_TRUE(enemy.SecondLine.empty());
      // Only the two fashion contests carry -1, which is why strength 2 is read. The 3 - 3 is the
      // economy term, which cancels out in Mexico City, so the Oscar's opponent has the person's
      // strength plus 3.
      const int hq = c.enemyHq >= 0 ? c.enemyHq : person.Strength[2] + 3 - 3 + c.personHqTerm;
      EXPECT_EQ(enemy.HqStrength, hq);
    }
  }
  // Checked once after all the rounds: none of these set-ups may report anything.
  EXPECT_THAT(messages_.messages(), IsEmpty());
}

TEST_F(CombatSetupTest, TheOscarsLevelRisesWhenItIsTheMissionsGoalHere) {
  GameStatus.MissionGoal = MissionGoal::kFashionOscar;
  GameStatus.MissionTarget = kMexico;
  std::set<int> levels;
  for (int round = 0; round < 200; ++round) {
    SetUpCombat(CombatCode::kFashionOscar, kMexico, 0, 0, 0);
    levels.insert(BattleSetup.EnemyLevel);
  }
  // Two above the usual 4 to 6. Comparing whole sets shows that each of the three levels occurs
  // and no other does; 200 rounds make it very unlikely that one is missed by chance.
  EXPECT_EQ(levels, (std::set<int>{6, 7, 8}));

  // The goal alone is not enough. With the target in another city, the usual levels come back.
  GameStatus.MissionTarget = kJapan;
  levels.clear();
  for (int round = 0; round < 200; ++round) {
    SetUpCombat(CombatCode::kFashionOscar, kMexico, 0, 0, 0);
    levels.insert(BattleSetup.EnemyLevel);
  }
  EXPECT_EQ(levels, (std::set<int>{4, 5, 6}));
}

TEST_F(CombatSetupTest, TheOscarsPrizeGrowsWithTheCityAndTheDay) {
  GameStatus.GameClock.Day = 10;
  SetUpCombat(CombatCode::kFashionOscar, 16, 0, 0, 0);  // Rio de Janeiro, economy 4
  EXPECT_EQ(BattleSetup.Stake, 39000);
  // The prize itself is the opponent here, so the second line is the name of its catalogue row.
  EXPECT_EQ(BattleSetup.CombatSide[2].SecondLine, "Oscar");
  EXPECT_EQ(BattleSetup.CombatSide[2].PictureId, 164) << "the first Prize row";
}

TEST_F(CombatSetupTest, ACampaignsHeadquartersRoundsHalvesToEven) {
  SetUpCombat(CombatCode::kBrandCampaign, kJapan, 0, 0, 0);
  // Economy 5 gives 8.5, which is rounded to the even 8 and makes 10. Rounding halves up would
  // give 11, so this is the city that tells the two apart.
  EXPECT_EQ(BattleSetup.CombatSide[2].HqStrength, 10);   // Round(8.5) + 2
  SetUpCombat(CombatCode::kBrandCampaign, 12, 0, 0, 0);  // economy 2
  EXPECT_EQ(BattleSetup.CombatSide[2].HqStrength, 5);    // Round(3.4) + 2
  SetUpCombat(CombatCode::kBrandCampaign, kMexico, 0, 0, 0);
  EXPECT_EQ(BattleSetup.CombatSide[2].HqStrength, 7);  // Round(5.1) + 2
}

TEST_F(CombatSetupTest, LevelsAtTheEdgesOfTheirRange) {
  struct Case {
    std::uint16_t code;
    std::uint8_t country;
    std::uint16_t day;
    std::set<int> levels;
  };
  // Each set is what remains of base - 1 to base + 1 after the cut to 3 and 9. The object attack
  // in Japan has base 9, so 8, 9 and 10 become 8 and 9; a base of 0 or -1 leaves only 3.
  const Case cases[] = {
      {21, kMexico, 0, {3, 4, 5}},  // 0 + 3 + 1
      {42, kPakistan, 0, {3}},      // base 0
      {51, kPakistan, 0, {3}},      // base -1
      {21, kJapan, 40, {9}},       {22, kJapan, 40, {9}}, {41, kJapan, 40, {9}},
      {42, kJapan, 40, {9}},       {51, kJapan, 40, {9}}, {341, kJapan, 40, {8, 9}},  // 5 + 5 - 1
      {21, kJapan, 60000, {9}},                                                       // a base far beyond 8 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " day " + std::to_string(c.day));
    GameStatus.GameClock.Day = c.day;
    std::set<int> levels;
    for (int round = 0; round < 200; ++round) {
      SetUpCombat(c.code, c.country, 0, 0, 0);
      levels.insert(BattleSetup.EnemyLevel);
      // The level is also the number of units, so a level cut at either end must still find an
      // army of that size.
      ASSERT_EQ(ArmySize(), BattleSetup.EnemyLevel);
    }
    EXPECT_EQ(levels, c.levels);
  }
}

TEST_F(CombatSetupTest, RollEnemyLevelStaysWithinThreeToNine) {
  // A base of 10 rolls 9 to 11 and a base of 2 rolls 1 to 3, so both are cut to a single value and
  // need no repetition.
  EXPECT_EQ(RollEnemyLevel(10), 9);
  EXPECT_EQ(RollEnemyLevel(2), 3);
  std::set<int> levels;
  for (int round = 0; round < 300; ++round) levels.insert(RollEnemyLevel(5));
  EXPECT_EQ(levels, (std::set<int>{4, 5, 6}));

  // A Difficulty from a loaded game does not wrap the sum through 8 bits.
  GameStatus.Difficulty = 250;
  EXPECT_EQ(RollEnemyLevel(0), 9);
  // Set back so that the next two calls test the base alone: far below the range gives 3, far
  // above it gives 9.
  GameStatus.Difficulty = 0;
  EXPECT_EQ(RollEnemyLevel(-200), 3);
  EXPECT_EQ(RollEnemyLevel(200), 9);
}

TEST_F(CombatSetupTest, TemplateArmiesHaveTheirLevelsRows) {
  // Each level of each key draws from its own rows only.
  for (std::uint16_t code : {21, 41, 51, 352}) {
    for (int level = 3; level <= 9; ++level) {
      SCOPED_TRACE(std::to_string(code) + " level " + std::to_string(level));
      // `allowed` is read from the template table and `seen` is collected from the draws; the test
      // compares the two at the end.
      std::set<std::array<std::uint8_t, 4>> allowed, seen;
      for (const ArmyTemplate& row : kArmyTemplates)
        if (row.ArmyKey == ArmyKeyOfCode(code) && row.Level == level) allowed.insert(row.Counts);
      for (int round = 0; round < 120; ++round) {
        // The record is reset in each round so that stacks from the round before are not counted
        // again. The level is written straight into it, which bypasses the roll and lets each
        // level be tested by itself.
        BattleSetup = DefaultRecords::kBattleSetup;
        BattleSetup.CombatCountry = kMexico;
        BattleSetup.EnemyLevel = static_cast<std::uint8_t>(level);
        BuildEnemyStacks(code, 0);
        std::array<std::uint8_t, 4> counts{};
        const std::vector<int> types = ArmyTypes();
        // Turns the army back into a template row: the key's types name the four columns, and each
        // unit adds one to the column of its type.
        for (const ArmyKeyTypes& key : kArmyKeyTypes) {
          if (key.ArmyKey != ArmyKeyOfCode(code)) continue;
          for (int type : types)
            for (std::size_t t = 0; t < 4; ++t)
              if (key.UnitTypes[t] == type) ++counts[t];
        }
        seen.insert(counts);
      }
      // Equality works both ways: no army comes from another level's row, and no row of this level
      // is left undrawn.
      EXPECT_EQ(seen, allowed);
    }
  }
}

TEST_F(CombatSetupTest, NoTemplateRowForTheLevelGivesNoArmy) {
  // These lie outside the levels 3 to 9 that the templates cover. The result is an empty army, not
  // one borrowed from the nearest level.
  for (std::uint8_t level : {0, 2, 10}) {
    BattleSetup = DefaultRecords::kBattleSetup;
    BattleSetup.CombatCountry = kMexico;
    BattleSetup.EnemyLevel = level;
    BuildEnemyStacks(CombatCode::kFashionShow, 2);
    // The braces turn the level into an int, since a std::uint8_t would be printed as a character.
    EXPECT_EQ(ArmySize(), 0) << int{level};
  }
}

TEST_F(CombatSetupTest, CodesWithoutAContestLeaveTheDefaultRecord) {
  // 121 and 221 are codes that a group fight stores in the record. As requests they are refused
  // like unknown numbers.
  for (std::uint16_t code : {0, 20, 23, 31, 43, 121, 221, 1000, 1003}) {
    SCOPED_TRACE(code);
    // A value is planted first, so finding 0 afterwards shows that the record was reset even
    // though nothing was set up.
    BattleSetup.CombatCode = 99;
    EXPECT_EQ(SetUpCombat(code, kMexico, 0, 0, 0), 0);
    ExpectDefaultSetup();
  }
}

TEST_F(CombatSetupTest, ACountryOfZeroIsReportedBeforeAndAfter) {
  // A country of 0 is reported but does not stop the set-up: the kind is still returned, and the
  // message comes once at the start and once at the end.
  EXPECT_EQ(SetUpCombat(CombatCode::kFashionShow, 0, 0, 0, 0), 2);
  EXPECT_THAT(messages_.messages(),
              ElementsAre("0 for Dep. Country in C3 Gen.Att. start", "0 for Dep. Country in C3 Gen.Att."));
}

struct GroupCase {
  std::uint16_t request;
  std::uint8_t kind;
  std::uint8_t aggressive;
  // The request is stored as another code: 200 + 10 * kind + 1 for a meeting and 100 + 10 * kind +
  // 1 at an object. So 1001 with kind 4 becomes 241, and 1002 with kind 5 becomes 151.
  std::uint16_t stored;
  const char* title;
  const char* opponent;
};

const GroupCase kGroupCases[] = {
    {1001, 2, 1, 221, "Fashion Combat in Tokyo: Entry Attack", "Attacker: "},
    {1001, 4, 0, 241, "Brand Combat in Tokyo: Entry Attack", "Defender: "},
    {1001, 5, 1, 251, "Business Combat in Tokyo: Entry Attack", "Attacker: "},
    {1002, 2, 0, 121, "Fashion Combat: Enemy group arrived in Mexico City", "Defender: "},
    {1002, 4, 1, 141, "Brand Combat: Enemy group arrived in Mexico City", "Attacker: "},
    {1002, 5, 0, 151, "Business Combat: Enemy group arrived in Mexico City", "Defender: "},
};

TEST_F(CombatSetupTest, GroupFightsUseTheGroupsOwnArmyAndLeader) {
  const std::uint8_t factory = OwnObject(kMexico, 7);
  // Three different values, one for each contest kind, so that reading the wrong index would show
  // in the headquarters strength.
  MoPR[factory].Strength[2] = 7;
  MoPR[factory].Strength[4] = 8;
  MoPR[factory].Strength[5] = 9;
  const CatalogueEntry& leader = RO[testing::kWithdrawnDirector];

  for (const GroupCase& c : kGroupCases) {
    SCOPED_TRACE(c.stored);
    CompetitorGroup& group = Group(7, c.kind, kJapan, c.aggressive);
    // Stack 2 is left empty on purpose, to see how the gap is carried over into the setup. Ids are
    // set one at a time because they start at index 1.
    group.Stacks[3] = {3, 5, 1, 0, {}};
    group.Stacks[3].Ids[1] = 42;
    group.Stacks[3].Ids[2] = 43;
    group.Stacks[3].Ids[3] = 44;
    const bool meets = c.request == 1001;
    const std::uint8_t slot = meets ? 0 : factory;

    // The group was placed in Japan, yet a fight at the factory takes place in Mexico: the country
    // comes from the argument and not from the group's row.
    EXPECT_EQ(SetUpCombat(c.request, meets ? kJapan : kMexico, 7, slot, 0), c.kind);
    const BattleSetupRecord& setup = BattleSetup;
    EXPECT_EQ(setup.CombatCode, c.stored);
    EXPECT_EQ(setup.CombatCountry, meets ? kJapan : kMexico);
    EXPECT_EQ(setup.GroupIndex, 7);
    EXPECT_EQ(setup.EnemyFirst, c.aggressive);
    EXPECT_EQ(setup.DefendsObject, meets ? 0 : 1);
    EXPECT_EQ(setup.AttackedSlot, slot);
    // No level is rolled for a group, because it brings its own units instead of an army drawn
    // from the templates.
    EXPECT_EQ(setup.EnemyLevel, 0);
    // Only a brand fight against a group has money at stake, one of the five amounts drawn at
    // random.
    if (c.kind == 4) {
      EXPECT_THAT((std::set<int>{2000, 4000, 6000, 8000, 10000}), ::testing::Contains(setup.Stake));
    } else {
      EXPECT_EQ(setup.Stake, 0);
    }
    EXPECT_EQ(setup.TitleLine, c.title);
    EXPECT_EQ(setup.OpponentLine, std::string(c.opponent) + leader.Name.str() + " Group");

    // Stacks 1 and 3 in order; the empty stack 2 is skipped.
    EXPECT_EQ(setup.EnemyStack[1].Kind, 5);
    EXPECT_EQ(setup.EnemyStack[1].Count, 2);
    EXPECT_EQ(setup.EnemyStack[1].Ids[1], 55);
    EXPECT_EQ(setup.EnemyStack[1].Ids[2], 56);
    // The group's third stack has moved up to entry 2, so the filled entries follow each other
    // without a gap.
    EXPECT_EQ(setup.EnemyStack[2].Count, 3);
    EXPECT_EQ(setup.EnemyStack[2].Ids[3], 44);
    EXPECT_EQ(setup.EnemyStack[3].Count, 0);

    const CombatSideEntry& enemy = setup.CombatSide[2];
    EXPECT_EQ(enemy.FirstLine, leader.Name);
    EXPECT_TRUE(enemy.SecondLine.empty());
    EXPECT_EQ(enemy.PictureId, testing::kWithdrawnDirector);
    EXPECT_EQ(enemy.HqStrength, leader.Strength[c.kind]);

    const CombatSideEntry& player = setup.CombatSide[1];
    if (meets) {
      EXPECT_EQ(player.FirstLine, "Tester");
      EXPECT_EQ(player.HqStrength, MoPR[0].Strength[c.kind]);
    } else {
      EXPECT_EQ(player.FirstLine, "S. Factory");
      EXPECT_EQ(player.HqStrength, MoPR[factory].Strength[c.kind]);
    }
  }
}

TEST_F(CombatSetupTest, AGroupStackTakesAtMostItsThreeIds) {
  CompetitorGroup& group = Group(2, 5, kMexico, 1);
  // The count claims more units than a stack has ids. It is changed before the stack is copied, so
  // all three stacks carry the 9, and the army must still be 3 * 3 = 9 units and not 27.
  group.Stacks[1].Count = 9;
  group.Stacks[2] = group.Stacks[1];
  group.Stacks[3] = group.Stacks[1];
  SetUpCombat(CombatCode::kGroupMeetsPlayer, kMexico, 2, 0, 0);
  EXPECT_EQ(ArmySize(), 9);
  for (int entry = 1; entry <= 3; ++entry) EXPECT_EQ(BattleSetup.EnemyStack[entry].Count, 3);
}

TEST_F(CombatSetupTest, ARowWithoutAGroupAbleToFightSetsUpNothing) {
  EXPECT_EQ(SetUpCombat(CombatCode::kGroupMeetsPlayer, kMexico, 3, 0, 0), 0) << "no leader";
  ExpectDefaultSetup();
  // This time the row has a leader, so the refusal comes from the kind: 3 is not one of the
  // contest kinds 2, 4 and 5.
  Group(3, 3, kMexico, 1);
  EXPECT_EQ(SetUpCombat(CombatCode::kGroupMeetsPlayer, kMexico, 3, 0, 0), 0) << "no strength kind of a contest";
  ExpectDefaultSetup();
  // Row numbers on which no group can stand have to be refused as well, with the record left at
  // its defaults.
  for (std::uint8_t row : {0, 21, 255}) {
    EXPECT_EQ(SetUpCombat(CombatCode::kGroupAtObject, kMexico, row, 1, 0), 0) << int{row};
    ExpectDefaultSetup();
  }
}

TEST_F(CombatSetupTest, CombatRewardIsOneOfFiveAmounts) {
  std::set<std::int32_t> rewards;
  for (int round = 0; round < 200; ++round) rewards.insert(CombatReward(241, kMexico));
  // The set has to match exactly, so a sixth amount would fail the test just as much as one of the
  // five that never turned up.
  EXPECT_EQ(rewards, (std::set<std::int32_t>{2000, 4000, 6000, 8000, 10000}));
}

TEST_F(CombatSetupTest, TextsAreCutToTheirFields) {
  RO[testing::kWithdrawnDirector].Name = "A Leader With A Long Name";
  Group(1, 5, kMexico, 1);
  SetUpCombat(CombatCode::kGroupMeetsPlayer, kMexico, 1, 0, 0);
  // The name has 25 characters and the side's line keeps the first 20.
  EXPECT_EQ(BattleSetup.CombatSide[2].FirstLine, "A Leader With A Long");
  // The opponent line is longer and is built from the full name in the catalogue, not from the
  // shortened line above.
  EXPECT_EQ(BattleSetup.OpponentLine, "Attacker: A Leader With A Long Name Group");
}

}  // namespace
}  // namespace vantor
