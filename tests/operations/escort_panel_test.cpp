// The escort screen's rules: where the cards of 1, 10 and 11 units stand and
// how far they scroll, which card a click chooses, and what a repair costs
// and a sale pays, with the questions and refusals on the way.

#include "operations/escort/escort_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "combat/contest_world.h"
#include "core/ports/message_request.h"
#include "core/rules/owned_items.h"
#include "core/state/catalogue_rows.h"
#include "core/state/game_state.h"
#include "support/fake_screens.h"
#include "support/message_recorder.h"

namespace vantor {
namespace {

using testing::kMexico;

// A row that any number of owned items may share.
std::uint16_t FirstRow(std::uint8_t kind, std::uint8_t subKind) {
  for (int row = 1; row <= 1000; ++row) {
    const CatalogueEntry& e = RO[row];
    if (e.id != 0 && e.CatalogueKind == kind && (subKind == 0 || e.SubKind == subKind) &&
        e.Mobility != Mobility::kIndividual)
      return static_cast<std::uint16_t>(row);
  }
  return 0;
}

// The n-th jet of the catalogue, from 1.
std::uint16_t JetRow(int n) {
  for (int row = 1; row <= 1000; ++row) {
    if (RO[row].id != 0 && IsJet(RO[row].CatalogueKind, RO[row].SubKind) && --n == 0)
      return static_cast<std::uint16_t>(row);
  }
  return 0;
}

class EscortPanelTest : public testing::ContestWorld {
 protected:
  void SetUp() override {
    ContestWorld::SetUp();
    model_ = FirstRow(2, 0);
    jet_ = JetRow(1);
    jet2_ = JetRow(2);
    ASSERT_NE(model_, 0);
    ASSERT_NE(jet_, 0);
    ASSERT_NE(jet2_, 0);
    GameStatus.EscortCapacity.SeatsFree = 1000;
  }
  // n employees with the player, in slots 1..n; their slots.
  std::vector<std::uint8_t> Escort(int n) {
    std::vector<std::uint8_t> slots;
    for (int i = 0; i < n; ++i) slots.push_back(FF_POPUNI_NOVI_MoPR(model_, 0, 0));
    return slots;
  }
  void AnswerMessages(int answer) {
    screens_.Answer(FormId::F_PORraz, [answer] { return answer; });
  }

