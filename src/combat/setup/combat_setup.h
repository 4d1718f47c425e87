#pragma once
// Turning a request for a contest into BattleSetup: the strength kind, who
// strikes first, the stake, the enemy army and the two headquarters; and the
// competition's decisions whether it attacks at all. Nothing here draws or waits.

#include <cstdint>

namespace vantor {

// Fills BattleSetup for the code and returns its CombatKind, 0 when the code
// names no contest. `group` is a Groups row for the requests 1001 and 1002;
// `attackedSlot` the MoPR slot of the attacked object for 300..399 and 1002.
std::uint8_t SetUpCombat(std::uint16_t code, std::uint8_t country, std::uint8_t group, std::uint8_t attackedSlot,
                         std::uint16_t takeoverObject);

// Both headquarters entries from the other fields of BattleSetup.
void SetUpCombatSides();

// The enemy army: a group's own stacks, or a template row for EnemyLevel.
// The kind is not used.
void BuildEnemyStacks(std::uint16_t code, std::uint8_t kind);

// base + Difficulty, sometimes one more or one less, kept to 3..9. The sum
// is taken wide, so a long game or a loaded Difficulty cannot wrap it.
std::uint8_t RollEnemyLevel(std::int32_t base);

// 2000, 4000, 6000, 8000 or 10000, equally likely.
std::int32_t CombatReward(std::uint16_t code, std::uint8_t country);

// The competition may attack on the player's arrival; true when it has set up that contest.
bool RollEntryAttack(std::uint8_t country);

// The competition may attack one of the company's objects at the end of a
// day; true when it has set up that contest.
bool RollObjectAttack(std::uint8_t country);

// One of the country's occupied base slots, at random; with a group only the
// objects that group fights for. 0 when there is none.
std::uint16_t PickAttackedObject(std::uint8_t country, std::uint8_t group);

// The first group standing in the country fights the player there; true when set up.
bool StartGroupCombat(std::uint8_t country);

}  // namespace vantor
