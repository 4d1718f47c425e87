/*
 * Builds the words of the buy-a-unit dialog and the out-of-business notice, and puts a catalogue
 * unit into the escort; ids and tag parts are tested before they serve as an index.
 */
#include "operations/escort/hidden_dialogs.h"

#include "core/rules/money.h"
#include "core/rules/owned_items.h"
#include "core/state/data_limits.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

// Holds has to stand before the lookup, so that RO is indexed only with an id the table has.
bool IsRow(std::uint16_t id) { return id != 0 && CatalogueTable::Holds(id) && RO[id].id != 0; }

}  // namespace

HiddenBuyLines HiddenBuyText(std::uint16_t catalogueId) {
  const bool row = IsRow(catalogueId);
  HiddenBuyLines lines;
  lines.lb01 = "You want to buy " + (row ? std::string(RO[catalogueId].Name.view()) : std::string());
  lines.LB02 = "for " + std::string(VocabularyWords::Company) + " forces?";
  lines.LB03 = "Unit price: " + std::string(FF_FORMAT_MONEY(row ? RO[catalogueId].CENA : 0).view());
  return lines;
}

std::uint8_t TakeIntoEscort(std::uint16_t catalogueId) {
  if (!IsRow(catalogueId)) return kNoSlot;
  return FF_POPUNI_NOVI_MoPR(catalogueId, 0, 0);
}

std::array<std::string, 6> OutOfBusinessText(int tag) {
  std::array<std::string, 6> labels;
  if (tag < 0) return labels;
  const int mode = tag / 100000000;
  // Tag 200030004 gives mode 2, then 20003 % 10000 = country 3, and kind 4; a country or kind out
  // of range leaves only its own word empty.
  const int country = tag / 10000 % 10000;
  const int kind = tag % 10000;
  if (mode == 1) {
    labels[1] = "You are out of the business.";
    labels[2] = "End of Mission.";
  } else if (mode == 2) {
    const std::string capital = CountryTable::Holds(country) ? std::string(zm[country].Capital.view()) : std::string();
    const std::string object = kind >= 1 && kind <= 5 ? std::string(GoalObjectNames[kind].view()) : std::string();
    labels[1] = "Your " + capital + " " + object + " is out of business";
  }
  return labels;
}

}  // namespace vantor
