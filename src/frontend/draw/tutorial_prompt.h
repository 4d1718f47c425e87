#pragma once
// A prompt the tutorial leaves on the screen behind its window.

#include "frontend/tutorial/tutorial_clicks.h"
#include "platform/ui/canvas.h"

namespace vantor {

// The grey box, the header, the texts and the arrow; the canvas's tools are
// as they were.
void DrawScreenPrompt(const ScreenPrompt& prompt, platform::Canvas& canvas);

}  // namespace vantor
