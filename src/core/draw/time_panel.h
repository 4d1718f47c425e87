#pragma once
// The day line over the status panel and the time-left panel below it: how
// long until the next deadline of a timed mission, or the day and hour of an
// untimed one.

#include <string>

#include "platform/ui/canvas.h"

namespace vantor {

// " Day: 3  Hour: 14 ".
std::string DayHourLine();

// Where the time panel's texts go, from its top-left corner: a timed mission
// has the numbers over their words, an untimed one the words over numbers
// 4 pixels lower.
struct TimePanelRows {
  int numbersY = 0;
  int wordsY = 0;
};
TimePanelRows TimePanelRowsAt(int y, bool timed);

// The combat screen writes no day line; it names its canvas here (nullptr
// when it goes).
void SetCombatScreenCanvas(const platform::Canvas* canvas);

// The day line for a timed mission, then the time panel. Brush and copy mode
// come back; the font stays changed.
void FF_DRAW_DAY_HOUR(int x, int y, bool withPicture, platform::Canvas& canvas);

// The time-left panel at (x, y); (0, 1) stands for the status panel's place
// (659, 521).
void FF_DRAW_TIME_PANEL(int x, int y, bool withPicture, platform::Canvas& canvas);

}  // namespace vantor
