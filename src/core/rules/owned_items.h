#pragma once
// Owned items: taking catalogue rows into the company and giving them up,
// the escort's seats and speed, and small questions about owned items.

#include <cstdint>

namespace vantor {

// The answer of an acquisition that took nothing: no free slot, or no row to take.
inline constexpr std::uint8_t kNoSlot = 0;

// Mode 100 puts the player's character into slot 0; any other mode takes the
// first free slot of 1..MoPRCapacity. Location 0 puts the item into the escort.
// Returns the slot, or kNoSlot when nothing was acquired (nothing then changes).
std::uint8_t FF_POPUNI_NOVI_MoPR(std::uint16_t catalogueId, std::uint8_t mode, std::uint8_t location);
inline constexpr std::uint8_t kCharacterMode = 100;

// Gives up the item of a slot; its row is offered again.
void FF_DELETE_MoPR(std::uint16_t slot);

// An item of that row joins (leaving 0) or leaves the escort. A jet adds or
// takes its seats whatever the sign; anyone else takes sign x multiplier x its seats needed.
void FF_UPDATE_SEATS(std::int8_t sign, std::uint16_t catalogueId, std::uint8_t multiplier, std::uint8_t leaving);

// The speed of the slowest jet in the escort; 3000 when none travels.
std::uint16_t FF_ESCORT_SPEED();
inline constexpr std::uint16_t kNoJetSpeed = 3000;

// May an item of that row, taking `seats`, join the escort.
bool FF_CAN_BOARD(std::uint16_t catalogueId, std::int32_t seats);

bool FF_HAS_TWO_JETS();

struct OwnedItemInfo {
  std::uint16_t CatalogueId = 0;
  std::uint16_t Location = 0;
  std::uint16_t Kind = 0;
  std::uint16_t SubKind = 0;
  std::uint16_t Strength = 0;  // the strength that counts for the kind
  std::uint16_t Experience = 0;
  friend bool operator==(const OwnedItemInfo&, const OwnedItemInfo&) = default;
};

// All zero for a slot outside the table.
OwnedItemInfo FF_MoPR_INFO(std::uint16_t slot);

// The strength that counts for an item of a kind: brand objects brand (4),
// factories and stores business (5), anyone else the kind itself.
constexpr std::uint16_t FF_STRENGTH_KIND(std::uint16_t kind) {
  if (kind == 6) return 4;
  if (kind == 7 || kind == 8) return 5;
  return kind;
}
constexpr std::uint8_t FF_STRENGTH_KIND_2(std::uint16_t kind) {
  return static_cast<std::uint8_t>(FF_STRENGTH_KIND(kind) & 0xFF);
}

// Acquires a company object in the country and puts it into the country's
// first free base slot; with all three taken it is owned but in no slot.
// Returns the slot, or kNoSlot when nothing was acquired.
std::uint8_t ff_FORMIRAJ_BAZU(std::uint8_t country, std::uint16_t catalogueId);

// Takes a company object out of its country's base slot and gives it up.
void FF_REMOVE_BASE(std::uint16_t slot);

}  // namespace vantor
