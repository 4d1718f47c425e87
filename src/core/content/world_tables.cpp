#include "core/content/world_tables.h"

#include <algorithm>
#include <string>

#include "core/content/world_data.h"
#include "core/state/game_state.h"

namespace vantor {

void FillKindTable() {
  KindTable.Fill(KindEntry{});
  for (int kind = 1; kind <= 10; ++kind) KindTable[kind].Name = content::kKindNames[static_cast<std::size_t>(kind)];

  for (const content::SubKindRow& row : content::SubKindRows()) {
    SubKindEntry& entry = KindTable[row.kind].SubKinds[row.subKind];
    entry.Name = row.name;
    entry.SeatsNeeded = row.seatsNeeded;
    if (row.strengthKind != 0) {
      for (int level = 0; level <= 3; ++level)
        entry.StrengthByLevel[row.strengthKind][level] = static_cast<std::uint8_t>(row.strength.values[level]);
    }
    // A single price is the level-1 price; the fill-in below spreads it.
    if (row.price.single) {
      entry.PriceByLevel[1] = row.price.values[1];
    } else {
      for (int level = 0; level <= 3; ++level) entry.PriceByLevel[level] = row.price.values[level];
    }
    entry.EconomyModifier = row.economyModifier;
    entry.NamedFlag = row.named;
  }

  for (int kind = 1; kind <= 9; ++kind) {
    for (int sub = 1; sub <= 10; ++sub) {
      auto& price = KindTable[kind].SubKinds[sub].PriceByLevel;
      if (price[1] <= 0) continue;
      price[0] = price[1];
      if (price[2] == 0) price[2] = price[1];
      if (price[3] == 0) price[3] = price[1];
    }
  }
}

void FillCountries(std::uint8_t resetOnly) {
  GameStatus.CountryCount = 40;
  GameStatus.ContinentCount = 7;
  if (resetOnly != 0) return;

  for (int c = 1; c <= 40; ++c) {
    Country& country = zm[c];
    country.ContinentPoint = {};
    country.WorldPoint = {};
    country.Neighbours.Fill(0);
    country.FlagIndex = 0;
  }
  for (const content::CountryRow& row : content::CountryRows()) {
    Country& country = zm[row.number];
    country.ime = row.ime;
    country.Capital = row.capital;
    country.Continent = row.continent;
    country.ContinentPoint = {row.continentPoint.x, row.continentPoint.y};
    country.SecondContinentPoint = {row.secondPoint.x, row.secondPoint.y};
    country.WorldPoint = {row.worldPoint.x, row.worldPoint.y};
    for (int i = 1; i <= 8; ++i) country.Neighbours[i] = row.neighbours[static_cast<std::size_t>(i - 1)];
    country.EconomyLevel = row.economy;
    country.FlagIndex = row.flag;
  }
}

void ClearCountryState() {
  // A damaged save could hold a count beyond the table.
  const int last = std::min<int>(GameStatus.CountryCount, CountryTable::kLast);
  for (int c = 1; c <= last; ++c) zm[c].BaseSlots.Fill(0);
}

void FillRegionSets() {
  RegionSets.Fill(RegionSet{});
  for (const content::RegionSetRow& row : content::RegionSetRows()) {
    RegionSet& set = RegionSets[row.code];
    set.Code = row.code;
    for (std::uint8_t country : row.countries) set.Countries.set(country);
  }
}

std::string_view CountryShownName(std::uint8_t country) {
  if (!CountryTable::Holds(country)) return {};
  const Country& row = zm[country];
  return CountryNameSelector == 1 ? row.ime.view() : row.Capital.view();
}

ShortString<50> GetBankName(std::uint8_t country) {
  switch (country) {
    case 1:
      return "Norges Bank";
    case 2:
      return "Sveriges Riksbank";
    case 4:
      return "Danmarks Nationalbank";
    case 5:
      return "Banque de France";
    case 6:
      return "Deutsche Bundesbank";
    case 7:
      return "Banque Nationale de Belgique";
    case 8:
      return "De Nederlandsche Bank";
    case 9:
      return "Bank of England";
    case 10:
      return "Central Bank of Ireland";
    case 11:
      return "Banco de Espana";
    case 12:
      return "Banco de Portugal";
    case 13:
      return "Banca d Italia";
    case 19:
      return "Oesterreichische Nationalbank";
    case 20:
      return "Schweizerische Nationalbank";
    default:
      return "Central Bank of " + std::string(CountryShownName(country));
  }
}

}  // namespace vantor
