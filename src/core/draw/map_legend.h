#pragma once
// The legend of the map colouring: the five brand levels or the five
// economy levels under a heading, in a corner the map leaves free.

#include <cstdint>

#include "platform/ui/canvas.h"

namespace vantor {

struct LegendCorner {
  int x = 0;
  int y = 0;
  friend bool operator==(const LegendCorner&, const LegendCorner&) = default;
};

// The top-left corner of the legend on the map of that view.
LegendCorner LegendPosition(std::uint8_t mapView);

void FF_DRAW_MAP_LEGEND(int unused, platform::Canvas& canvas);

}  // namespace vantor
