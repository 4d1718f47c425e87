// Who adds to a company object, and where their strengths are written.

#include "operations/items/staff_bonus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/contest_world.h"
#include "core/rules/economy.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::kJapan;
using testing::kMexico;

// Places people by writing straight into MoPR slots, so a test decides who is where without hiring
// anyone.
class StaffBonusTest : public testing::ContestWorld {
 protected:
  // One strength fills the whole Strength table, so the number expected back doesn't depend on
  // which entry is read. Any kind besides 4 and 2 takes catalogue row 41, as the kind 5 people
  // below do.
  static void Person(int slot, std::uint8_t kind, std::uint8_t country, std::uint16_t strength) {
    OwnedItem& person = MoPR[slot];
    person.CatalogueId = kind == 4 ? 181 : (kind == 2 ? 113 : 41);
    person.Kind = kind;
    person.Location = country;
    person.Strength.Fill(strength);
  }
};

TEST_F(StaffBonusTest, ThePeopleOfTheObjectsStrengthKindInTheCountry) {
  const std::uint8_t agency = OwnObject(kMexico, 6);
  const std::uint8_t factory = OwnObject(kMexico, 7);
  const std::uint8_t butique = OwnObject(kMexico, 8);
  // Slot 30 is filled before 20 and 24, yet the factory's staff is expected as 24, then 30: the
  // order of hiring plays no part.
  Person(30, 5, kMexico, 7);
  Person(20, 4, kMexico, 12);
  Person(21, 2, kMexico, 50);  // fashion people serve no object
  Person(22, 4, kJapan, 40);   // elsewhere
  Person(23, 5, 0, 40);        // in the escort
  Person(24, 5, kMexico, 9);

  EXPECT_THAT(ObjectStaff(kMexico, agency), ElementsAre(StaffMember{20, 12}));
  EXPECT_THAT(ObjectStaff(kMexico, factory), ElementsAre(StaffMember{24, 9}, StaffMember{30, 7}));
  // Both objects are served by kind 5, so the same two people count for each in full; nobody is
  // assigned to a single object. Their 9 + 7 give the bonus of 16 below.
  EXPECT_EQ(ObjectStaff(kMexico, butique), ObjectStaff(kMexico, factory));
  // The country asked for counts, not the object's own.
  EXPECT_THAT(ObjectStaff(kJapan, agency), ElementsAre(StaffMember{22, 40}));
  // The bonus the rules add is the sum of the members shown.
  EXPECT_EQ(FF_CITY_BONUS(kMexico, factory)[0], 16);

  // Slots 20 and 21 hold people in this very country, so an occupied slot is not enough: the
  // number has to be that of a company object.
  for (const std::uint16_t notAnObject : {0, 20, 21, 100, 240, 250}) {
    EXPECT_THAT(ObjectStaff(kMexico, notAnObject), IsEmpty()) << notAnObject;
  }
}

TEST_F(StaffBonusTest, TextJoinsTheStrengthsUpToThirtyCharacters) {
  struct Case {
    std::vector<StaffMember> staff;
    std::string text;
  };
  // Ten times "+100" would take 40 characters. Seven of them use 28, and the last two places hold
  // "+1": the cut counts characters, not members, and may split a number.
  const std::vector<StaffMember> tenOfAHundred(10, StaffMember{1, 100});
  const Case cases[] = {
      {{}, ""},
      {{{3, 12}}, "+12"},
      {{{3, 12}, {4, 7}, {9, 0}}, "+12+7+0"},
      {tenOfAHundred, "+100+100+100+100+100+100+100+1"},
  };
  for (const Case& c : cases) EXPECT_EQ(StaffBonusText(c.staff), c.text);
}

TEST_F(StaffBonusTest, PlacesOfPortraitsAndTexts) {
  struct Case {
    int i;
    bool layout;
    StaffBonusPlace place;
  };
  // The first pair places the portrait, the second its text. Each further member moves both 16
  // pixels right: i = 2 gives 318 + 32 = 350. Without the layout flag the portrait lies 11 below
  // the given y and the text on it; with the flag the portrait is on y and the text 10 below.
  const Case cases[] = {
      {0, false, {318, 113, 317, 102}},
      {2, false, {350, 113, 349, 102}},
      {0, true, {318, 102, 317, 112}},
      {1, true, {334, 102, 333, 112}},
  };
  for (const Case& c : cases) EXPECT_EQ(StaffPortraitPlace(318, 102, c.i, c.layout), c.place) << c.i << c.layout;
  EXPECT_EQ(StaffTextPlace(70, 167, false), (StaffBonusPlace{0, 0, 69, 167}));
  EXPECT_EQ(StaffTextPlace(70, 167, true), (StaffBonusPlace{0, 0, 69, 177}));
}

}  // namespace
}  // namespace vantor
