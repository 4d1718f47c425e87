#pragma once
// The player's status panel in the lower right corner of the screens of
// play: character, names, cash, strengths, day and time left, and the day's
// production, sales and profit.

#include <cstdint>

#include "core/rules/economy.h"
#include "platform/ui/canvas.h"

namespace vantor {

// Where the character's picture of w x h goes: centred in the 50 x 50 well at (746, 469).
platform::Point CharacterPicturePlace(int width, int height);

// The level picture of the character: its level, at most the last picture.
int StatusLevelIndex();

// The day's totals shown at the bottom, and whether the factory hint goes
// under them (production below sales).
struct StatusTotals {
  DailyTotals totals;
  bool factoryHint = false;
};
StatusTotals StatusPanelTotals();

// Always at its own place; the position and the flags are not used.
void FF_DRAW_STATUS_PANEL(platform::Canvas& canvas, int x, int y, int flag1, int flag2);

}  // namespace vantor
