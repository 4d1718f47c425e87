#pragma once
// What a country's three base slots show: in the side panel of the map and
// the market (style 0), where the drawn objects take clicks, and on the route
// form (style 1). The frames stay in place; the objects are packed from the
// top in base slot order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/click_strip.h"
#include "core/state/colour.h"

namespace vantor {

// (left, top)-(right, bottom), right and bottom left out.
struct SlotRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const SlotRect&, const SlotRect&) = default;
};

struct BaseSlotsLook {
  int X0 = 0;  // origin of the first slot
  int Y0 = 0;
  int RowHeight = 0;   // from one slot to the next
  int FrameRight = 0;  // right edge of the frames and of the value box
  int FrameHeight = 0;
  int PortraitSize = 0;
  int NameX = 0;
  int ValueTop = 0;    // top of the value box below the object's top
  bool Panel = false;  // style 0: title, shadows, strength lines, badges and clicks
  friend bool operator==(const BaseSlotsLook&, const BaseSlotsLook&) = default;
};

// Style 1 is the route form's; any other style draws as the side panel's.
BaseSlotsLook BaseSlotsLayout(std::uint8_t style);

inline constexpr int kBaseSlotPlaces = 3;
inline constexpr int kValueBoxWidth = 59;
inline constexpr int kValueBoxHeight = 24;

// The empty frame of slot place 0..2.
SlotRect EmptyBaseFrame(const BaseSlotsLook& look, int place);
// The top of the n-th drawn object, n from 0.
int BaseObjectTop(const BaseSlotsLook& look, int n);
// The side panel's box of the n-th object and its shadow.
SlotRect BaseObjectBox(const BaseSlotsLook& look, int n);
SlotRect BaseObjectShadow(const BaseSlotsLook& look, int n);
SlotRect BaseValueBox(const BaseSlotsLook& look, int n);

// The MoPR slots of the objects drawn: the country's base slots 1..3 in order
// that hold an owned company object.
std::vector<std::uint16_t> BaseSlotObjects(std::uint8_t country);

// Strip 3 after the side panel drew these objects: a row of 184 x 55 cells
// (the box and the gap below it) from (612, 131) on the screen, downwards.
// Without objects it takes no clicks.
ClickStrip BaseSlotStrip(const std::vector<std::uint16_t>& drawn);

// "Company Objects in city:"
std::string BaseSlotsTitle();

// The base icon over an object's portrait, -1 for a kind without one.
int SmallBaseIconIndex(int kind, int subKind);

// "Production Str:" for a factory, "Brand Strength:", "Sales Strength:".
std::string ObjectStrengthLabel(int kind);

struct BaseObjectValue {
  std::string Text;     // brand "+" points, units or the store's daily profit
  int FontSize = 0;     // scaled size
  std::string Caption;  // what the value counts
  friend bool operator==(const BaseObjectValue&, const BaseObjectValue&) = default;
};

// The value box of the object in the slot: its strength with its staff's
// bonus, or a store's daily profit.
BaseObjectValue BaseObjectValueOf(std::uint16_t slot);

struct StoreBadge {
  std::string_view Text;
  Colour Background = 0;
  int x = 0;
  int y = 0;
  friend bool operator==(const StoreBadge&, const StoreBadge&) = default;
};

// The doublings of a store's daily profit over its value box: its city's
// brand at 80 % or more, and its continent won (above the first when both).
// None for anything but a store.
std::vector<StoreBadge> StoreBadges(std::uint16_t slot, const SlotRect& valueBox);

inline constexpr Colour kBestBrandBadge = Rgb(0, 128, 0);
inline constexpr Colour kFullContinentBadge = Rgb(0, 183, 0);

}  // namespace vantor
