#pragma once
// The side panel of the current city, at the top right of the map and the
// market: the country box, the player's people there and the company
// objects the company owns in the city. The base slots are drawn in two
// styles: 0 in the side panel (registered as strip 3), 1 on the route form.

#include <cstdint>

namespace vantor::platform {
class Canvas;
}

namespace vantor {

// Draws the side panel of CurrentCountry at (612, 1) of the canvas.
void DrawSidePanel(platform::Canvas& canvas);

// The panels a play screen (the map, the market) redraws after a change: the
// escort strip at the top left, the status panel at (600, 415) and the side
// panel, each when asked for; the canvas is left as it was found.
void RedrawPlayPanels(platform::Canvas& canvas, bool strip, bool status, bool side);

// The three base slots of a country on the canvas, in style 0 or 1.
void DrawBaseSlots(std::uint8_t country, platform::Canvas& canvas, std::uint8_t style);

}  // namespace vantor
