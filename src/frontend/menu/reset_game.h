#pragma once
// Leaving a game for the menu.

namespace vantor {

// Returns the state to a new game. Whoever ends a game calls it and then
// shows the main menu again itself.
void ResetGameFromMenu();

}  // namespace vantor
