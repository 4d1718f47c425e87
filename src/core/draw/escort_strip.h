#pragma once
// The strip of portraits of the employees travelling with the player (along
// the bottom of the map and the market), or of those stationed in a country
// (the side panel, the route form); it registers what it shows for clicks.

#include <cstdint>

#include "platform/ui/canvas.h"

namespace vantor {

// Country 0 draws the escort strip with its jets; any other country the
// strip of its employees, style 0 on the side panel, style 1 on the route form.
void FF_DRAW_ESCORT_STRIP(platform::Canvas& canvas, std::uint8_t country, std::uint8_t style);

}  // namespace vantor
