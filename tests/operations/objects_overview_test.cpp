// The company objects overview's listing: which objects it lists and in
// what order, its pages of seventeen, the page buttons, what each row shows
// and the tutorial timer.

#include "operations/items/objects_overview.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/contest_world.h"
#include "core/rules/economy.h"
#include "core/rules/money.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

using ::testing::ElementsAre;
using testing::kJapan;
using testing::kMexico;

class ObjectsOverviewTest : public testing::ContestWorld {
 protected:
  void SetUp() override {
    ContestWorld::SetUp();
    for (Country& country : zm) country.BaseSlots.Fill(0);
  }

  static std::uint16_t RowOfKind(std::uint8_t kind) {
    for (std::uint16_t id = 1; id <= CatalogueTable::kLast; ++id)
      if (RO[id].id != 0 && RO[id].CatalogueKind == kind) return id;
    return 0;
  }
  // An owned company object of that kind in MoPR `slot`, standing in the
  // country's base slot `place` (0: in none).
  static void Own(std::uint16_t slot, std::uint8_t country, int place, std::uint8_t kind, std::uint16_t strength = 5) {
    OwnedItem& item = MoPR[slot];
    item.CatalogueId = RowOfKind(kind);
    item.Kind = kind;
    item.SubKind = RO[item.CatalogueId].SubKind;
    item.Location = country;
    item.Strength.Fill(0);
    item.Strength[FF_STRENGTH_KIND(kind)] = strength;
    if (place != 0) zm[country].BaseSlots[place] = static_cast<std::uint8_t>(slot);
  }
  static void Person(std::uint16_t slot, std::uint8_t kind, std::uint8_t country, std::uint16_t strength) {
    OwnedItem& person = MoPR[slot];
    person.CatalogueId = RowOfKind(kind);
    person.Kind = kind;
    person.Location = country;
    person.Strength.Fill(strength);
  }
  // n objects three to a country from country 1 on, in MoPR slots 1..n.
  static void OwnInBaseSlots(int n) {
    for (int k = 0; k < n; ++k)
      Own(static_cast<std::uint16_t>(1 + k), static_cast<std::uint8_t>(1 + k / 3), 1 + k % 3, 6);
  }
};

TEST_F(ObjectsOverviewTest, PagesAreCountedFromTheObjectsListedNotFromAllOwned) {
  struct Case {
    int listed;
    std::uint8_t last;
  };
  const Case cases[] = {{0, 0}, {1, 0}, {17, 0}, {18, 1}, {34, 1}, {35, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listed);
    for (OwnedItem& item : MoPR) item = {};
    for (Country& country : zm) country.BaseSlots.Fill(0);
    OwnInBaseSlots(c.listed);
    // Owned but with every base slot of their country taken: in no slot, not listed.
    for (int k = 0; k < 5; ++k) Own(static_cast<std::uint16_t>(200 + k), kJapan, 0, 7);
    const std::vector<OverviewObject> listed = OverviewObjects();
    EXPECT_EQ(listed.size(), static_cast<std::size_t>(c.listed));
    EXPECT_EQ(OverviewLastPage(listed.size()), c.last);
    EXPECT_EQ(OverviewButtonsOn(0, c.last).Shown, c.last > 0);
  }
  for (OwnedItem& item : MoPR) item = {};
  OwnInBaseSlots(35);
  EXPECT_THAT(OverviewPage(2), ElementsAre(::testing::Field(&OverviewRow::Slot, 35)))
      << "the third page holds object 35 alone";
  EXPECT_EQ(OverviewPage(1).size(), 17u);
  EXPECT_TRUE(OverviewPage(3).empty());
}

TEST_F(ObjectsOverviewTest, ListedByCountryThenBaseSlotSkippingWhatIsNoObject) {
  Own(9, kJapan, 1, 8);
  Own(4, kJapan, 3, 6);
  Own(30, kMexico, 2, 7);
  Person(31, 4, kMexico, 3);
  zm[kMexico].BaseSlots[1] = 31;  // a person in a base slot (a damaged game) is no object
  zm[kMexico].BaseSlots[3] = 50;  // a slot that holds nothing
  zm[kJapan].BaseSlots[2] = 0;
  EXPECT_THAT(OverviewObjects(),
              ElementsAre(OverviewObject{kMexico, 30}, OverviewObject{kJapan, 9}, OverviewObject{kJapan, 4}));
}

TEST_F(ObjectsOverviewTest, PageButtonsAndTurns) {
  struct Case {
    std::uint8_t page;
    std::uint8_t last;
    OverviewButtons buttons;
    std::uint8_t next;
    std::uint8_t previous;
  };
  const Case cases[] = {
      {0, 0, {false, false, false}, 0, 0},  // one page: both hidden and off
      {0, 1, {true, false, true}, 1, 0},   {1, 1, {true, true, false}, 1, 0}, {0, 2, {true, false, true}, 1, 0},
      {1, 2, {true, true, true}, 2, 0},    {2, 2, {true, true, false}, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + " of " + std::to_string(c.last));
    EXPECT_EQ(OverviewButtonsOn(c.page, c.last), c.buttons);
    EXPECT_EQ(OverviewNextPage(c.page, c.last), c.next);
    EXPECT_EQ(OverviewPreviousPage(c.page), c.previous);
  }
}

