#include "operations/map/base_slots.h"

#include "core/rules/economy.h"
#include "core/rules/money.h"
#include "core/rules/owned_items.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

constexpr BaseSlotsLook kPanelLook{0, 130, 55, 184, 50, 3, 53, 26, true};
constexpr BaseSlotsLook kRouteLook{30, 110, 28, 234, 25, 2, 58, 0, false};
constexpr int kBoxWidth = 184;
constexpr int kBestBrandPercent = 80;

bool HoldsObject(std::uint16_t slot) {
  if (slot < 1 || slot > MoPRCapacity) return false;
  const OwnedItem& item = MoPR[slot];
  return item.CatalogueId != 0 && IsObjectKind(item.Kind);
}

}  // namespace

BaseSlotsLook BaseSlotsLayout(std::uint8_t style) { return style == 1 ? kRouteLook : kPanelLook; }

SlotRect EmptyBaseFrame(const BaseSlotsLook& look, int place) {
  const int top = look.Y0 + look.RowHeight * place;
  return {look.X0, top, look.FrameRight, top + look.FrameHeight};
}

int BaseObjectTop(const BaseSlotsLook& look, int n) { return look.Y0 + look.RowHeight * n; }

SlotRect BaseObjectBox(const BaseSlotsLook& look, int n) {
  const int top = BaseObjectTop(look, n);
  return {look.X0, top, look.X0 + kBoxWidth, top + 50};
}

SlotRect BaseObjectShadow(const BaseSlotsLook& look, int n) {
  const SlotRect box = BaseObjectBox(look, n);
  return {box.left + 2, box.top + 2, box.right + 2, box.bottom + 2};
}

SlotRect BaseValueBox(const BaseSlotsLook& look, int n) {
  const int left = look.FrameRight - kValueBoxWidth;
  const int top = BaseObjectTop(look, n) + look.ValueTop;
  return {left, top, left + kValueBoxWidth, top + kValueBoxHeight};
}

std::vector<std::uint16_t> BaseSlotObjects(std::uint8_t country) {
  std::vector<std::uint16_t> drawn;
  if (country < 1 || !CountryTable::Holds(country)) return drawn;
  for (const std::uint8_t slot : zm[country].BaseSlots) {
    if (HoldsObject(slot)) drawn.push_back(slot);
  }
  return drawn;
}

ClickStrip BaseSlotStrip(const std::vector<std::uint16_t>& drawn) {
  ClickStrip strip = kInitialClickStrips[ClickStripNumber::kBaseSlots];
  strip.Slots.Fill(0);
  strip.Count = 0;
  for (const std::uint16_t slot : drawn) {
    if (strip.Count == kClickStripCells) break;
    strip.Slots[++strip.Count] = slot;
  }
  return strip;
}

std::string BaseSlotsTitle() {
  return std::string(VocabularyWords::Company) + " " + std::string(VocabularyWords::Object) + "s in " +
         std::string(VocabularyWords::city) + ":";
}

int SmallBaseIconIndex(int kind, int subKind) {
  if (kind == 6) return subKind - 1;
  if (kind == 8) return subKind + 2;
  if (kind == 7) return subKind + 5;
  return -1;
}

std::string ObjectStrengthLabel(int kind) {
  if (!IsObjectKind(kind)) return {};
  return Settings.KindLabels[kind].str() + (kind == 7 ? " Str:" : " Strength:");
}

BaseObjectValue BaseObjectValueOf(std::uint16_t slot) {
  if (!HoldsObject(slot)) return {};
  const OwnedItemInfo info = FF_MoPR_INFO(slot);
  const int points = info.Strength + FF_CITY_BONUS(static_cast<std::uint8_t>(info.Location & 0xFF), slot)[0];
  switch (info.Kind) {
    case 6:
      return {"+" + std::to_string(points), 11, std::string(VocabularyWords::city) + " brand"};
    case 7:
      return {std::to_string(points), 11, "units per day"};
    default:
      return {FF_FORMAT_MONEY(FF_STORE_DAY(slot).Profit).str(), 10, "profit per day"};
  }
}

std::vector<StoreBadge> StoreBadges(std::uint16_t slot, const SlotRect& valueBox) {
  std::vector<StoreBadge> badges;
  if (!HoldsObject(slot) || MoPR[slot].Kind != 8) return badges;
  const std::uint8_t city = MoPR[slot].Location;
  const int x = valueBox.left + 5;
  int y = valueBox.top - 11;
  if (FF_BRAND_IN_COUNTRY(city) >= kBestBrandPercent) {
    badges.push_back({" x2 best brand ", kBestBrandBadge, x, y});
    y -= 11;
  }
  if (FF_CONTINENT_WON(city, 0)) badges.push_back({" x2 full cont ", kFullContinentBadge, x, y});
  return badges;
}

}  // namespace vantor
