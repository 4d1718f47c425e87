#pragma once
// What a click on the tutorial window does, step by step: it moves on in
// place, or closes and leaves a prompt on the screen behind it for the step
// that screen will show next, or ends the tutorial. And what the tutorial
// then leaves on that screen.

#include <optional>
#include <string>
#include <vector>

#include "core/ports/screen_port.h"
#include "frontend/tutorial/tutorial_steps.h"

namespace vantor {

// A prompt left on a screen after the window closed: a grey box, maybe the
// " TUTORIAL " header, texts and an arrow.
struct PromptText {
  int x = 0;
  int y = 0;
  std::string text;
  friend bool operator==(const PromptText&, const PromptText&) = default;
};

struct ScreenPrompt {
  FormId screen = FormId::f_mapa;
  int left = 0;  // the grey box
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool header = false;  // " TUTORIAL " at the box's corner
  int size = 12;        // scaled, bold
  // Shadowed texts are drawn black one pixel right and down first; the
  // others over a red copy one pixel right and down.
  bool shadowed = false;
  std::vector<PromptText> texts;
  std::optional<TutorialArrow> arrow;
};

enum class TutorialClickKind {
  Nothing,
  Advance,        // the window shows the next step where it now stands or is placed
  CloseWindow,    // closes; nothing else
  CloseAndLeave,  // closes and leaves a prompt; the step the next screen opens with is the Tag
  End,            // the end of the tutorial
};

struct TutorialClick {
  TutorialClickKind kind = TutorialClickKind::Nothing;
  int next = 0;                     // the step now on show (Advance) or in the Tag (CloseAndLeave)
  std::optional<TutorialPoint> at;  // where the window goes
  int waitMs = 0;
  bool waitBeforeClose = false;  // the wait comes before the window closes
  std::optional<int> page;       // TutorialPage for the map's continent label and the market
  bool mapTimer = false;         // switches the map's timer on
  std::optional<ScreenPrompt> prompt;
};

// The click on the window while `shown` is on show.
TutorialClick TutorialClickStep(int shown);

}  // namespace vantor
