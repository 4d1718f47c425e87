// Vantor: builds the world, then opens the game window on the main menu.

#include "core/state/life_cycle.h"
#include "frontend/start/program_start.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
  vantor::RunStartUpSequence();
  return vantor::platform::RunApplication(argc, argv, vantor::StartScreens);
}
