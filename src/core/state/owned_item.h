#pragma once
// One owned item: the player's character, an employee, a jet or a company object.

#include <cstdint>

#include "core/state/table.h"

namespace vantor {

struct OwnedItem {
  std::uint16_t CatalogueId = 0;  // 0 = free slot
  Table<std::uint16_t, 1, 5> Strength;
  std::uint8_t Kind = 0;
  std::uint8_t SubKind = 0;
  std::uint8_t Location = 0;  // a country, or 0 while in the escort
  std::uint16_t Experience = 0;
  std::uint8_t Level = 0;
  std::uint8_t Seats = 0;
  std::int32_t PricePaid = 0;

  friend bool operator==(const OwnedItem&, const OwnedItem&) = default;
};

}  // namespace vantor
