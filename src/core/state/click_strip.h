#pragma once
// The rows of clickable portraits that the map and the market register as
// they draw them, so that a click can tell which owned item it hit.

#include <cstdint>

#include "core/state/table.h"

namespace vantor {

inline constexpr int kClickStripCells = 30;

struct ClickStrip {
  std::uint16_t x = 0;  // left edge of the first cell, in the coordinates of the 800 x 600 screen
  std::uint16_t y = 0;  // top edge of the first cell
  std::uint8_t CellWidth = 0;
  std::uint8_t CellHeight = 0;
  std::uint8_t Horizontal = 0;                      // 1 left to right, 0 top to bottom
  std::uint16_t Count = 0;                          // registered cells; 0 takes no clicks
  Table<std::uint16_t, 1, kClickStripCells> Slots;  // the MoPR slot of each cell; 0 is no item

  friend bool operator==(const ClickStrip&, const ClickStrip&) = default;
};

namespace ClickStripNumber {
inline constexpr int kEscort = 1;     // the employees travelling with the player
inline constexpr int kCountry = 2;    // the employees stationed in a country
inline constexpr int kBaseSlots = 3;  // the country's three base slots on the side panel
}  // namespace ClickStripNumber

using ClickStripTable = Table<ClickStrip, 1, 3>;

// Every strip starts with its place and cell size, so a hit test never meets
// a strip without a cell size.
inline constexpr ClickStripTable kInitialClickStrips = [] {
  ClickStripTable strips;
  strips[ClickStripNumber::kEscort] = {8, 560, 28, 25, 1, 0, {}};
  strips[ClickStripNumber::kCountry] = {612, 86, 28, 25, 1, 0, {}};
  strips[ClickStripNumber::kBaseSlots] = {612, 131, 184, 55, 0, 0, {}};
  return strips;
}();

}  // namespace vantor
