#include "frontend/draw/tutorial_header.h"

#include <string>

#include "core/draw/kit/screen_kit.h"

namespace vantor {

void DrawTutorialHeader(int x, int y, platform::Canvas& canvas) {
  const kit::CanvasKeeper keep(canvas);
  const std::string face = canvas.font.name;  // any plain face: the canvas's own
  kit::SetFont(canvas, kit::Scaled(face, 8, colours::kYellow, true));
  canvas.brush = {colours::kRed, platform::BrushStyle::Solid};
  canvas.TextOut(x, y, " TUTORIAL ");
}

}  // namespace vantor
