#pragma once
// The ground of a map view before it is shared out among the countries:
// water, land of the view's countries, or foreign land, with the coasts
// roughened by noise and the water the game's drawings need kept open.

#include <cstdint>
#include <vector>

#include "gamefolder/map_layout.h"
#include "gamefolder/map_shapes.h"

namespace vantor::gamefolder {

enum class Ground : std::uint8_t { kWater, kLand, kForeign };

// One Ground a pixel, row by row.
using GroundMap = std::vector<Ground>;

// The view's shapes with their noisy coasts, and the water its drawings need.
GroundMap GroundOf(std::uint8_t view, const ViewShapes& shapes);

double SegmentDistance(double px, double py, Point a, Point b);
inline Rect Grown(const Rect& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

}  // namespace vantor::gamefolder
