#pragma once
// The battlefield of a contest: the player's half on the left, the enemy's on
// the right, each three depths by three lanes, and the routines that move
// units over it. Depth 0 is the row next to the centre line, 2 the back row.

#include <cstdint>

#include "core/ports/combat_view.h"
#include "core/state/table.h"

namespace vantor {

inline constexpr std::uint8_t LaneCount = 3;

namespace FieldOwner {
inline constexpr std::uint8_t kPlayer = 1;
inline constexpr std::uint8_t kEnemy = 2;
inline constexpr std::uint8_t kNobody = 100;
}  // namespace FieldOwner

namespace FieldColour {
inline constexpr std::uint8_t kGreen = 1;
inline constexpr std::uint8_t kRed = 2;
}  // namespace FieldColour

struct BattlefieldField {
  std::uint16_t x = 0;  // top-left corner of the unit's card on the screen
  std::uint16_t y = 0;
  std::uint16_t UnitId = 0;      // catalogue id; 0 = empty field
  std::uint8_t FieldNumber = 0;  // 1..18, selects the field's background picture
  std::uint8_t Strength = 0;
  std::int8_t Level = 0;
  std::uint16_t Experience = 0;
  std::uint8_t Moved = 0;   // the enemy's reordering moved this unit in this turn
  std::uint8_t Owner = 0;   // FieldOwner
  std::uint16_t Slot = 0;   // the player's owned item; 240 + level for an enemy unit
  std::uint8_t Colour = 0;  // FieldColour of the frame; travels with a unit that steps forward
  friend bool operator==(const BattlefieldField&, const BattlefieldField&) = default;
};

inline constexpr BattlefieldField kFieldTemplate = [] {
  BattlefieldField field;
  field.FieldNumber = 100;
  field.Owner = FieldOwner::kNobody;
  return field;
}();

using BattlefieldHalf = Table<Table<BattlefieldField, 1, LaneCount>, 0, 2>;  // [depth][lane]
using BattlefieldTable = Table<BattlefieldHalf, 1, 2>;                       // [half]
extern BattlefieldTable Battlefield;

// A field by half (1 the player's, 2 the enemy's), depth and lane; half 0
// stands for "off the battlefield" where a routine allows it.
struct FieldRef {
  std::uint8_t half = 0;
  std::uint8_t depth = 0;
  std::uint8_t lane = 0;
  friend bool operator==(const FieldRef&, const FieldRef&) = default;
};
inline constexpr FieldRef kOffBattlefield{};

inline BattlefieldField& FieldAt(FieldRef f) { return Battlefield[f.half][f.depth][f.lane]; }

// Every field by half 1..2, depth 0..2, lane 1..3: the order the rules scan in.
template <typename Visit>
void ForEachField(Visit visit) {
  for (std::uint8_t half = 1; half <= 2; ++half)
    for (std::uint8_t depth = 0; depth <= 2; ++depth)
      for (std::uint8_t lane = 1; lane <= LaneCount; ++lane) visit(FieldRef{half, depth, lane});
}

// Screen positions of the unit cards and of the headquarters panels.
ScreenPoint FieldScreenPosition(FieldRef field);
inline constexpr int kPlayerHqX = 5;
inline constexpr int kEnemyHqX = 743;
inline constexpr int kHqY = 160;

// Every field := the template; the player's half green, the enemy's red.
void InitBattlefield();
// What the combat screen sets when it draws the grid and captures the
// fields' backgrounds: every field's screen position and its number.
void LayOutBattlefield();

// The card that shows the unit on a field.
UnitCard CardOf(const BattlefieldField& field);
inline ScreenPoint PositionOf(const BattlefieldField& field) { return {field.x, field.y}; }

// The field one step forward of side `side` from (half, depth); depth 3
// stands for the opposing headquarters. The player's units move right.
struct StepTarget {
  std::uint8_t half = 0;
  std::uint8_t depth = 0;  // 3: the headquarters of half's side
  bool occupied = false;   // a headquarters is never occupied
  bool IsHq() const { return depth == 3; }
  FieldRef Field(std::uint8_t lane) const { return {half, depth, lane}; }
};
StepTarget FindTargetField(std::uint8_t half, std::uint8_t depth, std::uint8_t lane, std::uint8_t side);

// The most advanced unit of `side` in the lane; found false when the lane has none.
struct ActingField {
  bool found = false;
  std::uint8_t half = 0;
  std::uint8_t depth = 0;
};
ActingField FindActingField(std::uint8_t side, std::uint8_t lane);

// No field of either half holds a unit of that side.
bool SideHasNoUnits(std::uint8_t side);

// A unit's data from one field to another during the fight; the source
// keeps its colour.
void MoveFieldData(FieldRef from, FieldRef to);
// A unit moves with its card: dragged, reordered, or off the battlefield
// (`to` = kOffBattlefield) when it retreats. Colours and moved marks stay.
void MoveUnitToField(FieldRef from, FieldRef to, std::uint16_t unitId);
// Two units exchange their fields with the swap animation.
void SwapFieldUnits(FieldRef a, FieldRef b);
// A unit taken over changes sides: 1 to the player, 2 to the enemy. A
// takeover for the player when every owned-item slot is taken changes nothing.
void ConvertUnit(std::uint8_t side, FieldRef field);

}  // namespace vantor