  testing::FakeScreens screens_;
  testing::MessageRecorder plain_;
  std::uint16_t model_ = 0;
  std::uint16_t jet_ = 0;
  std::uint16_t jet2_ = 0;
};

TEST_F(EscortPanelTest, TheCardsOfOneTenAndElevenUnitsAndHowFarTheyScroll) {
  struct Case {
    int units;
    int rows;
    bool downAtFirstRow;
    bool downAtSecondRow;
    ScreenPlace lastAtFirstRow;   // the last unit's card with the panel at its top
    ScreenPlace lastAtSecondRow;  // ... scrolled down by one row
  };
  const Case cases[] = {
      {1, 1, false, false, {27, 27}, {27, -77}},
      // Ten fill the five rows in view: nothing to scroll to.
      {10, 5, false, false, {131, 443}, {131, 339}},
      // The eleventh stands below the panel until "Down" brings it in, lower left.
      {11, 6, true, false, {27, 547}, {27, 443}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    for (int slot = 1; slot <= MoPRCapacity; ++slot) MoPR[slot] = {};
    const std::vector<std::uint8_t> slots = Escort(c.units);
    const EscortSlotList list = CollectEscortUnits();
    ASSERT_EQ(list.count, c.units);
    EXPECT_EQ(list.entries[1], (EscortEntry{27, 27, model_, slots.front()}));
    EXPECT_EQ(EscortRows(list.count), c.rows);
    EXPECT_FALSE(EscortMayScrollUp(0));
    EXPECT_TRUE(EscortMayScrollUp(1));
    EXPECT_EQ(EscortMayScrollDown(0, list.count), c.downAtFirstRow);
    EXPECT_EQ(EscortMayScrollDown(1, list.count), c.downAtSecondRow);
    EXPECT_EQ(EscortCardPlace(list.entries[c.units], 0), c.lastAtFirstRow);
    EXPECT_EQ(EscortCardPlace(list.entries[c.units], 1), c.lastAtSecondRow);
    EXPECT_EQ(list.entries[c.units].Slot, slots.back());
    // The places without units are laid out all the same.
    EXPECT_EQ(list.entries[239], (EscortEntry{27, static_cast<std::uint16_t>(27 + 104 * 119), 0, 0}));
  }
}

TEST_F(EscortPanelTest, EveryEvenCountStopsAtItsLastFullRow) {
  for (int count = 0; count <= 40; count += 2) {
    int row = 0;
    while (EscortMayScrollDown(row, count)) ++row;
    // The lowest row in view still holds two cards.
    EXPECT_EQ(row + EscortLayout::kVisibleRows, std::max(EscortLayout::kVisibleRows, count / 2)) << count;
  }
}

TEST_F(EscortPanelTest, AClickChoosesTheCardUnderItOnlyWhereAUnitIs) {
  Escort(11);
  EscortSlotList list = CollectEscortUnits();
  list.entries[4].CatalogueId = 0;  // a place a sale emptied
  list.entries[4].Slot = 0;
  struct Case {
    int row;
    int x;
    int y;
    int entry;
  };
  const Case cases[] = {
      {0, 30, 30, 1},   {0, 112, 30, 1},   {0, 113, 30, 2},
      {0, 208, 120, 2}, {0, 30, 121, 3},   {0, 150, 140, 0},  // the emptied place
      {0, 30, 536, 9},  {0, 200, 536, 10}, {1, 30, 536, 11},  // the eleventh, lower left after one row down
      {1, 200, 536, 0},                                       // no twelfth
      {0, 30, 540, 0},  // the rows end above the panel's lower edge: not the hidden eleventh
      {0, 16, 30, 0},   {0, 209, 30, 0},   {0, 30, 16, 0},
      {0, 30, 547, 0},  {0, 400, 300, 0},  {200, 30, 30, 0},  // a row far past the units
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscortEntryAt(list, c.row, c.x, c.y), c.entry) << c.row << " " << c.x << "," << c.y;
  }
}

TEST_F(EscortPanelTest, TheRepairCostsWhatIsMissingOfThePrice) {
  struct Case {
    std::array<std::uint16_t, 5> catalogue;
    std::array<std::uint16_t, 5> current;
    std::int32_t price;
    bool mayRepair;
    std::int32_t cost;
  };
  const Case cases[] = {
      {{10, 10, 10, 0, 0}, {10, 10, 10, 0, 0}, 1000, false, 0},
      {{10, 10, 10, 0, 0}, {9, 8, 10, 0, 0}, 1000, true, 100},  // 3 of 30
      {{2, 2, 2, 2, 0}, {2, 2, 2, 1, 0}, 1004, true, 126},      // 125.5, to the even neighbour
      {{2, 2, 2, 2, 0}, {2, 2, 2, 1, 0}, 1012, true, 126},      // 126.5
      {{0, 0, 0, 0, 20}, {0, 0, 0, 0, 0}, 777, true, 777},      // all of it
  };
  const std::uint8_t slot = Escort(1).front();
  for (const Case& c : cases) {
    for (int k = 1; k <= 5; ++k) {
      RO[model_].Strength[k] = c.catalogue[k - 1];
      MoPR[slot].Strength[k] = c.current[k - 1];
    }
    RO[model_].CENA = c.price;
    EXPECT_EQ(EscortMayRepair(slot), c.mayRepair) << c.price;
    EXPECT_EQ(EscortRepairCost(slot), c.cost) << c.price;
  }
  EXPECT_EQ(EscortRepairCost(0), 0);
  EXPECT_FALSE(EscortMayRepair(200));
}

TEST_F(EscortPanelTest, TheSalePaysSeventyPercentOfThePriceWhateverTheStrength) {
  struct Case {
    std::int32_t price;
    std::uint16_t strength;
    std::int32_t paid;
  };
  const Case cases[] = {{1000, 10, 700}, {1000, 0, 700}, {1005, 3, 704}, {1015, 3, 710}, {0, 5, 0}};
  const std::uint8_t slot = Escort(1).front();
  for (const Case& c : cases) {
    RO[model_].CENA = c.price;
    MoPR[slot].Strength.Fill(c.strength);
    EXPECT_EQ(EscortSalePrice(slot), c.paid) << c.price;
  }
  EXPECT_EQ(EscortSalePrice(0), 0);
}

TEST_F(EscortPanelTest, ARepairAsksAndNeedsTheMoney) {
  const std::uint8_t slot = Escort(1).front();
  RO[model_].Strength = {};
  RO[model_].Strength[2] = 30;
  RO[model_].CENA = 1000;
  MoPR[slot].Strength = {};
  MoPR[slot].Strength[2] = 27;

  GameStatus.Cash = 5000;
  AnswerMessages(MessageAnswer::kNo);
  EXPECT_FALSE(RepairEscortUnit(slot));
  ASSERT_EQ(screens_.messages.size(), 1u);
  EXPECT_EQ(screens_.messages[0].type, MessageTypeCode::kRecover);
  EXPECT_EQ(screens_.messages[0].param1, model_);
  EXPECT_EQ(screens_.messages[0].param2, 100);
  EXPECT_EQ(MoPR[slot].Strength[2], 27);

  GameStatus.Cash = 99;
  AnswerMessages(MessageAnswer::kYes);
  EXPECT_FALSE(RepairEscortUnit(slot));
  EXPECT_EQ(plain_.messages(), std::vector<std::string>{"NOT ENOUGH MONEY FOR RECOVER"});
  EXPECT_EQ(GameStatus.Cash, 99);
  EXPECT_EQ(MoPR[slot].Strength[2], 27);

  GameStatus.Cash = 100;
  EXPECT_TRUE(RepairEscortUnit(slot));
  EXPECT_EQ(GameStatus.Cash, 0);
  EXPECT_EQ(MoPR[slot].Strength, RO[model_].Strength);
  // Nothing is left to repair: no question, no cost.
  EXPECT_FALSE(RepairEscortUnit(slot));
  EXPECT_EQ(screens_.messages.size(), 3u);
}

TEST_F(EscortPanelTest, ASaleAsksPaysAndGivesTheUnitUp) {
  const std::uint8_t slot = Escort(1).front();
  RO[model_].CENA = 1000;
  GameStatus.Cash = 50;
  const std::int32_t seats = GameStatus.EscortCapacity.SeatsFree;

  AnswerMessages(MessageAnswer::kNo);
  EXPECT_FALSE(SellEscortUnit(slot));
  EXPECT_EQ(MoPR[slot].CatalogueId, model_);
  EXPECT_EQ(GameStatus.Cash, 50);

  // OK, or the box closed by a click, sells too.
  AnswerMessages(MessageAnswer::kOk);
  EXPECT_TRUE(SellEscortUnit(slot));
  EXPECT_EQ(GameStatus.Cash, 750);
  EXPECT_EQ(MoPR[slot].CatalogueId, 0);
  EXPECT_EQ(GameStatus.EscortCapacity.SeatsFree, seats + RO[model_].SeatsNeeded);
  EXPECT_EQ(screens_.MessageTypes(), (std::vector<std::int32_t>{10, 10}));
  EXPECT_EQ(screens_.messages[1].param2, 700);
  EXPECT_FALSE(SellEscortUnit(slot)) << "an empty slot sells nothing";
}

TEST_F(EscortPanelTest, TheOnlyJetAndAJetWhoseSeatsAreTakenStay) {
  AnswerMessages(MessageAnswer::kYes);
  const std::uint8_t first = FF_POPUNI_NOVI_MoPR(jet_, 0, 0);
  GameStatus.Cash = 0;
  EXPECT_FALSE(SellEscortUnit(first));
  const std::uint8_t second = FF_POPUNI_NOVI_MoPR(jet2_, 0, 0);
  GameStatus.EscortCapacity.SeatsFree = RO[jet2_].JetSeats - 1;
  EXPECT_FALSE(SellEscortUnit(second));
  EXPECT_EQ(screens_.MessageTypes(), (std::vector<std::int32_t>{16, 15}));
  EXPECT_EQ(screens_.messages[0].param1, jet_);
  EXPECT_EQ(GameStatus.Cash, 0);

  GameStatus.EscortCapacity.SeatsFree = RO[jet2_].JetSeats;
  EXPECT_TRUE(SellEscortUnit(second));
  EXPECT_EQ(MoPR[second].CatalogueId, 0);
  EXPECT_EQ(MoPR[first].CatalogueId, jet_);
}

TEST_F(EscortPanelTest, OnlyUnitsWithThePlayerAreCollected) {
  const std::uint8_t a = FF_POPUNI_NOVI_MoPR(model_, 0, 0);
  FF_POPUNI_NOVI_MoPR(model_, 0, kMexico);  // stationed
  OwnObject(kMexico, 7);                    // a company object
  const std::uint8_t jet = FF_POPUNI_NOVI_MoPR(jet_, 0, 0);
  const EscortSlotList list = CollectEscortUnits();
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(list.entries[1].Slot, a);
  EXPECT_EQ(list.entries[2].Slot, jet);
  EXPECT_EQ(list.entries[3].CatalogueId, 0);
}

TEST_F(EscortPanelTest, TheHiddenHandlersOpenTheEscortScreen) {
  ShowEscortScreen();
  EXPECT_EQ(screens_.ModalCount(FormId::F_pratnja), 1);
}

}  // namespace
}  // namespace vantor
