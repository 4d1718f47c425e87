#include "operations/items/staff_bonus.h"

#include "core/rules/owned_items.h"
#include "core/state/game_state.h"

namespace vantor {

std::vector<StaffMember> ObjectStaff(std::uint8_t country, std::uint16_t objectSlot) {
  std::vector<StaffMember> staff;
  if (objectSlot < 1 || objectSlot > MoPRCapacity) return staff;
  const OwnedItem& object = MoPR[objectSlot];
  if (object.CatalogueId == 0 || !IsObjectKind(object.Kind)) return staff;
  const std::uint16_t strengthKind = FF_STRENGTH_KIND(object.Kind);
  for (int slot = 1; slot <= MoPRCapacity; ++slot) {
    const OwnedItem& item = MoPR[slot];
    if (item.CatalogueId == 0 || item.Location != country || item.Kind != strengthKind) continue;
    staff.push_back({static_cast<std::uint16_t>(slot), item.Strength[strengthKind]});
  }
  return staff;
}

std::string StaffBonusText(const std::vector<StaffMember>& staff) {
  std::string text;
  for (const StaffMember& member : staff) {
    text += "+" + std::to_string(member.Strength);
    if (text.size() >= kStaffBonusTextLength) break;
  }
  if (text.size() > kStaffBonusTextLength) text.resize(kStaffBonusTextLength);
  return text;
}

StaffBonusPlace StaffPortraitPlace(int x, int y, int i, bool layout) {
  const int left = x + 16 * i;
  if (layout) return {left, y, left - 1, y + 10};
  return {left, y + 11, left - 1, y};
}

StaffBonusPlace StaffTextPlace(int x, int y, bool layout) { return {0, 0, x - 1, layout ? y + 10 : y}; }

}  // namespace vantor
