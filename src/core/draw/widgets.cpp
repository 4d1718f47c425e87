#include "core/draw/widgets.h"

#include "core/draw/kit/canvas_kit.h"

namespace vantor {

using platform::BrushStyle;

void FF_DRAW_ARROW(int x, int y, int size, std::uint8_t direction, platform::Canvas& canvas, Colour colour) {
  const kit::CanvasKeeper keep(canvas, kit::Keep::Brush);
  canvas.pen.width = 1;
  canvas.pen.colour = colour;
  canvas.brush = {colour, BrushStyle::Solid};
  const int tipX = direction == 1 ? x - size : x + size;
  canvas.Polygon({{x, y}, {x, y + 2 * size}, {tipX, y + size}});
}

void FF_DRAW_SHADOW(platform::Canvas& canvas, int width, int height) {
  kit::Polyline(canvas, 3, colours::kBlack, {{0, height - 2}, {width - 2, height - 2}, {width - 2, 0}});
}

void FF_DRAW_BUILD_FACTORY_HINT(platform::Canvas& canvas, int /*unused*/, int x, int y) {
  const kit::CanvasKeeper keep(canvas, kit::Keep::Font | kit::Keep::Brush | kit::Keep::PenColour);
  canvas.brush = {colours::kYellow, BrushStyle::Solid};
  kit::SetFont(canvas, "SMAllfonts", 7, colours::kBlack, false);
  canvas.TextOut(x, y + 3, " Production lower than sales: build Factory ");
}

void FF_TEXT_OUT(int x, int y, platform::Canvas& canvas, Colour fontColour, Colour brushColour, int /*screen*/) {
  const kit::CanvasKeeper keep(canvas, kit::Keep::Brush | kit::Keep::FontColour);
  canvas.brush = {brushColour, BrushStyle::Clear};
  kit::SetFont(canvas, "ARIAL", 7, fontColour, false);
  canvas.TextOut(x, y, "");
}

}  // namespace vantor
