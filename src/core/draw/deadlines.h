#pragma once
// The three deadline boxes of a timed mission: what is left to "Major
// Victory", "Victory" and "Draw", in a row or a column.

#include <cstdint>

#include "core/state/short_string.h"
#include "platform/ui/canvas.h"

namespace vantor {

// Deadline k (1 "Major Victory", 2 "Victory", 3 "Draw"): "9 hours" on its
// last day, "3 days" before, "-" once passed.
ShortString<20> DeadlineText(int k);

// Box k at (x, y) plus k - 1 steps of 15 down (vertical) or 150 across.
void FF_DRAW_DEADLINES(int x, int y, platform::Canvas& canvas, bool vertical);

}  // namespace vantor
