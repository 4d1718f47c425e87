#pragma once
// The location picker: turns a place code into a random country of it and,
// when asked for a kind, into a free company object there, under a brand filter.

#include <cstdint>

namespace vantor {

struct PickerResult {
  std::uint8_t Country = 0;        // 0 when nothing was found
  std::uint16_t CatalogueRow = 0;  // 0 without a kind, or when nothing was found
  friend bool operator==(const PickerResult&, const PickerResult&) = default;
};

// Filter 0 any country; 1 base brand points >= 60; 2 below 60; 3 26..60;
// any other filter, and a number that names no country, gives false (filter 0 takes any number).
bool FF_COUNTRY_FILTER(std::uint8_t country, std::uint8_t filter);

// The last row in use at the country with that kind and sub-kind that nobody owns; 0 when none.
std::uint16_t FF_FIND_FREE_OBJECT(std::uint8_t country, std::uint8_t kind, std::uint8_t subKind);

// code: 0 or 250 anywhere, 1..CountryCount a neighbour of that country,
// 151..200 a region set, 201..220 a continent; kind 0 asks for a country only.
// A region or continent with no country that passes falls back to anywhere.
PickerResult FF_IZBACI_ZEMLJUizOBLASTkont(std::uint8_t code, std::uint16_t salt, std::uint8_t kind,
                                          std::uint8_t subKind, std::uint8_t filter);

}  // namespace vantor
