#pragma once
// Small drawing helpers of the screens: the triangle arrow, a form's shadow,
// the factory warning and the font set-up of the text screens.

#include <cstdint>

#include "platform/sys/colour.h"
#include "platform/ui/canvas.h"

namespace vantor {

// A filled triangle from (x, y) down to (x, y + 2 size) with its tip `size`
// to the left (direction 1) or to the right (direction 2). Leaves the pen in
// that colour.
void FF_DRAW_ARROW(int x, int y, int size, std::uint8_t direction, platform::Canvas& canvas, Colour colour);

// A black line three pixels wide along the right and bottom edges of a form
// of that size. The pen stays black and three wide.
void FF_DRAW_SHADOW(platform::Canvas& canvas, int width, int height);

// " Production lower than sales: build Factory " in black on yellow at (x, y + 3).
void FF_DRAW_BUILD_FACTORY_HINT(platform::Canvas& canvas, int unused, int x, int y);

// Draws nothing: it leaves the canvas with "ARIAL" at scaled size 7, regular,
// which the text screens then write with; font colour and brush come back.
void FF_TEXT_OUT(int x, int y, platform::Canvas& canvas, Colour fontColour, Colour brushColour, int screen);

}  // namespace vantor
