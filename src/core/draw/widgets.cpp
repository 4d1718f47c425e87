#include "core/draw/widgets.h"

#include "core/draw/canvas_keeper.h"
#include "core/draw/draw_support.h"
#include "core/draw/scaled_size.h"

namespace vantor {

using platform::BrushStyle;

void FF_DRAW_ARROW(int x, int y, int size, std::uint8_t direction, platform::Canvas& canvas, Colour colour) {
  const BrushKeeper keep(canvas);
  canvas.pen.width = 1;
  canvas.pen.colour = colour;
  canvas.brush = {colour, BrushStyle::Solid};
  const int tipX = direction == 1 ? x - size : x + size;
  canvas.Polygon({{x, y}, {x, y + 2 * size}, {tipX, y + size}});
}

void FF_DRAW_SHADOW(platform::Canvas& canvas, int width, int height) {
  canvas.pen.colour = colours::kBlack;
  canvas.pen.width = 3;
  canvas.MoveTo(0, height - 2);
  canvas.LineTo(width - 2, height - 2);
  canvas.LineTo(width - 2, 0);
}

void FF_DRAW_BUILD_FACTORY_HINT(platform::Canvas& canvas, int /*unused*/, int x, int y) {
  const platform::Font font = canvas.font;
  const platform::Brush brush = canvas.brush;
  const Colour pen = canvas.pen.colour;
  canvas.brush = {colours::kYellow, BrushStyle::Solid};
  SetFont(canvas, "SMAllfonts", ScaledSize(7), colours::kBlack, false);
  canvas.TextOut(x, y + 3, " Production lower than sales: build Factory ");
  canvas.font = font;
  canvas.brush = brush;
  canvas.pen.colour = pen;
}

void FF_TEXT_OUT(int x, int y, platform::Canvas& canvas, Colour fontColour, Colour brushColour, int /*screen*/) {
  const platform::Brush brush = canvas.brush;
  const Colour keptFontColour = canvas.font.colour;
  canvas.brush = {brushColour, BrushStyle::Clear};
  SetFont(canvas, "ARIAL", ScaledSize(7), fontColour, false);
  canvas.TextOut(x, y, "");
  canvas.brush = brush;
  canvas.font.colour = keptFontColour;
}

}  // namespace vantor
