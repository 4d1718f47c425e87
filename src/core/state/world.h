#pragma once
// The rows of the fixed world: catalogue kinds and sub-kinds, countries and
// named sets of countries.

#include <bitset>
#include <cstdint>

#include "core/state/short_string.h"
#include "core/state/table.h"

namespace vantor {

struct SubKindEntry {
  ShortString<23> Name;  // empty = the sub-kind does not exist
  std::int32_t SeatsNeeded = 0;
  Table<Table<std::uint8_t, 0, 3>, 1, 5> StrengthByLevel;  // [strength kind][level]
  Table<std::int32_t, 0, 3> PriceByLevel;
  std::uint16_t LastObjectRow = 0;
  std::int32_t EconomyModifier = 0;
  std::uint8_t NamedFlag = 0;
  friend bool operator==(const SubKindEntry&, const SubKindEntry&) = default;
};

struct KindEntry {
  ShortString<27> Name;
  Table<SubKindEntry, 1, 10> SubKinds;
  friend bool operator==(const KindEntry&, const KindEntry&) = default;
};

struct MapPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const MapPoint&, const MapPoint&) = default;
};

struct Country {
  ShortString<15> ime;
  ShortString<15> Capital;
  std::uint8_t Continent = 0;
  MapPoint ContinentPoint;
  MapPoint SecondContinentPoint;  // (0, 0) when there is none
  MapPoint WorldPoint;
  Table<std::uint8_t, 1, 8> Neighbours;  // ends at the first 0
  std::uint8_t EconomyLevel = 0;
  Table<std::uint8_t, 1, 3> BaseSlots;  // MoPR slots, 0 = free
  std::int8_t BaseBrandPoints = 0;
  std::uint8_t FlagIndex = 0;
  friend bool operator==(const Country&, const Country&) = default;
};

struct RegionSet {
  std::uint8_t Code = 0;
  std::bitset<256> Countries;
  friend bool operator==(const RegionSet&, const RegionSet&) = default;
};

}  // namespace vantor
