#pragma once
// The escort screen's rules: the panel of cards of the units travelling with
// the player (two columns of five, scrolled a row at a time), the choice of
// a card by a click, and the repair and the sale of the chosen unit.

#include <cstdint>

#include "core/state/data_limits.h"
#include "core/state/table.h"

namespace vantor {

namespace EscortLayout {
inline constexpr int kPanelLeft = 17;
inline constexpr int kPanelTop = 17;
inline constexpr int kPanelWidth = 192;
inline constexpr int kPanelHeight = 530;
inline constexpr int kCardOffset = 10;
inline constexpr int kCardGap = 30;
inline constexpr int kCardPitch = CardSize + kCardGap;  // 104
inline constexpr int kColumns = 2;
inline constexpr int kVisibleRows = 5;
inline constexpr int kVisibleCards = kColumns * kVisibleRows;
inline constexpr int kButtonHeight = 28;
}  // namespace EscortLayout

struct EscortEntry {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::uint16_t CatalogueId = 0;  // 0: no unit
  std::uint16_t Slot = 0;
  friend bool operator==(const EscortEntry&, const EscortEntry&) = default;
};

struct EscortSlotList {
  std::uint16_t count = 0;
  Table<EscortEntry, 1, MoPRCapacity> entries;
};

// The places of all entries, without units.
void LayoutEscortSlots(EscortSlotList& list);
// The places, then every owned unit with the player (not a company object)
// in slot order.
EscortSlotList CollectEscortUnits();

// Where an entry's card stands on the screen while the panel is scrolled by
// `row` rows; an entry above the panel stands above it.
struct ScreenPlace {
  int x = 0;
  int y = 0;
  friend bool operator==(const ScreenPlace&, const ScreenPlace&) = default;
};
ScreenPlace EscortCardPlace(const EscortEntry& entry, int row);
// The first and last entry in view at scroll row `row` (last may pass the count).
inline constexpr int FirstVisibleEntry(int row) { return 2 * row + 1; }
inline constexpr int LastVisibleEntry(int row) { return 2 * row + EscortLayout::kVisibleCards; }

// The entry under (x, y) at scroll row `row`: 0 outside the panel, past the
// count or on an empty place.
int EscortEntryAt(const EscortSlotList& list, int row, int x, int y);

// Rows of cards the units take: the last one may hold a single card.
inline constexpr int EscortRows(int count) { return (count + 1) / 2; }
inline constexpr bool EscortMayScrollUp(int row) { return row > 0; }
// Down only while a row with a card lies below the panel.
inline constexpr bool EscortMayScrollDown(int row, int count) {
  return row + EscortLayout::kVisibleRows < EscortRows(count);
}

// The five strengths of the owned unit against its catalogue row's.
int EscortStrengthSum(std::uint16_t slot);
int CatalogueStrengthSum(std::uint16_t slot);
// The unit lacks strength.
bool EscortMayRepair(std::uint16_t slot);
// Round(missing / total x CENA); 0 when nothing is missing.
std::int32_t EscortRepairCost(std::uint16_t slot);
// Round(CENA x 0.7), whatever its strength.
std::int32_t EscortSalePrice(std::uint16_t slot);

// Asks (type 20) and repairs for the cost; refused without the money.
// True when the unit was repaired.
bool RepairEscortUnit(std::uint16_t slot);
// The only jet and a jet whose seats are taken cannot go; otherwise asks
// (type 10), sells for the price and runs the mission check. True when sold.
bool SellEscortUnit(std::uint16_t slot);

// What the map's and the market's developer handlers open.
void ShowEscortScreen();

}  // namespace vantor
