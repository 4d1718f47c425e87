#include "core/rules/owned_items.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

// Country 0 is the escort, and a number past the table names no country.
bool HasBaseSlots(std::uint8_t country) { return country >= 1 && CountryTable::Holds(country); }

}  // namespace

std::uint8_t ff_FORMIRAJ_BAZU(std::uint8_t country, std::uint16_t catalogueId) {
  if (!HasBaseSlots(country)) return kNoSlot;
  const std::uint8_t slot = FF_POPUNI_NOVI_MoPR(catalogueId, 0, country);
  if (slot == kNoSlot) return kNoSlot;
  for (std::uint8_t& base : zm[country].BaseSlots) {
    if (base == 0) {
      base = slot;
      break;
    }
  }
  return slot;
}

void FF_REMOVE_BASE(std::uint16_t slot) {
  if (!OwnedItemTable::Holds(slot)) return;
  const std::uint8_t country = MoPR[slot].Location;
  if (HasBaseSlots(country)) {
    for (std::uint8_t& base : zm[country].BaseSlots) {
      if (base == slot) {
        base = 0;
        break;
      }
    }
  }
  FF_DELETE_MoPR(slot);
}

}  // namespace vantor
