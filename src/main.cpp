// Vantor: builds the world, then opens the game window.

#include "core/rules/mission_start.h"
#include "core/state/life_cycle.h"
#include "operations/groups/group_moves.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
  vantor::InstallGroupMover(vantor::FF_MOVE_GROUPS);
  vantor::RunStartUpSequence();
  return vantor::platform::RunApplication(argc, argv);
}
