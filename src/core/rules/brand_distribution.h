#pragma once
// The company's brand in every country at the start of a mission: the
// mission's presets first, then the rest spread over the five brand bands.

#include <cstdint>

namespace vantor {

// Gives the country, or every country of the region set or continent, base
// brand points drawn from centre - spread .. centre + spread - 1 (at least 1, below 100).
void PresetBrand(std::uint8_t area, std::int8_t centre, std::int8_t spread);

// Gives every country without points a band: about 9 - K, 10 - K, 10 and
// K + 7 countries in bands 1..4 (counting the presets), the rest in band 5.
// The first argument has no effect. Always ends.
void DistributeBrand(std::int8_t worldEconomy, std::int8_t korektorBrand);

}  // namespace vantor