TEST_F(ObjectsOverviewTest, TheCountryLineStandsOnTheFirstRowOfItsCountryOnEachPage) {
  // Countries 1..5 hold three objects each, country 6 holds objects 16..18:
  // its first two on page 0, its third alone on page 1.
  OwnInBaseSlots(18);
  const std::vector<OverviewRow> first = OverviewPage(0);
  ASSERT_EQ(first.size(), 17u);
  for (int r = 0; r < 17; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(first[r].y, 30 + 28 * (r + 1));
    EXPECT_EQ(first[r].CountryLine, r % 3 == 0);
    EXPECT_EQ(first[r].Capital.empty(), r % 3 != 0);
  }
  const std::vector<OverviewRow> second = OverviewPage(1);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].Country, 6);
  EXPECT_EQ(second[0].y, 58);
  EXPECT_TRUE(second[0].CountryLine) << "a country split over two pages is named again";
  EXPECT_EQ(second[0].Capital, zm[6].Capital.str());
  EXPECT_EQ(second[0].FlagIndex, zm[6].FlagIndex - 1);
}

TEST_F(ObjectsOverviewTest, EachKindShowsItsFigureWithTheStaffBonus) {
  zm[kMexico].BaseBrandPoints = 7;
  zm[kJapan].BaseBrandPoints = -7;  // signed; no store there asks for its brand
  Own(10, kMexico, 1, 6, 20);
  Own(11, kMexico, 2, 7, 30);
  Own(12, kMexico, 3, 8, 40);
  Own(13, kJapan, 1, 7, 25);  // no one works for it
  Person(20, 4, kMexico, 4);  // adds to the brand object
  Person(21, 5, kMexico, 3);  // adds to the factory and the store
  Person(22, 5, kMexico, 2);

  const std::vector<OverviewRow> rows = OverviewPage(0);
  ASSERT_EQ(rows.size(), 4u);
  struct Expected {
    std::string caption;
    std::string value;
    Colour colour;
    std::string strength;
  };
  const Expected expected[] = {
      {"Branding:", "+24", colours::kLime, "20"},
      {"Production", "35", Rgb(0, 128, 255), "30"},
      {"Profit:", FF_FORMAT_MONEY(FF_STORE_DAY(12).Profit).str(), colours::kAqua, "40"},
      {"Production", "25", Rgb(0, 128, 255), "25"},
  };
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(rows[r].Caption, expected[r].caption);
    EXPECT_EQ(rows[r].Value, expected[r].value);
    EXPECT_EQ(rows[r].ValueColour, expected[r].colour);
    EXPECT_EQ(rows[r].Strength, expected[r].strength);
    EXPECT_EQ(rows[r].KindName, KindTable[MoPR[rows[r].Slot].Kind].Name.str());
    EXPECT_EQ(rows[r].Name, RO[MoPR[rows[r].Slot].CatalogueId].Name.str());
  }
  EXPECT_EQ(FF_STORE_DAY(12).Profit, (40 + 5) * 100);
  EXPECT_EQ(rows[0].BrandPoints, "7%");
  EXPECT_EQ(rows[3].BrandPoints, "-7%");
}

TEST_F(ObjectsOverviewTest, AStoreShowsTheBadgesOfItsDoubledProfit) {
  Own(12, kMexico, 1, 8, 10);
  Own(13, kMexico, 2, 7, 10);
  struct Case {
    std::int8_t mexico;  // base brand points of the store's country
    std::int8_t others;  // of the rest of its continent
    bool fullContinent;
    bool bestBrand;
  };
  const Case cases[] = {
      {0, 0, false, false},
      {80, 0, false, true},
      {60, 60, true, false},
      {80, 60, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mexico) + "/" + std::to_string(c.others));
    for (Country& country : zm)
      if (country.Continent == zm[kMexico].Continent) country.BaseBrandPoints = c.others;
    zm[kMexico].BaseBrandPoints = c.mexico;
    const std::vector<OverviewRow> rows = OverviewPage(0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].FullContinent, c.fullContinent);
    EXPECT_EQ(rows[0].BestBrand, c.bestBrand);
    EXPECT_FALSE(rows[1].FullContinent || rows[1].BestBrand) << "only stores sell double";
  }
}

TEST_F(ObjectsOverviewTest, TheTimerOpensTheTutorialStepOnceWhileShown) {
  struct Case {
    std::uint8_t tutorial;
    bool visible;
    bool tutorialVisible;
    OverviewTimerStep step;
  };
  const Case cases[] = {
      {1, false, false, {false, false}},  // not shown: waits
      {0, true, false, {false, true}},    // no tutorial: off for good
      {1, true, true, {false, false}},    // the tutorial already shows: waits
      {1, true, false, {true, true}},
  };
  for (const Case& c : cases) {
    GameStatus.TutorialMode = c.tutorial;
    EXPECT_EQ(OverviewTimerTick(c.visible, c.tutorialVisible), c.step);
  }
  GameStatus.TutorialMode = 0;
}

}  // namespace
}  // namespace vantor
