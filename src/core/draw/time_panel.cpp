#include "core/draw/time_panel.h"

#include "core/content/game_files.h"
#include "core/draw/kit/canvas_kit.h"
#include "core/draw/picture_files.h"
#include "core/rules/clock.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

const platform::Canvas* combatCanvas = nullptr;

bool Timed() { return GameStatus.Deadlines[1] != 0; }

}  // namespace

std::string DayHourLine() {
  return " Day: " + std::to_string(GameStatus.GameClock.Day) + "  Hour: " + std::to_string(GameStatus.GameClock.Hour) +
         " ";
}

TimePanelRows TimePanelRowsAt(int y, bool timed) {
  const int u = timed ? 0 : 1;
  return {y + 13 + 4 * u, y + 26 - 22 * u};
}

void SetCombatScreenCanvas(const platform::Canvas* canvas) { combatCanvas = canvas; }

void FF_DRAW_DAY_HOUR(int x, int y, bool withPicture, platform::Canvas& canvas) {
  {
    const kit::CanvasKeeper keep(canvas, kit::Keep::Brush | kit::Keep::CopyMode);
    kit::SetFont(canvas, "small fonts", 7, colours::kBlack, false);
    canvas.brush.style = platform::BrushStyle::Clear;
    if (Timed() && &canvas != combatCanvas) canvas.TextOut(730, 452, DayHourLine());
  }
  FF_DRAW_TIME_PANEL(x, y, withPicture, canvas);
}

void FF_DRAW_TIME_PANEL(int x, int y, bool withPicture, platform::Canvas& canvas) {
  if (x == 0 && y == 1) {
    x = 659;
    y = 521;
  }
  const bool timed = Timed();
  if (withPicture) {
    const auto& file = timed ? game_files::kTimePanel : game_files::kTimePanelAsap;
    if (const auto picture = LoadGamePicture(file.path)) canvas.Draw(x, y, *picture);
  }
  const kit::CanvasKeeper keep(canvas, kit::Keep::Brush | kit::Keep::CopyMode);
  canvas.copyMode = platform::CopyMode::SrcCopy;
  canvas.brush = {colours::kBlack, platform::BrushStyle::Solid};
  canvas.FillRect({x + 8, y + 18, x + 76, y + 36});

  const TimeLeftTexts left = FF_TIME_LEFT(0);
  const TimePanelRows rows = TimePanelRowsAt(y, timed);
  kit::SetFont(canvas, "ARIAL", 10, colours::kYellow, true);
  canvas.brush.style = platform::BrushStyle::Clear;
  kit::CentredText(canvas, x + 9, 30, rows.numbersY, left.DaysNumber);
  kit::CentredText(canvas, x + 44, 30, rows.numbersY, left.HoursNumber);
  kit::SetFont(canvas, "SMALLFONTS", 7, colours::kYellow, false);
  kit::CentredText(canvas, x + 9, 30, rows.wordsY, left.DaysWord);
  kit::CentredText(canvas, x + 44, 30, rows.wordsY, left.HoursWord);
}

}  // namespace vantor
