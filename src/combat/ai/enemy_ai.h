#pragma once
// The enemy's side of a contest: its army with its experience, the
// formation it deploys in, and the reordering before each of its moves.

#include <cstdint>

#include "core/state/table.h"

namespace vantor {

struct EnemyUnitEntry {
  std::uint16_t Id = 0;  // entry 0: the number of units
  std::uint8_t Experience = 0;
  friend bool operator==(const EnemyUnitEntry&, const EnemyUnitEntry&) = default;
};
inline constexpr std::uint8_t kEnemyUnitRoom = 9;
using EnemyUnitTable = Table<EnemyUnitEntry, 0, kEnemyUnitRoom>;
extern EnemyUnitTable EnemyUnitList;

inline constexpr std::uint8_t FormationRows = 10;
inline constexpr std::uint8_t FormationVariants = 9;

// Three decimal digits for lanes 1, 2, 3 (hundreds = lane 1) of one depth;
// a non-zero digit puts a unit there.
struct FormationVariant {
  Table<std::uint16_t, 0, 2> Depth;  // [depth]
  friend bool operator==(const FormationVariant&, const FormationVariant&) = default;
};
struct FormationRow {
  std::uint8_t UnitCount = 0;
  Table<FormationVariant, 1, FormationVariants> Variants;
};
using FormationTable = Table<FormationRow, 1, FormationRows>;
extern FormationTable Formation;

// When the combat screen opens, after InitBattlefield.
void DeployEnemy();
void BuildFormationTable();
// EnemyUnitList from EnemyStack, each unit with its experience; at most nine units.
void AI23_POPUNIradnu();
// 0..121, growing with the game day; never below 10 x the row's level.
std::uint8_t EnemyExperience(std::uint16_t id, std::uint8_t country, std::uint8_t salt);
std::uint8_t FormationDigit(std::uint16_t pattern, std::uint8_t lane);
// Puts the army on the enemy's half in one of its size's formations.
void PlaceFormation();
void PlaceEnemyUnit(std::uint16_t id, std::uint8_t experience, std::uint8_t half, std::uint8_t lane,
                    std::uint8_t depth);
// Before every move of the enemy: its strongest units go to the lanes where
// the player's strongest units lead, each unit moving at most once.
void RepositionEnemy();

}  // namespace vantor
