#include "core/ports/screen_port.h"

#include "core/ports/combat_view.h"

namespace vantor {
namespace {

SilentScreens noScreens;
ScreenPort* current = &noScreens;

}  // namespace

CombatView& SilentScreens::Combat() {
  static SilentCombatView noView;
  return noView;
}

void InstallScreenPort(ScreenPort* port) { current = port ? port : &noScreens; }

ScreenPort& Screens() { return *current; }

}  // namespace vantor
