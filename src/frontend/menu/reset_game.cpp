#include "frontend/menu/reset_game.h"

#include "core/state/life_cycle.h"

namespace vantor {

void ResetGameFromMenu() { ResetGameState(); }

}  // namespace vantor
