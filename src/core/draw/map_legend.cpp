#include "core/draw/map_legend.h"

#include "core/draw/kit/canvas_kit.h"
#include "core/state/game_state.h"

namespace vantor {

LegendCorner LegendPosition(std::uint8_t mapView) {
  switch (mapView) {
    case 1:
      return {10, 20};
    case 2:
    case 5:
    case 6:
      return {20, 455};
    case 7:  // in the sea at the bottom right, clear of the two arrows below Russia
      return {500, 455};
    case 3:
      return {480, 455};
    case 4:
      return {450, 450};
    default:  // the world
      return {510, 450};
  }
}

void FF_DRAW_MAP_LEGEND(int /*unused*/, platform::Canvas& canvas) {
  const kit::CanvasKeeper keep(canvas, kit::Keep::Brush);
  const LegendCorner at = LegendPosition(GameStatus.MapView);
  const bool brand = GameStatus.LegendMode == 1;
  for (int r = 0; r <= 5; ++r) {
    Colour colour = brand ? colours::kWhite : colours::kAqua;
    if (r > 0) colour = brand ? Settings.BrandLevels[r].LevelColour : Settings.EconomyLevels[r].LevelColour;
    canvas.brush = {colour, platform::BrushStyle::Solid};
    canvas.pen.colour = colour;
    canvas.Rectangle(at.x, at.y + 12 * r, at.x + 74, at.y + 12 * r + 10);
  }
  kit::SetFont(canvas, "ARIAL", 7, colours::kBlack, false);
  canvas.brush.style = platform::BrushStyle::Clear;
  if (brand) {
    canvas.TextOut(at.x, at.y, "Brand Status:");
  } else {
    canvas.TextOut(at.x + 1, at.y, "Economy Status:");
  }
  for (int r = 1; r <= 5; ++r) {
    const LevelStyle& level = brand ? Settings.BrandLevels[r] : Settings.EconomyLevels[r];
    if (brand) {
      canvas.font.colour = level.FontColour;
    } else {
      canvas.font.colour = r == 1 ? colours::kWhite : colours::kBlack;
    }
    canvas.TextOut(at.x + 4, at.y + 12 * r - 1, level.Name);
  }
}

}  // namespace vantor
