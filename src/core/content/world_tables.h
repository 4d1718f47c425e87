#pragma once
// Filling the fixed world: the kind table, the countries and the region sets.

#include <cstdint>
#include <string_view>

#include "core/state/short_string.h"

namespace vantor {

void FillKindTable();
// With resetOnly 0 fills every country; otherwise only sets CountryCount and ContinentCount.
void FillCountries(std::uint8_t resetOnly);
void ClearCountryState();  // empties every country's base slots
void FillRegionSets();

// The name of a country's central bank, for mission texts.
ShortString<50> GetBankName(std::uint8_t country);

// The name the screens show for a country: its capital.
std::string_view CountryShownName(std::uint8_t country);

}  // namespace vantor
