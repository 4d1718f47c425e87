#pragma once
// One row of the catalogue: a person, a jet or a company object. The market
// offers, the market view and the goods carried use the same row.

#include <cstdint>

#include "core/state/short_string.h"
#include "core/state/table.h"

namespace vantor {

// Where a catalogue row, a mission or an offer is placed.
namespace LocationCode {
inline constexpr std::uint8_t kAnywhere = 0;
inline constexpr std::uint8_t kFirstCountry = 1;
inline constexpr std::uint8_t kLastCountry = 150;
inline constexpr std::uint8_t kFirstRegionSet = 151;
inline constexpr std::uint8_t kLastRegionSet = 200;
inline constexpr std::uint8_t kFirstContinent = 201;  // 200 + the continent
inline constexpr std::uint8_t kLastContinent = 220;
inline constexpr std::uint8_t kAnywhereToo = 250;
inline constexpr std::uint8_t kOfferedEverywhere = 255;
}  // namespace LocationCode

namespace CatalogueState {
inline constexpr std::uint8_t kFree = 0;
inline constexpr std::uint8_t kOwned = 10;
inline constexpr std::uint8_t kOwnedWithdrawn = 11;
inline constexpr std::uint8_t kWithdrawn = 100;
}  // namespace CatalogueState

namespace Mobility {
inline constexpr std::uint8_t kIndividual = 1;
inline constexpr std::uint8_t kGenericStaff = 2;
}  // namespace Mobility

struct CatalogueEntry {
  std::uint16_t id = 0;  // equal to the row number; 0 marks an empty row
  std::uint8_t CatalogueKind = 0;
  std::uint8_t SubKind = 0;
  ShortString<25> Name;
  std::uint8_t Location = 0;
  ShortString<5> PictureCode;
  Table<std::uint16_t, 1, 5> Strength;  // by strength kind
  std::uint8_t SpecialtyBonus = 0;
  std::uint8_t JetSeats = 0;
  std::int32_t SeatsNeeded = 0;
  std::int32_t CENA = 0;  // price in dollars
  std::uint8_t PricePercent = 0;
  std::int32_t SecondPrice = 0;
  std::uint8_t KOL = 0;  // quantity
  ShortString<4> PictureFolder;
  std::uint8_t ZV = 0;  // level 0..3
  std::uint8_t Mobility = 0;
  std::uint16_t JetSpeed = 0;
  std::uint8_t CatalogueState = 0;

  friend bool operator==(const CatalogueEntry&, const CatalogueEntry&) = default;
};

}  // namespace vantor
