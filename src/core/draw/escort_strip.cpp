#include "core/draw/escort_strip.h"

#include <vector>

#include "core/content/game_files.h"
#include "core/draw/click_strips.h"
#include "core/draw/kit/canvas_kit.h"
#include "core/draw/picture_files.h"
#include "core/draw/portrait.h"
#include "core/draw/scaled_size.h"
#include "core/draw/shared_pictures.h"

namespace vantor {

void FF_DRAW_ESCORT_STRIP(platform::Canvas& canvas, std::uint8_t country, std::uint8_t style) {
  PlaceEmployeeStrips();
  const EmployeeStripLook look = EmployeeStripLayout(country, style);
  const int x = look.x;
  const int y = look.y;
  const bool escort = country == 0;
  if (escort) DrawGamePicture(canvas, x - 8, y - 10, game_files::kEscortStripLabel.path, colours::kWhite);

  kit::CanvasKeeper keep(canvas, kit::Keep::Brush | kit::Keep::PenColour);
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.font = {"small fonts", ScaledSize(7), colours::kBlack};
  if (escort) {
    canvas.TextOut(x - 6, y + 29, EscortCaption());
  } else if (style == 0) {
    canvas.font.colour = colours::kGrey;
    canvas.TextOut(x, y - 11, CountryCaption());
  }

  canvas.pen.colour = colours::kGrey;
  for (int i = 1; i <= look.frames; ++i) {
    const int left = x + (i - 1) * look.step;
    canvas.Rectangle(left, y + 1, left + 27, y + 28);
  }

  const std::vector<std::uint16_t> shown = EmployeeStripSlots(country, look.most);
  for (std::size_t n = 0; n < shown.size(); ++n) {
    FF_MAKE_PORTRAIT(MoPR[shown[n]].CatalogueId, 2, shown[n]);
    canvas.Draw(x + static_cast<int>(n) * look.step, y + 1, PortraitBitmap);
  }
  RegisterEmployeeStrip(country, look.step, shown);

  if (escort) {
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.font = {"small fonts", ScaledSize(7), colours::kBlack};
    canvas.TextOut(x + 376, y + 28, SeatsLine());
    canvas.TextOut(x + 510, y + 28, SpeedLine());
    int j = 0;
    for (const std::uint16_t b : JetSlots()) {
      FF_MAKE_PORTRAIT(MoPR[b].CatalogueId, 2, b);
      canvas.Draw(550 - 28 * j, y, PortraitBitmap);
      ++j;
    }
  }
}

}  // namespace vantor
