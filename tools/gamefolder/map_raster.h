#pragma once
// A map view as areas: every pixel sea, a country, or foreign land, and the
// black border that closes every area. Across the border no two pixels that
// touch side by side belong to different areas, so the game's four-way fill
// from a country's point colours exactly that country's area.

#include <cstdint>
#include <vector>

#include "gamefolder/map_layout.h"

namespace vantor::gamefolder {

inline constexpr std::uint8_t kSeaArea = 0;
inline constexpr std::uint8_t kForeignArea = 200;  // land of other continents

struct MapAreas {
  std::vector<std::uint8_t> area;    // kSeaArea, a country number or kForeignArea
  std::vector<std::uint8_t> border;  // 1 on the black border
  std::uint8_t At(int x, int y) const { return area[Index(x, y)]; }
  bool Border(int x, int y) const { return border[Index(x, y)] != 0; }
  static std::size_t Index(int x, int y) { return MapIndex(x, y); }
};

// The areas of a view, checked against its seeds and open-sea boxes; a map
// that breaks a rule raises std::logic_error naming the view and the rule.
MapAreas MapAreasOf(std::uint8_t view);

}  // namespace vantor::gamefolder
