#pragma once
// What the world map shows in each view and where: the view a saved number
// stands for, the countries of a view and their points, the extra points the
// fills of a country start from, and what a press or the pointer is over.

#include <cstdint>
#include <span>

#include "core/state/world.h"

namespace vantor {

inline constexpr std::uint8_t kWorldView = 10;

// The continent views 1..7 and the world view 10 stand as they are; any
// other number (0 before the first showing, or from a damaged file) is the world.
std::uint8_t NormalMapView(std::uint8_t view);
constexpr bool IsContinentView(std::uint8_t view) { return view >= 1 && view <= 7; }

// Every country in the world view; in a continent view its own countries.
bool ShownInView(std::uint8_t country, std::uint8_t view);
// The country's WorldPoint in the world view, its ContinentPoint otherwise.
MapPoint ViewPoint(std::uint8_t country, std::uint8_t view);
// Where a country's name, flag and markers stand in its continent view: its
// second point when it has one.
MapPoint ContinentAnchor(std::uint8_t country);

// The further fill points of a country drawn as several areas.
struct ExtraSeed {
  bool world;  // the world view, else the country's continent view
  std::uint8_t country;
  MapPoint at;
};
std::span<const ExtraSeed> ExtraSeeds();

// The country a press at (x, y) asks to travel to, 0 for none: the nearest
// country point of the view within 20 pixels on both axes (or, in a
// continent view, whose second point is), by the distance from its first
// point; the later country wins a tie.
std::uint8_t NearestCountry(std::uint8_t view, int x, int y);

// Whether the pointer at (x, y) shows the cross over a country: strictly
// inside a square of radius 20 around a point (5 in the world view, but for
// the large countries 26, 29 and 39).
bool OverCountry(std::uint8_t view, int x, int y);
int HoverRadius(std::uint8_t country, std::uint8_t view);

}  // namespace vantor
