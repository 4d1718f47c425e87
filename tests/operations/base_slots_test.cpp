// What the base slots show: where frames, boxes and values stand in both
// styles, which objects are drawn and in which rows, what strip 3 registers,
// and the texts and badges of each kind.

#include "operations/map/base_slots.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/contest_world.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Items;
using testing::kJapan;
using testing::kMexico;

constexpr std::uint8_t kNorthAmerica = 2;

// The helpers write straight into the owned items and the countries, so that each test knows its
// slots and strengths exactly. A slot passed to Person must not be one that OwnObject has filled.
class BaseSlotsTest : public testing::ContestWorld {
 protected:
  static void Person(int slot, std::uint8_t kind, std::uint8_t country, std::uint16_t strength) {
    OwnedItem& person = MoPR[slot];
    person.CatalogueId = kind == 4 ? 181 : 41;
    person.Kind = kind;
    person.Location = country;
    // People keep their strength under the index of their own kind, 4 or 5.
    person.Strength[kind] = strength;
  }
  static void SetStrength(std::uint8_t slot, std::uint16_t strength) {
    // An object's index is not its kind: kind 6 uses 4, the others 5. These are the indices of the
    // people who add to it.
    MoPR[slot].Strength[MoPR[slot].Kind == 6 ? 4 : 5] = strength;
  }
  // Every country of North America at `others` brand points, Mexico at `mexico`.
  static void NorthAmericanBrand(std::int8_t mexico, std::int8_t others) {
    // Mexico belongs to this continent and gets the value of the others first, so its own value
    // has to be written after the loop.
    for (int c = 1; c <= GameStatus.CountryCount; ++c) {
      if (zm[c].Continent == kNorthAmerica) zm[c].BaseBrandPoints = others;
    }
    zm[kMexico].BaseBrandPoints = mexico;
  }
};

