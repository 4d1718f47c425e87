#pragma once
// The company's standing from what it owns: brand strength in a country and
// its level, continents won, a day of production, sales and profit, and
// contests already won. These read the state and change nothing.

#include <cstdint>

#include "core/state/table.h"

namespace vantor {

// The company's brand in a country, 0..100 percent. Items in the escort never count.
std::uint16_t FF_BRAND_IN_COUNTRY(std::uint8_t country);

// BrandLevel 1 "none" .. 5 "the best" of a percent.
std::uint8_t FF_100u5(std::uint16_t percent);
using BrandLevel = std::uint8_t;

// 1..3 of a value 0..500.
std::uint8_t FF_LEVEL_OF_3(std::uint16_t value);

// Every country of the continent at 60 % or more; continent 0 takes the country's own.
bool FF_CONTINENT_WON(std::uint8_t country, std::uint8_t continent);

// Every continent named by a decimal digit of the code is won (a digit 0 names none).
bool FF_CONTINENTS_WON(std::uint16_t code);

// Element 0 the bonus (the sum, kept in 8 bits); 1..10 the single strengths in the order found.
using StaffBonusList = Table<std::uint8_t, 0, 10>;

// What the company's people in the country add to a company object there.
StaffBonusList FF_CITY_BONUS(std::uint8_t country, std::uint16_t objectSlot);

struct StoreDay {
  std::int32_t Profit = 0;
  std::int32_t Units = 0;
  friend bool operator==(const StoreDay&, const StoreDay&) = default;
};
StoreDay FF_STORE_DAY(std::uint16_t slot);

struct DailyTotals {
  std::int32_t Production = 0;
  std::int32_t Sales = 0;
  std::int32_t Percent = 0;  // production over sales, at most 100
  std::int32_t Profit = 0;
  friend bool operator==(const DailyTotals&, const DailyTotals&) = default;
};
DailyTotals FF_DAILY_TOTALS();

// The contest of that code (22 Fashion Oscar, 21 fashion show, 41 brand campaign)
// was already won in the country.
bool FF_ALREADY_WON(std::uint8_t country, std::uint8_t combatCode);

}  // namespace vantor
