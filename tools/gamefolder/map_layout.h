#pragma once
// Where the game draws on the map pictures, and the points it fills from.
// The map pictures are drawn around these: every fill point inside its own
// country, and the legend, the region arrows with their names and the world
// map's continent labels over open sea, where the fills never reach.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/canvas.h"

namespace vantor::gamefolder {

using platform::Point;
using platform::Rect;

inline constexpr int kMapWidth = 600;
inline constexpr int kMapHeight = 552;
inline constexpr std::uint8_t kWorldView = 10;
// A pixel's place in a view's pixels, row by row.
constexpr std::size_t MapIndex(int x, int y) { return static_cast<std::size_t>(y) * kMapWidth + x; }
// The continent views 1..7 and the world.
inline constexpr std::array<std::uint8_t, 8> kMapViews = {1, 2, 3, 4, 5, 6, 7, kWorldView};

// The file of a view below the game folder: "SLI/SCR/K1.BMP" .. "K7.BMP", "K10.BMP".
std::string MapPictureName(std::uint8_t view);

// The further fill points of countries drawn as several areas.
struct ExtraSeed {
  bool world;  // the world view, else the country's continent view
  std::uint8_t country;
  Point at;
};
std::span<const ExtraSeed> ExtraSeeds();

// The arrows of a continent view to its neighbouring continents.
struct RegionArrow {
  int x = 0;  // 0: no arrow
  int y = 0;
  std::uint8_t direction = 0;  // 1 left, 2 up, 3 right, 4 down
  std::uint8_t target = 0;     // the continent it opens
};
std::array<RegionArrow, 5> RegionArrowsOf(std::uint8_t view);

// The top-left corner of the colour legend of a view.
Point LegendPosition(std::uint8_t view);
inline constexpr int kLegendWidth = 74;
inline constexpr int kLegendHeight = 70;  // six rows 12 apart, each 10 high

// The clickable continent labels of the world view.
struct ContinentLabel {
  std::uint8_t continent;
  Rect bounds;
};
std::span<const ContinentLabel> ContinentLabels();

// A point the fills of a view start from, or a second point of a country
// (where its name and markers stand in its continent view) that must lie in
// a filled area of that country.
struct MapSeed {
  std::uint8_t country;
  Point at;
  bool fills;
};
// The seeds of the view from the countries' points (the world tables must be
// filled) and the extra seeds.
std::vector<MapSeed> MapSeeds(std::uint8_t view);

// The boxes the game draws over the sea of a view: the legend with room for
// its texts, each arrow with its name below it and, in the world view, the
// continent labels. Generous enough for the game's fonts at every scale.
std::vector<Rect> OpenSeaBoxes(std::uint8_t view);

// The box the name of a region arrow takes, given the name's pixel size:
// below the arrow, ending at its right edge when it points right.
Rect ArrowNameBox(const RegionArrow& arrow, int textWidth, int textHeight);

}  // namespace vantor::gamefolder
