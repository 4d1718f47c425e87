#pragma once
// The objective of a mission in one shadowed line, with the picture of what
// it asks for: the money for a money goal, the person to eliminate as an
// opponent's card.

#include <cstdint>

#include "platform/ui/canvas.h"

namespace vantor {

void DrawObjectiveLine(std::uint8_t row, std::uint8_t goal, std::uint16_t target, std::uint16_t parameter,
                       std::uint16_t days, platform::Canvas& canvas, int textX, int textY, int pictureX, int pictureY,
                       int unused, bool withTime);

}  // namespace vantor
