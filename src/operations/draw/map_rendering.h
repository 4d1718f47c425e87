#pragma once
// The picture of the world map: the view's map with every shown country
// filled in its brand or economy colour, the legend, the arrows to the
// neighbouring continents, the names and flags of a continent's countries,
// the player's people and company objects in each country and the circle
// around the current city. Composed in MapBuffer and copied out in one go,
// so the screen never shows it half drawn.

#include <cstdint>

#include "platform/ui/bitmap.h"

namespace vantor {

inline constexpr int kMapWidth = 600;
inline constexpr int kMapHeight = 552;

// The view's picture with its fills, legend and arrows, kept until the view
// changes; and the composed picture. Both live while the map is shown.
extern platform::Bitmap MapBackground;
extern platform::Bitmap MapBuffer;

// Makes the two bitmaps when they do not exist yet; lets them go.
void CreateMapBuffers();
void FreeMapBuffers();

// GameFolder + "\SLI\SCR\K" + view + ".BMP" into MapBackground. A missing or
// damaged picture is reported once and leaves a black map, which no fill
// spreads over; the answer tells whether the picture was read.
bool LoadMapBackground(std::uint8_t view);

// Redraws the map of MapView into MapBuffer and copies it to the canvas at
// (0, 0). The map form sets its continent labels for the view itself.
void RedrawMap(platform::Canvas& canvas);

// Mode 1 the world's small markers, 0 the continent view's portraits.
void DrawCountryUnits(std::uint8_t mode, std::uint8_t country, int x, int y, platform::Canvas& canvas);
void DrawCountryBases(std::uint8_t mode, std::uint8_t country, int x, int y, platform::Canvas& canvas);
void DrawRegionArrows(std::uint8_t view, platform::Canvas& canvas);

}  // namespace vantor
