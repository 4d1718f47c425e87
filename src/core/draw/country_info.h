#pragma once
// The country box of the map's side panel and the route form: flag, name,
// economy, brand percent and the brand level bar.

#include <cstdint>

#include "platform/ui/canvas.h"

namespace vantor {

inline constexpr int kLevelBarWidth = 170;

// Pixels of the level bar at `percent`: Round(percent x 170 / 100), halves
// to even; 0 for no brand.
int LevelBarLength(std::int8_t percent);

// The bar with its shadow and the level's name centred over it; font,
// brush and pen come back as they were.
void FF_DRAW_LEVEL_BAR(std::uint8_t country, std::int8_t percent, platform::Canvas& canvas, int x, int y,
                       std::uint8_t mode);

void FF_DRAW_COUNTRY_INFO(std::uint8_t country, int x, int y, platform::Canvas& canvas, bool framed);

}  // namespace vantor
