#pragma once
// The " TUTORIAL " tag that heads every tutorial box.

#include "platform/ui/canvas.h"

namespace vantor {

// Bold yellow on solid red at (x, y); the canvas's tools are as they were.
void DrawTutorialHeader(int x, int y, platform::Canvas& canvas);

}  // namespace vantor