TEST_F(BaseSlotsTest, LayoutOfEachStyle) {
  struct Case {
    std::uint8_t style;
    BaseSlotsLook look;
    std::vector<SlotRect> frames;
    std::vector<SlotRect> valueBoxes;
  };
  const BaseSlotsLook panel{0, 130, 55, 184, 50, 3, 53, 26, true};
  // In style 0 the frames are 50 high and repeat every 55, so the third starts at 130 + 2 * 55 =
  // 240. The value box begins 26 below its frame's top, at 156 for the first. Style 7 is not a
  // known one and is laid out like style 0.
  const Case cases[] = {
      {0,
       panel,
       {{0, 130, 184, 180}, {0, 185, 184, 235}, {0, 240, 184, 290}},
       {{125, 156, 184, 180}, {125, 211, 184, 235}, {125, 266, 184, 290}}},
      {1,
       {30, 110, 28, 234, 25, 2, 58, 0, false},
       {{30, 110, 234, 135}, {30, 138, 234, 163}, {30, 166, 234, 191}},
       {{175, 110, 234, 134}, {175, 138, 234, 162}, {175, 166, 234, 190}}},
      {7, panel, {{0, 130, 184, 180}, {0, 185, 184, 235}, {0, 240, 184, 290}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("style " + std::to_string(c.style));
    const BaseSlotsLook look = BaseSlotsLayout(c.style);
    EXPECT_EQ(look, c.look);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(EmptyBaseFrame(look, i), c.frames[i]) << i;
    // Runs over the boxes given, so the case of style 7, which lists none, checks its frames only.
    for (int n = 0; n < static_cast<int>(c.valueBoxes.size()); ++n) {
      EXPECT_EQ(BaseValueBox(look, n), c.valueBoxes[n]) << n;
    }
  }
  // Rows count from 0 here. The shadow is the object's box moved by 2 both right and down.
  const BaseSlotsLook look = BaseSlotsLayout(0);
  EXPECT_EQ(BaseObjectTop(look, 2), 240);
  EXPECT_EQ(BaseObjectBox(look, 1), (SlotRect{0, 185, 184, 235}));
  EXPECT_EQ(BaseObjectShadow(look, 1), (SlotRect{2, 187, 186, 237}));
}

TEST_F(BaseSlotsTest, ObjectsArePackedInBaseSlotOrder) {
  const std::uint8_t first = OwnObject(kMexico, 7);
  const std::uint8_t second = OwnObject(kMexico, 8);
  const std::uint8_t third = OwnObject(kMexico, 6);
  // OwnObject fills the base slots in the order of its calls, and the rest of the test relies on
  // that.
  ASSERT_THAT(Items(zm[kMexico].BaseSlots), ElementsAre(first, second, third));
  EXPECT_THAT(BaseSlotObjects(kMexico), ElementsAre(first, second, third));

  zm[kMexico].BaseSlots[2] = 0;  // sold: the third moves up, its frame stays
  EXPECT_THAT(BaseSlotObjects(kMexico), ElementsAre(first, third));

  // Slots that hold no company object, or none at all, are never drawn.
  zm[kMexico].BaseSlots[1] = 0;  // the character's slot
  // The item keeps its base slot but names no catalogue row, which makes it an empty item.
  MoPR[third].CatalogueId = 0;
  EXPECT_THAT(BaseSlotObjects(kMexico), IsEmpty());
  const std::uint8_t person = 20;
  Person(person, 5, kMexico, 10);
  zm[kMexico].BaseSlots[1] = person;
  zm[kMexico].BaseSlots[2] = 245;  // past the owned items: a damaged save
  // A good object behind two bad slots shows that the scan passes over them and does not stop at
  // the first.
  zm[kMexico].BaseSlots[3] = first;
  EXPECT_THAT(BaseSlotObjects(kMexico), ElementsAre(first));

  // Country numbers 0 and 200 give an empty list just as a country without objects does.
  EXPECT_THAT(BaseSlotObjects(0), IsEmpty());
  EXPECT_THAT(BaseSlotObjects(200), IsEmpty());
  EXPECT_THAT(BaseSlotObjects(kJapan), IsEmpty());
}

// The list counts from 0 and the strip's slots from 1, so the first object drawn is found in
// Slots[1]. A cell is 55 high, the full step from frame to frame, so the gap under a frame belongs
// to its cell.
TEST_F(BaseSlotsTest, StripThreeHoldsTheDrawnObjectsInRows) {
  const ClickStrip none = BaseSlotStrip({});
  EXPECT_EQ(none, (ClickStrip{612, 131, 184, 55, 0, 0, {}}));

  const ClickStrip two = BaseSlotStrip({9, 4});
  EXPECT_EQ(two.Count, 2);
  EXPECT_EQ(two.Slots[1], 9);
  EXPECT_EQ(two.Slots[2], 4);
  EXPECT_EQ(two.Slots[3], 0);
  EXPECT_EQ(two.Horizontal, 0);
  EXPECT_EQ(two.CellWidth, 184);
  EXPECT_EQ(two.CellHeight, 55);
}

TEST_F(BaseSlotsTest, IconsAndTexts) {
  struct Case {
    int kind;
    int subKind;
    int icon;
    std::string label;
  };
  // Each kind has three icons in a row, and the sub kind counts from 1 within them: 8/3 gives 3 +
  // 3 - 1 = 5. Kind 8 comes before kind 7 in this order. A kind that is no company object gets -1
  // and no label.
  const Case cases[] = {
      {6, 1, 0, "Brand Strength:"},
      {6, 3, 2, "Brand Strength:"},
      {8, 1, 3, "Sales Strength:"},
      {8, 3, 5, "Sales Strength:"},
      {7, 1, 6, "Production Str:"},
      {7, 3, 8, "Production Str:"},
      {5, 1, -1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SmallBaseIconIndex(c.kind, c.subKind), c.icon) << c.kind << "/" << c.subKind;
    EXPECT_EQ(ObjectStrengthLabel(c.kind), c.label) << c.kind;
  }
  EXPECT_EQ(BaseSlotsTitle(), "Company Objects in city:");
}

TEST_F(BaseSlotsTest, ValuesCountTheStaffInTheCity) {
  const std::uint8_t agency = OwnObject(kMexico, 6);
  const std::uint8_t factory = OwnObject(kMexico, 7);
  const std::uint8_t butique = OwnObject(kMexico, 8);
  SetStrength(agency, 15);
  SetStrength(factory, 50);
  SetStrength(butique, 10);
  Person(20, 4, kMexico, 12);  // adds to the agency
  Person(21, 5, kMexico, 3);   // adds to the factory and the store
  Person(22, 4, kJapan, 40);   // elsewhere: adds nothing
  Person(23, 5, 0, 40);        // in the escort: adds nothing

  // The agency shows 15 + 12 = 27 and the factory 50 + 3 = 53. People in another country or in the
  // escort would show up here at once, as each has a strength of 40.
  EXPECT_EQ(BaseObjectValueOf(agency), (BaseObjectValue{"+27", 11, "city brand"}));
  EXPECT_EQ(BaseObjectValueOf(factory), (BaseObjectValue{"53", 11, "units per day"}));
  // 13 units of 100 $, doubled by a brand of 80 %: the agency and its people bring 27.
  zm[kMexico].BaseBrandPoints = 53;
  EXPECT_EQ(BaseObjectValueOf(butique), (BaseObjectValue{"2,600$", 10, "profit per day"}));
  // One point less gives 52 + 27 = 79, just under the 80 that doubles, so the 13 units bring only
  // 1,300.
  zm[kMexico].BaseBrandPoints = 52;
  EXPECT_EQ(BaseObjectValueOf(butique).Text, "1,300$");

  // A person, the empty slot 0 and a number past the owned items all get the default value.
  EXPECT_EQ(BaseObjectValueOf(20), BaseObjectValue{});
  EXPECT_EQ(BaseObjectValueOf(0), BaseObjectValue{});
  EXPECT_EQ(BaseObjectValueOf(250), BaseObjectValue{});
}

TEST_F(BaseSlotsTest, StoreBadgesNameTheDoublings) {
  const std::uint8_t butique = OwnObject(kMexico, 8);
  const std::uint8_t factory = OwnObject(kMexico, 7);
  // The first value box of style 0, from which the badges take their place: 5 to the right of its
  // left edge and 11 above its top.
  const SlotRect box{125, 156, 184, 180};
  struct Case {
    std::int8_t mexico;
    std::int8_t others;
    std::vector<StoreBadge> badges;
  };
  const StoreBadge bestBrand{" x2 best brand ", kBestBrandBadge, 130, 145};
  // The brand badge needs 80 in Mexico itself. The continent badge goes by the countries around as
  // well: with 80 in Mexico it is missing at 59 elsewhere and there at 60. A lone badge stands at
  // 145 whichever it is; when both apply, the continent badge moves up 11 to 134.
  const Case cases[] = {
      {79, 100, {{" x2 full cont ", kFullContinentBadge, 130, 145}}},
      {80, 59, {bestBrand}},
      {80, 60, {bestBrand, {" x2 full cont ", kFullContinentBadge, 130, 134}}},
      {70, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mexico) + "% in Mexico, " + std::to_string(c.others) + "% around");
    NorthAmericanBrand(c.mexico, c.others);
    EXPECT_EQ(StoreBadges(butique, box), c.badges);
    // The factory stands in the same city with the same brand, yet only stores carry badges.
    EXPECT_THAT(StoreBadges(factory, box), IsEmpty());
  }
}

}  // namespace
}  // namespace vantor
