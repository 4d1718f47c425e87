#include <algorithm>

#include "core/rules/economy.h"
#include "core/rules/text_helpers.h"
#include "core/state/game_state.h"
#include "platform/sys/plain_message.h"

namespace vantor {
namespace {

// The countries that exist; 0 is the escort, which is no country.
bool IsCountry(std::uint8_t country) { return country >= 1 && CountryTable::Holds(country); }

int CountriesInUse() { return std::min<int>(GameStatus.CountryCount, CountryTable::kLast); }

bool ContinentDigitWon(std::uint16_t digit) {
  return digit == 0 || FF_CONTINENT_WON(0, static_cast<std::uint8_t>(digit));
}

}  // namespace

std::uint16_t FF_BRAND_IN_COUNTRY(std::uint8_t country) {
  if (!IsCountry(country)) return 0;
  std::int64_t people = 0;
  std::int64_t objects = 0;
  std::int64_t objectCount = 0;
  for (int slot = 1; slot <= MoPRCapacity; ++slot) {
    const OwnedItem& item = MoPR[slot];
    if (item.CatalogueId == 0 || item.Location != country) continue;
    if (item.Kind == 4) people += item.Strength[4];
    if (item.Kind == 6) {
      objectCount += 1;
      objects += item.Strength[4];
    }
  }
  // Each brand object multiplies what the brand people bring.
  const std::int64_t value = objectCount == 0 ? people : objects + objectCount * people;
  const std::int8_t base = zm[country].BaseBrandPoints;
  if (base < 0) platform::ShowMessage("manje od 0");
  return static_cast<std::uint16_t>(std::clamp<std::int64_t>(value + base, 0, 100));
}

std::uint8_t FF_100u5(std::uint16_t percent) {
  if (percent < 20) return 1;
  if (percent < 40) return 2;
  if (percent < 60) return 3;
  if (percent < 80) return 4;
  return 5;
}

std::uint8_t FF_LEVEL_OF_3(std::uint16_t value) {
  if (value < 34) return 1;
  if (value <= 66) return 2;
  return 3;
}

bool FF_CONTINENT_WON(std::uint8_t country, std::uint8_t continent) {
  if (continent == 0) continent = IsCountry(country) ? zm[country].Continent : 0;
  const int countries = CountriesInUse();
  for (int c = 1; c <= countries; ++c) {
    const auto other = static_cast<std::uint8_t>(c);
    if (zm[c].Continent == continent && FF_BRAND_IN_COUNTRY(other) < 60) return false;
  }
  return true;
}

bool FF_CONTINENTS_WON(std::uint16_t code) {
  // 100 and codes of more than three digits name no continents.
  if (code == 100 || code > 999) return false;
  const DigitList digits = FF_DIGITS(code);
  return ContinentDigitWon(digits[1]) && ContinentDigitWon(digits[2]) && ContinentDigitWon(digits[3]);
}

bool FF_ALREADY_WON(std::uint8_t country, std::uint8_t combatCode) {
  std::uint16_t low = 0;
  std::uint16_t high = 0;
  switch (combatCode) {
    case 22:
      low = 10001, high = 19998;
      break;
    case 21:
      low = 20001, high = 29998;
      break;
    case 41:
      low = 30001, high = 39998;
      break;
    default:
      return false;
  }
  const int count = std::min<int>(EventLog[0].Value, EventLogTable::kLast);
  for (int i = 1; i <= count; ++i) {
    const EventLogEntry& entry = EventLog[i];
    if (entry.EventCode >= low && entry.EventCode <= high && entry.Value == country) return true;
  }
  return false;
}

}  // namespace vantor
