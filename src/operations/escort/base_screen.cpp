#include "operations/escort/base_screen.h"

#include "core/rules/economy.h"
#include "core/rules/owned_items.h"
#include "core/state/catalogue_rows.h"
#include "core/state/data_limits.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

using namespace BaseLayout;

bool IsCompanyObject(std::uint8_t kind) { return kind == 6 || kind == 7 || kind == 8; }

std::string CityOf(std::uint8_t country) {
  return CountryTable::Holds(country) ? std::string(zm[country].Capital.view()) : std::string();
}

bool HoldsUnit(std::uint16_t slot) {
  return slot >= 1 && slot <= MoPRCapacity && MoPR[slot].CatalogueId != 0 &&
         CatalogueTable::Holds(MoPR[slot].CatalogueId);
}

}  // namespace

BaseSlotTable FillBaseSlotTable(std::uint8_t country) {
  BaseSlotTable table;
  for (int i = 1; i <= kGridCapacity; ++i) {
    const int column = (i - 1) % kEscortColumns;
    const int row = (i - 1) / kEscortColumns;
    table.entries[i] = {static_cast<std::uint16_t>(kEscortLeft + kEscortPitchX * column),
                        static_cast<std::uint16_t>(kEscortTop + kEscortPitchY * row), 0};
    const int column2 = (i - 1) % kStationColumns;
    const int row2 = (i - 1) / kStationColumns;
    table.entries[kGridCapacity + i] = {static_cast<std::uint16_t>(kStationLeft + kStationPitchX * column2),
                                        static_cast<std::uint16_t>(kStationTop + kStationPitchY * row2), 0};
  }
  for (int slot = 1; slot <= MoPRCapacity; ++slot) {
    const OwnedItem& item = MoPR[slot];
    if (item.CatalogueId == 0 || IsCompanyObject(item.Kind)) continue;
    // Each grid has its capacity; what does not fit stays where it is, unseen.
    if (item.Location == 0) {
      if (table.escortCount < kGridCapacity) table.entries[++table.escortCount].Slot = static_cast<std::uint16_t>(slot);
    } else if (item.Location == country && country != 0) {
      if (table.stationCount < kGridCapacity)
        table.entries[kGridCapacity + ++table.stationCount].Slot = static_cast<std::uint16_t>(slot);
    }
  }
  return table;
}

BaseCardPlace BasePlaceOf(const BaseSlotTable& table, int entry) {
  if (entry < 1 || entry > 2 * kGridCapacity) return {};
  const BaseSlotEntry& e = table.entries[entry];
  if (entry < kFirstStationEntry) {
    const int y = e.y - kEscortPitchY * table.scrollRow;
    return {e.x, y, y >= kEscortTop && y < kEscortTop + kEscortPitchY * kEscortVisibleRows};
  }
  return {e.x, e.y, e.y < kStationTop + kStationPitchY * kStationVisibleRows};
}

int BaseEscortEntryAt(const BaseSlotTable& table, int x, int y) {
  if (x < kEscortLeft || y < kEscortTop) return 0;
  const int column = (x - kEscortLeft) / kEscortPitchX;
  const int row = (y - kEscortTop) / kEscortPitchY;
  if (column >= kEscortColumns || row >= kEscortVisibleRows) return 0;
  if ((x - kEscortLeft) % kEscortPitchX >= kCardWidth) return 0;  // between the cards
  const int entry = (table.scrollRow + row) * kEscortColumns + column + 1;
  if (entry > table.escortCount || entry > kGridCapacity) return 0;
  return table.entries[entry].Slot != 0 ? entry : 0;
}

int BaseStationEntryAt(const BaseSlotTable& table, int x, int y) {
  if (x < kStationLeft || y < kStationTop) return 0;
  const int column = (x - kStationLeft) / kStationPitchX;
  const int row = (y - kStationTop) / kStationPitchY;
  if (column >= kStationColumns || row >= kStationVisibleRows) return 0;
  if ((x - kStationLeft) % kStationPitchX >= kCardWidth || (y - kStationTop) % kStationPitchY >= kCardHeight) return 0;
  const int n = row * kStationColumns + column + 1;
  if (n > table.stationCount || n > kGridCapacity) return 0;
  const int entry = kGridCapacity + n;
  return table.entries[entry].Slot != 0 ? entry : 0;
}

std::string BaseMoveCaption(bool toCity, std::uint8_t country) {
  return toCity ? "Move to " + CityOf(country) : std::string("Move to escort");
}

std::string StationHeading(std::uint8_t country) {
  return std::string(VocabularyWords::Employees) + " in " + CityOf(country);
}

std::string TransferCaption(bool transferring) {
  return transferring ? std::string("Done Transfer") : "Transfer " + std::string(VocabularyWords::Employees);
}

std::string MoveUnitToCity(std::uint16_t slot, std::uint8_t country, int stationCount) {
  if (!HoldsUnit(slot)) return {};
  OwnedItem& item = MoPR[slot];
  if (IsJet(item.Kind, item.SubKind)) return "You can`t have Air unit in " + CityOf(country);
  if (stationCount >= StaffPerCountry) {
    return "Maximum number of " + std::string(VocabularyWords::Employees) + " in " + CityOf(country) + " is " +
           std::to_string(StaffPerCountry);
  }
  item.Location = country;
  FF_UPDATE_SEATS(1, item.CatalogueId, 1, 1);
  return {};
}

std::string MoveUnitToEscort(std::uint16_t slot, int escortCount) {
  if (!HoldsUnit(slot)) return {};
  OwnedItem& item = MoPR[slot];
  if (escortCount >= kGridCapacity) return "THERE IS NO ROOM FOR UNIT IN ESCORT";
  if (!FF_CAN_BOARD(item.CatalogueId, RO[item.CatalogueId].SeatsNeeded))
    return "No free " + std::string(VocabularyWords::seats);
  item.Location = 0;
  FF_UPDATE_SEATS(-1, item.CatalogueId, 1, 0);
  return {};
}

std::vector<BaseObjectBlock> BaseObjectBlocks(std::uint8_t country) {
  std::vector<BaseObjectBlock> blocks;
  if (!CountryTable::Holds(country) || country == 0) return blocks;
  for (int index = 0; index < BaseSlotsPerCountry; ++index) {
    const std::uint16_t slot = zm[country].BaseSlots[index + 1];
    if (!HoldsUnit(slot) || !IsCompanyObject(MoPR[slot].Kind)) continue;
    const OwnedItemInfo info = FF_MoPR_INFO(slot);
    const CatalogueEntry& row = RO[info.CatalogueId];
    std::string subKind;
    if (KindTableType::Holds(row.CatalogueKind) && row.SubKind >= 1 && row.SubKind <= 10)
      subKind = std::string(KindTable[row.CatalogueKind].SubKinds[row.SubKind].Name.view());
    const StaffBonusList bonus = FF_CITY_BONUS(country, slot);
    const std::string word = std::string(Settings.KindLabels[row.CatalogueKind].view());
    BaseObjectBlock block;
    block.Slot = slot;
    block.y = kObjectBlockPitch * index;
    block.City = CityOf(country);
    block.Name = std::string(row.Name.view()) + " " + subKind;
    block.Strength = word + " Strength: " + std::to_string(info.Strength);
    block.Total = "Total " + word + " Strength: " + std::to_string(info.Strength + bonus[0]);
    block.Staff = std::string(VocabularyWords::Employees) + " in object";
    blocks.push_back(block);
  }
  return blocks;
}

}  // namespace vantor
