#pragma once
// What the end of a contest changes in the game: prize money, brand points,
// a lost company or object, a beaten or departing group, an expulsion from
// the city; with the result's message and the mission check.

#include <cstdint>

namespace vantor {

namespace OutcomeMode {
inline constexpr std::uint8_t kFought = 3;      // the contest ended with its CombatResult
inline constexpr std::uint8_t kDeclined = 100;  // the player declined; the result is not read
}  // namespace OutcomeMode

void ProcessCombatOutcome(std::uint8_t mode, std::uint8_t result);

// The three endings of a fought contest: the player's headquarters fell, the
// enemy's fell, the enemy gave up.
void ProcessDefeat();
void ProcessVictory();
void ShowEnemyRetreated();

}  // namespace vantor
