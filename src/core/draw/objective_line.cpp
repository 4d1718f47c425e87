#include "core/draw/objective_line.h"

#include "core/content/game_files.h"
#include "core/draw/draw_support.h"
#include "core/draw/kit/canvas_kit.h"
#include "core/draw/object_card.h"
#include "core/draw/picture_files.h"
#include "core/draw/shared_pictures.h"
#include "core/rules/objective_text.h"
#include "core/state/mission_record.h"
#include "core/state/short_string.h"

namespace vantor {

void DrawObjectiveLine(std::uint8_t /*row*/, std::uint8_t goal, std::uint16_t target, std::uint16_t parameter,
                       std::uint16_t days, platform::Canvas& canvas, int textX, int textY, int pictureX, int pictureY,
                       int /*unused*/, bool withTime) {
  const kit::CanvasKeeper keep(canvas, kit::Keep::Brush);
  kit::SetFont(canvas, "ARIAL", 11, colours::kBlack, true);
  canvas.brush.style = platform::BrushStyle::Clear;
  const ShortString<65> text = ObjectiveText(goal, target, parameter, days, withTime);
  canvas.TextOut(textX + 1, textY + 1, text);
  canvas.font.colour = colours::kYellow;
  canvas.TextOut(textX, textY, text);

  if (goal == MissionGoal::kMakeMoney) {
    if (const auto picture = LoadGameJpeg(game_files::kProfitGoalPicture.path)) {
      if (const auto half = DecodePicture(*picture, 2)) canvas.Draw(pictureX - 30, pictureY + 2, *half);
    }
  } else if (goal == MissionGoal::kEliminate) {
    // The person to eliminate is shown as an opponent.
    DrawObjectCard(target, 0, 0, 1, false);
    canvas.Draw(pictureX, pictureY + 1, CardBitmap);
  }
}

}  // namespace vantor
