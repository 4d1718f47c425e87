#pragma once
// The market of the current city: what it offers and in what numbers, and
// the view of it that the market screen shows under a filter.

#include <cstdint>

namespace vantor {

// The filters of the market view: 0 every offer; 1..1000 one catalogue kind;
// above 1000 three kinds, the decimal digits of code - 1000.
namespace MarketFilterCode {
inline constexpr std::uint16_t kAll = 0;
inline constexpr std::uint16_t kObjects = 1678;
inline constexpr std::uint16_t kPeople = 1452;
inline constexpr std::uint16_t kJets = 3;
inline constexpr std::uint16_t kModels = 2;
inline constexpr std::uint16_t kBusiness = 5;
inline constexpr std::uint16_t kBrand = 4;
inline constexpr std::uint16_t kDocsAndTech = 9;
}  // namespace MarketFilterCode

// Rebuilds RZ with the offers of the country, each with a fresh quantity.
// The market holds at most 250 offers.
void BuildCountryMarket(std::uint8_t country);

bool IsOfferedInCountry(std::uint16_t row, std::uint8_t country);

// The quantity a new offer of that row has in the country: 1 for an individual.
std::int32_t RollMarketQuantity(std::uint16_t id, std::uint8_t country);

// Rebuilds RZT with the offers of RZ that pass the filter and are not sold
// out, in RZ order; returns their number. With none, RZT stays empty and
// the screen keeps the rows it shows.
std::uint8_t FillMarketView(std::uint16_t code);

// Some offer that passes the filter still has units.
bool MarketHasClass(std::uint16_t code);

// The first owned jet; 0 when the player owns none.
std::uint8_t FindPassengerJet();

}  // namespace vantor
