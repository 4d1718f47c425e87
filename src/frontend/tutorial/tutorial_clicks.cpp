#include "frontend/tutorial/tutorial_clicks.h"

namespace vantor {
namespace {

TutorialClick Advance(int next, std::optional<TutorialPoint> at = std::nullopt) {
  TutorialClick click;
  click.kind = TutorialClickKind::Advance;
  click.next = next;
  click.at = at ? at : TutorialWindowPosition(next);
  return click;
}

// The prompts that send the player from one screen to the next.
ScreenPrompt ReadTheBriefing() {
  ScreenPrompt prompt;
  prompt.screen = FormId::F_misija;
  prompt.left = 5;
  prompt.top = 170;
  prompt.right = 225;
  prompt.bottom = 220;
  prompt.header = true;
  prompt.size = 13;
  prompt.shadowed = true;
  prompt.texts = {{5, 185, "Now, read mission briefing"}, {5, 200, "then click to continue."}};
  return prompt;
}

ScreenPrompt Banner(FormId screen, int left, int top, int right, int bottom, const char* text,
                    std::optional<TutorialArrow> arrow) {
  ScreenPrompt prompt;
  prompt.screen = screen;
  prompt.left = left;
  prompt.top = top;
  prompt.right = right;
  prompt.bottom = bottom;
  prompt.texts = {{left + 5, top + 3, text}};
  prompt.arrow = arrow;
  return prompt;
}

TutorialClick CloseAndLeave(int next, int waitMs, ScreenPrompt prompt) {
  TutorialClick click;
  click.kind = TutorialClickKind::CloseAndLeave;
  click.next = next;
  click.waitMs = waitMs;
  click.prompt = std::move(prompt);
  return click;
}

}  // namespace

TutorialClick TutorialClickStep(int shown) {
  switch (shown) {
    case 5:
      return Advance(10);
    case 10:
    case 11:
    case 12:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 30:
      return Advance(shown + 1);
    case 13: {
      TutorialClick click = CloseAndLeave(20, 100, ReadTheBriefing());
      click.at = TutorialWindowPosition(20);
      return click;
    }
    case 25: {
      TutorialClick click = CloseAndLeave(27, 50,
                                          Banner(FormId::f_mapa, 65, 152, 250, 175, "click for continent map",
                                                 TutorialArrow{150, 230, ArrowDirection::Down, 1}));
      click.at = TutorialWindowPosition(27);
      click.page = 27;
      return click;
    }
    case 27: {
      TutorialClick click = CloseAndLeave(30, 50,
                                          Banner(FormId::f_mapa, 375, 309, 540, 332, "click for city Market",
                                                 TutorialArrow{605, 320, ArrowDirection::Right, 1}));
      click.at = TutorialWindowPosition(30);
      click.page = 30;
      return click;
    }
    case 31: {
      TutorialClick click = CloseAndLeave(35, 50,
                                          Banner(FormId::F_BUY, 550, 222, 720, 245, "click to return to map",
                                                 TutorialArrow{633, 300, ArrowDirection::Down, 1}));
      click.waitBeforeClose = true;
      click.mapTimer = true;
      return click;
    }
    case 40: {
      TutorialClick click =
          CloseAndLeave(50, 50, Banner(FormId::F_Baza3, 285, 187, 460, 210, "click to return to map", std::nullopt));
      click.waitBeforeClose = true;
      click.mapTimer = true;
      return click;
    }
    case 50:
      return Advance(51, TutorialPoint{456, 10});
    case 51:
      return Advance(53, TutorialPoint{56, 210});
    case 53: {
      TutorialClick click;
      click.kind = TutorialClickKind::CloseWindow;
      click.next = 53;
      return click;
    }
    case 55:
      return Advance(56, TutorialPoint{456, 10});
    case 56: {
      // The map shows the last step once it is the screen in front again.
      TutorialClick click;
      click.kind = TutorialClickKind::CloseWindow;
      click.next = 60;
      click.mapTimer = true;
      return click;
    }
    case 60: {
      TutorialClick click;
      click.kind = TutorialClickKind::End;
      click.waitMs = 50;
      return click;
    }
    default:
      return {};
  }
}

}  // namespace vantor
