#include "operations/items/objects_overview.h"

#include <algorithm>

#include "core/rules/economy.h"
#include "core/rules/money.h"
#include "core/rules/owned_items.h"
#include "core/state/game_state.h"
#include "operations/map/base_slots.h"

namespace vantor {
namespace {

using namespace ObjectsOverviewLayout;

constexpr int kBestBrandPercent = 80;
constexpr Colour kProductionColour = Rgb(0, 128, 255);

int LastCountry() { return std::min<int>(GameStatus.CountryCount, CountryTable::kLast); }

std::string KindName(std::uint16_t kind) {
  if (!KindTableType::Holds(kind)) return {};
  return KindTable[kind].Name.str();
}

std::string CatalogueName(std::uint16_t id) {
  if (id == 0 || !CatalogueTable::Holds(id)) return {};
  return RO[id].Name.str();
}

// The figure block: what the object makes of its strength and its staff.
void Figures(OverviewRow& row, const OwnedItemInfo& info) {
  const int points = info.Strength + FF_CITY_BONUS(row.Country, row.Slot)[0];
  switch (info.Kind) {
    case 8:
      row.Caption = "Profit:";
      row.Value = FF_FORMAT_MONEY(FF_STORE_DAY(row.Slot).Profit).str();
      row.ValueColour = colours::kAqua;
      row.FullContinent = FF_CONTINENT_WON(row.Country, 0);
      row.BestBrand = FF_BRAND_IN_COUNTRY(row.Country) >= kBestBrandPercent;
      return;
    case 7:
      row.Caption = "Production";
      row.Value = std::to_string(points);
      row.ValueColour = kProductionColour;
      return;
    default:
      row.Caption = "Branding:";
      row.Value = "+" + std::to_string(points);
      row.ValueColour = colours::kLime;
      return;
  }
}

}  // namespace

std::vector<OverviewObject> OverviewObjects() {
  std::vector<OverviewObject> listed;
  for (int c = 1; c <= LastCountry(); ++c) {
    const auto country = static_cast<std::uint8_t>(c);
    for (const std::uint16_t slot : BaseSlotObjects(country)) listed.push_back({country, slot});
  }
  return listed;
}

std::uint8_t OverviewLastPage(std::size_t count) {
  if (count == 0) return 0;
  return static_cast<std::uint8_t>((count - 1) / kObjectsPerPage);
}

OverviewButtons OverviewButtonsOn(std::uint8_t page, std::uint8_t last) {
  if (last == 0) return {};
  return {true, page > 0, page < last};
}

std::uint8_t OverviewNextPage(std::uint8_t page, std::uint8_t last) {
  return page < last ? static_cast<std::uint8_t>(page + 1) : last;
}

std::uint8_t OverviewPreviousPage(std::uint8_t page) { return page > 0 ? static_cast<std::uint8_t>(page - 1) : 0; }

std::string OverviewTitle() {
  return std::string(VocabularyWords::Company) + " " + std::string(VocabularyWords::Object) + "s" + " Worldwide";
}

std::vector<OverviewRow> OverviewPage(std::uint8_t page) {
  const std::vector<OverviewObject> listed = OverviewObjects();
  const std::size_t first = static_cast<std::size_t>(page) * kObjectsPerPage;
  std::vector<OverviewRow> rows;
  std::uint8_t previous = 0;
  for (std::size_t k = first; k < listed.size() && k < first + kObjectsPerPage; ++k) {
    OverviewRow row;
    row.Country = listed[k].Country;
    row.Slot = listed[k].Slot;
    row.y = kY0 + kRowHeight * static_cast<int>(rows.size() + 1);
    const OwnedItemInfo info = FF_MoPR_INFO(row.Slot);
    row.CatalogueId = info.CatalogueId;
    row.CountryLine = row.Country != previous;
    previous = row.Country;
    if (row.CountryLine) {
      const Country& country = zm[row.Country];
      row.FlagIndex = country.FlagIndex - 1;
      row.Capital = country.Capital.str();
      row.BrandPoints = std::to_string(country.BaseBrandPoints) + "%";
    }
    row.KindName = KindName(info.Kind);
    row.Name = CatalogueName(info.CatalogueId);
    row.Strength = std::to_string(info.Strength);
    Figures(row, info);
    rows.push_back(std::move(row));
  }
  return rows;
}

OverviewTimerStep OverviewTimerTick(bool overviewVisible, bool tutorialVisible) {
  if (!overviewVisible) return {};
  if (GameStatus.TutorialMode == 0) return {false, true};
  if (tutorialVisible) return {};
  return {true, true};
}

}  // namespace vantor
