#pragma once
// The turns of a contest: each press of "FIGHT" lets one side move in every
// lane and then the other, until a headquarters falls, the enemy gives up or
// the tenth turn is over.

#include <cstdint>

#include "combat/engine/battlefield.h"

namespace vantor {

inline constexpr std::uint8_t LastTurn = 10;

// One side's move: in every lane its most advanced unit steps forward,
// strikes the unit in front of it or the opposing headquarters.
void RunSideTurn(std::uint8_t side);

// The unit on the field strikes the opposing headquarters for one point and
// stays where it is; may end the contest.
void AttackHq(FieldRef actor);

// The player's headquarters strength goes back to the character or to the
// defended object, as the code says.
void WriteBackHqStrength();

// The "FIGHT" button: one turn, and more at once while a side has no unit on
// the battlefield; ends the contest when it is decided or over. A press that
// arrives while a turn is being played is dropped.
void PlayCombatTurn();

// A turn is being played (its animations may let the screen repaint).
bool TurnInProgress();

}  // namespace vantor
