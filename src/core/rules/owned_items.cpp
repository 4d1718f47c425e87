#include "core/rules/owned_items.h"

#include <algorithm>

#include "core/state/catalogue_rows.h"
#include "core/state/game_state.h"
#include "platform/sys/plain_message.h"

namespace vantor {
namespace {

// The escort totals keep 32 bits; a damaged save must not make them overflow.
std::int32_t Wrap32(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

int FirstFreeSlot() {
  for (int slot = 1; slot <= MoPRCapacity; ++slot) {
    if (MoPR[slot].CatalogueId == 0) return slot;
  }
  return kNoSlot;
}

// A hired person starts with the character's strength of the person's kind as experience.
std::uint16_t StartingExperience(const OwnedItem& item) {
  if (IsJet(item.Kind, item.SubKind) || IsObjectKind(item.Kind)) return 0;
  const OwnedItem& character = MoPR[0];
  if (character.CatalogueId == 0 || item.Kind < 1 || item.Kind > 5) return 0;
  return character.Strength[item.Kind];
}

}  // namespace

std::uint8_t FF_POPUNI_NOVI_MoPR(std::uint16_t catalogueId, std::uint8_t mode, std::uint8_t location) {
  if (catalogueId == 0) {
    platform::ShowMessage("FF_POPUNI_NOVI_MoPR: IDXkupljenog=0");
    return kNoSlot;
  }
  if (!IsCatalogueId(catalogueId)) return kNoSlot;
  const int slot = mode == kCharacterMode ? 0 : FirstFreeSlot();
  if (mode != kCharacterMode && slot == kNoSlot) return kNoSlot;

  CatalogueEntry& row = RO[catalogueId];
  OwnedItem& item = MoPR[slot];
  item = DefaultRecords::kOwnedItem;
  item.CatalogueId = catalogueId;
  item.Strength = row.Strength;
  item.Kind = row.CatalogueKind;
  item.SubKind = row.SubKind;
  item.Location = location;
  item.Level = 0;
  item.Seats = row.JetSeats;
  item.PricePaid = row.CENA;
  item.Experience = StartingExperience(item);

  if (location == 0 && slot != 0) {
    FF_UPDATE_SEATS(IsJet(row.CatalogueKind, row.SubKind) ? 1 : -1, catalogueId, 1, 0);
  }

  // An individual row that is owned is no longer offered.
  if (mode == kCharacterMode) {
    row.Mobility = Mobility::kIndividual;
    row.CatalogueState = CatalogueState::kOwned;
  } else if (row.Mobility == Mobility::kIndividual) {
    if (row.CatalogueState == CatalogueState::kFree)
      row.CatalogueState = CatalogueState::kOwned;
    else if (row.CatalogueState == CatalogueState::kWithdrawn)
      row.CatalogueState = CatalogueState::kOwnedWithdrawn;
  }
  return static_cast<std::uint8_t>(slot);
}

void FF_DELETE_MoPR(std::uint16_t slot) {
  if (!OwnedItemTable::Holds(slot)) return;
  const OwnedItem item = MoPR[slot];
  MoPR[slot] = DefaultRecords::kOwnedItem;
  if (!IsCatalogueId(item.CatalogueId)) return;

  // The character never took a seat, so it gives none back.
  if (item.Location == 0 && slot != 0) FF_UPDATE_SEATS(1, item.CatalogueId, 1, 1);

  CatalogueEntry& row = RO[item.CatalogueId];
  if (row.Mobility != Mobility::kIndividual) return;
  if (row.CatalogueState == CatalogueState::kOwned) {
    row.CatalogueState = CatalogueState::kFree;
  } else if (row.CatalogueState == CatalogueState::kOwnedWithdrawn) {
    row.CatalogueState = CatalogueState::kWithdrawn;
  } else {
    platform::ShowMessage("stt pri BRISANJU MOPR nije ok");
  }
}

void FF_UPDATE_SEATS(std::int8_t sign, std::uint16_t catalogueId, std::uint8_t multiplier, std::uint8_t leaving) {
  if (!IsCatalogueId(catalogueId)) return;
  const CatalogueEntry& row = RO[catalogueId];
  EscortCapacityRecord& escort = GameStatus.EscortCapacity;
  if (IsJet(row.CatalogueKind, row.SubKind)) {
    const std::int64_t seats = leaving != 0 ? -std::int64_t{row.JetSeats} : std::int64_t{row.JetSeats};
    escort.SeatsTotal = Wrap32(escort.SeatsTotal + seats);
    escort.SeatsFree = Wrap32(escort.SeatsFree + seats);
    escort.EscortSpeed = FF_ESCORT_SPEED();
    return;
  }
  escort.SeatsFree = Wrap32(escort.SeatsFree + std::int64_t{row.SeatsNeeded} * sign * multiplier);
}

std::uint16_t FF_ESCORT_SPEED() {
  std::uint16_t slowest = kNoJetSpeed;
  for (int slot = 1; slot <= MoPRCapacity; ++slot) {
    const OwnedItem& item = MoPR[slot];
    if (item.Location != 0 || !IsJet(item.Kind, item.SubKind) || !IsCatalogueId(item.CatalogueId)) continue;
    slowest = std::min(slowest, RO[item.CatalogueId].JetSpeed);
  }
  return slowest;
}

bool FF_CAN_BOARD(std::uint16_t catalogueId, std::int32_t seats) {
  if (!IsCatalogueId(catalogueId)) return false;
  const CatalogueEntry& row = RO[catalogueId];
  if (IsJet(row.CatalogueKind, row.SubKind)) return true;
  return seats <= GameStatus.EscortCapacity.SeatsFree;
}

bool FF_HAS_TWO_JETS() {
  int jets = 0;
  for (int slot = 1; slot <= MoPRCapacity; ++slot) {
    if (IsJet(MoPR[slot].Kind, MoPR[slot].SubKind) && ++jets == 2) return true;
  }
  return false;
}

OwnedItemInfo FF_MoPR_INFO(std::uint16_t slot) {
  if (!OwnedItemTable::Holds(slot)) return {};
  const OwnedItem& item = MoPR[slot];
  OwnedItemInfo info;
  info.CatalogueId = item.CatalogueId;
  info.Location = item.Location;
  info.Kind = item.Kind;
  info.SubKind = item.SubKind;
  const std::uint16_t strengthKind = FF_STRENGTH_KIND(item.Kind);
  info.Strength = strengthKind >= 1 && strengthKind <= 5 ? item.Strength[strengthKind] : 0;
  info.Experience = item.Experience;
  return info;
}

}  // namespace vantor
