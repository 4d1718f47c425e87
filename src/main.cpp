// Vantor: builds the world, then opens the game window.

#include "core/state/life_cycle.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
  vantor::RunStartUpSequence();
  return vantor::platform::RunApplication(argc, argv);
}
