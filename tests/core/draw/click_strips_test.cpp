/*
 * Checks how screen points map to items in strips of clickable cells, and how those strips are
 * placed and filled from the owned items. Registering writes item slots into the global
 * ClickStrips, and the hit test reads them back as a strip number and a slot, with a default
 * StripHit for a miss. The layout, slot list and caption tests work instead from the shared
 * GameStatus and MoPR.
 */
#include "core/draw/click_strips.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/started_world.h"

namespace vantor {
namespace {

using ::testing::ElementsAre;
using testing::StartedWorld;

class ClickStripsTest : public StartedWorld {
 protected:
  void SetUp() override {
    StartedWorld::SetUp();
    // The strips are global, so cells registered by one test would still take clicks in the next
    // without this reset.
    ClickStrips = kInitialClickStrips;
  }
  void TearDown() override {
    ClickStrips = kInitialClickStrips;
    StartedWorld::TearDown();
  }
  // Kind and sub-kind are copied from the catalogue row, so choosing the row decides whether the
  // slot holds a person, a jet or a company object.
  static void Put(std::uint8_t slot, std::uint16_t row, std::uint8_t location) {
    MoPR[slot].CatalogueId = row;
    MoPR[slot].Kind = RO[row].CatalogueKind;
    MoPR[slot].SubKind = RO[row].SubKind;
    MoPR[slot].Location = location;
  }
};

TEST_F(ClickStripsTest, EveryStripStartsWithItsCellSizeAndNoCells) {
  for (const ClickStrip& strip : ClickStrips) {
    EXPECT_GT(strip.CellWidth, 0);
    EXPECT_GT(strip.CellHeight, 0);
    EXPECT_EQ(strip.Count, 0);
  }
  // Both points lie inside the first cell of a strip, 1 and 3, so they miss because the count is 0
  // and not because of their position.
  EXPECT_EQ(FF_HIT_TEST(10, 570), StripHit{});
  EXPECT_EQ(FF_HIT_TEST(700, 140), StripHit{});
}

TEST_F(ClickStripsTest, HitTestAtTheEdgesOfAHorizontalStrip) {
  // Slot 0 marks an empty cell that still takes up its width: the cells start at x 8, 36 and 64,
  // and the strip ends at 8 + 3 * 28 = 92.
  RegisterStripCells(1, {5, 0, 9});  // x 8, y 560, cells 28 x 25
  struct Case {
    int x;
    int y;
    StripHit hit;
  };
  const Case cases[] = {
      {8, 560, {1, 5}},   // the first cell's top-left corner
      {35, 585, {1, 5}},  // its last column, on the bottom edge (which belongs to the strip)
      {7, 570, {}},       // left of the strip
      {20, 559, {}},      // above it
      {20, 586, {}},      // below it
      {40, 570, {}},      // the second cell holds no item
      {64, 570, {1, 9}},  // the third cell
      {91, 570, {1, 9}},  //
      {92, 570, {}},      // exactly the right edge of the last cell
      {-5, -5, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FF_HIT_TEST(c.x, c.y), c.hit) << c.x << ", " << c.y;
}

TEST_F(ClickStripsTest, HitTestAtTheEdgesOfAVerticalStrip) {
  // The second cell starts at y 131 + 55 = 186 and ends before 241, while the right edge 612 + 184
  // = 796 still hits.
  RegisterStripCells(3, {21, 22});  // x 612, y 131, cells 184 x 55
  struct Case {
    int x;
    int y;
    StripHit hit;
  };
  const Case cases[] = {
      {612, 131, {3, 21}}, {796, 185, {3, 21}},  // the right edge belongs to the strip
      {797, 140, {}},      {700, 186, {3, 22}},  //
      {700, 240, {3, 22}}, {700, 241, {}},       // below the last cell
      {611, 140, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FF_HIT_TEST(c.x, c.y), c.hit) << c.x << ", " << c.y;
}

TEST_F(ClickStripsTest, FirstStripWithAnItemUnderThePointWins) {
  // Gives both strips the same area. The copy takes the cells too, so it comes before either strip
  // is registered.
  ClickStrips[2] = ClickStrips[1];
  RegisterStripCells(1, {0});
  RegisterStripCells(2, {4});
  EXPECT_EQ(FF_HIT_TEST(10, 570), (StripHit{2, 4}));
  RegisterStripCells(1, {3});
  EXPECT_EQ(FF_HIT_TEST(10, 570), (StripHit{1, 3}));
}

TEST_F(ClickStripsTest, RegistrationReplacesEveryCell) {
  RegisterStripCells(1, {1, 2, 3, 4});
  RegisterStripCells(1, {7});
  EXPECT_EQ(ClickStrips[1].Count, 1);
  EXPECT_EQ(ClickStrips[1].Slots[1], 7);
  // The 3 from the longer first registration must be cleared, not just hidden by the smaller
  // count.
  EXPECT_EQ(ClickStrips[1].Slots[2], 0);
  EXPECT_EQ(FF_HIT_TEST(40, 570), StripHit{});

  std::vector<std::uint16_t> many(40, 6);
  RegisterStripCells(2, many);
  EXPECT_EQ(ClickStrips[2].Count, kClickStripCells);
}

TEST_F(ClickStripsTest, AStripWithoutCellSizeTakesNoClicks) {
  RegisterStripCells(1, {5});
  ClickStrips[1].CellWidth = 0;
  EXPECT_EQ(FF_HIT_TEST(8, 560), StripHit{});
  ClickStrips[3].Count = 2;
  // With a height of 0 both cells would start at y 131, right under the tested point, yet the item
  // must not be hit.
  ClickStrips[3].Slots[1] = 4;
  ClickStrips[3].CellHeight = 0;
  EXPECT_EQ(FF_HIT_TEST(612, 131), StripHit{});
}

TEST_F(ClickStripsTest, LayoutOfTheStrips) {
  struct Case {
    std::int32_t seats;
    std::uint8_t country;
    std::uint8_t style;
    EmployeeStripLook look;
  };
  const Case cases[] = {
      {4, 0, 0, {8, 560, 4, 28, 19}},
      {6, 0, 0, {8, 560, 6, 31, 19}},        // exactly a country's staff: the frames stand wider apart
      {30, 0, 0, {8, 560, 19, 28, 19}},      // at most 19 frames
      {256 + 2, 0, 0, {8, 560, 2, 28, 19}},  // the seats' low byte
      {30, 5, 0, {0, 80, 6, 31, 15}},
      {30, 5, 1, {38, 70, 6, 31, 15}},
  };
  for (const Case& c : cases) {
    GameStatus.EscortCapacity.SeatsTotal = c.seats;
    EXPECT_EQ(EmployeeStripLayout(c.country, c.style), c.look) << c.seats << " " << int{c.country};
  }
}

TEST_F(ClickStripsTest, StripShowsThePeopleOfItsPlaceInSlotOrder) {
  Put(1, 247, 0);  // a jet
  Put(2, 41, 0);
  Put(3, 264, 0);  // a company object
  Put(4, 113, 7);  // stationed in country 7
  Put(6, 181, 0);
  Put(9, 248, 7);  // a jet parked in country 7
  // The limit counts people shown, not slots searched: the jet in slot 1 is passed over, so a
  // limit of 1 still gives slot 2.
  EXPECT_THAT(EmployeeStripSlots(0, 19), ElementsAre(2, 6));
  EXPECT_THAT(EmployeeStripSlots(7, 15), ElementsAre(4));
  EXPECT_THAT(EmployeeStripSlots(0, 1), ElementsAre(2));
  EXPECT_THAT(JetSlots(), ElementsAre(1, 9));
}

TEST_F(ClickStripsTest, AnEscortOf25ShowsTheFirst19) {
  for (int slot = 1; slot <= 25; ++slot) Put(static_cast<std::uint8_t>(slot), 113, 0);
  const std::vector<std::uint16_t> shown = EmployeeStripSlots(0, 19);
  ASSERT_EQ(shown.size(), 19u);
  EXPECT_EQ(shown.front(), 1);
  EXPECT_EQ(shown.back(), 19);
  PlaceEmployeeStrips();
  RegisterEmployeeStrip(0, 28, shown);
  // The 19th cell starts at x 8 + 28 * 18 = 512, so 513 hits it and 541 is already past the strip.
  EXPECT_EQ(FF_HIT_TEST(8 + 28 * 18 + 1, 570), (StripHit{1, 19}));
  EXPECT_EQ(FF_HIT_TEST(8 + 28 * 19 + 1, 570), StripHit{});
}

TEST_F(ClickStripsTest, CellsFollowThePortraits) {
  PlaceEmployeeStrips();
  RegisterEmployeeStrip(5, 31, {11, 12});
  EXPECT_EQ(ClickStrips[2].x, 612);
  EXPECT_EQ(ClickStrips[2].y, 86);
  // x 672 lies in the second cell only at a width of 31, which covers 643 to 673; at 28 that cell
  // would end before 668.
  EXPECT_EQ(FF_HIT_TEST(612 + 31 + 29, 90), (StripHit{2, 12}));
  EXPECT_EQ(ClickStrips[1].Count, 0);
}

TEST_F(ClickStripsTest, Texts) {
  GameStatus.EscortCapacity = {14, 3, 450};
  EXPECT_EQ(EscortCaption(), "  Company Employees in jet:");
  EXPECT_EQ(CountryCaption(), "Company Employees in city:");
  EXPECT_EQ(SeatsLine(), "Free/Total Seats: 3 / 14");
  EXPECT_EQ(SpeedLine(), "Speed:450mph");
}

}  // namespace
}  // namespace vantor
