#pragma once
// What the combat screen shows and where, and what its clicks and drags do:
// the phase it stands in, the strip of units the player can deploy, the
// fields under the pointer, the drops of a deployment and of a move between
// turns, and the pictures and styles of its panels. The form only paints.

#include <array>
#include <cstdint>
#include <string_view>

#include "combat/engine/battlefield.h"
#include "core/state/colour.h"
#include "core/state/data_limits.h"
#include "core/state/records.h"
#include "core/state/table.h"

namespace vantor {

namespace CombatPhaseCode {
inline constexpr std::uint16_t kOpening = 1000;
inline constexpr std::uint16_t kDeploying = 1010;
inline constexpr std::uint16_t kFighting = 1020;
}  // namespace CombatPhaseCode

struct DeployStripEntry {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::uint16_t Id = 0;  // catalogue id, 0 = empty; entry 0: the number of listed units
  std::uint16_t Slot = 0;
  friend bool operator==(const DeployStripEntry&, const DeployStripEntry&) = default;
};
// Room for every owned-item slot that can be listed.
using DeployStripTable = Table<DeployStripEntry, 0, MoPRCapacity>;
extern DeployStripTable DeployStrip;
extern std::uint8_t StripScroll;  // entries scroll + 1 .. scroll + 4 are shown

inline constexpr int kStripSlots = 4;
inline constexpr int kStripPitch = CardSize + 30;
inline constexpr int kStripFirstX = 32;
inline constexpr int kStripY = 478;
inline constexpr int kStripLeft = 17;
inline constexpr int kStripTop = 474;
inline constexpr int kStripRight = 437;
inline constexpr int kStripBottom = 574;

void InitDeployStrip();
// Lists the owned items that can fight this contest; sets DeployableCount.
void CollectDeployableUnits();
int StripSlotX(int visibleSlot);  // 1..4
// The owned-item slot under the point in the visible strip, 0 when none.
std::uint16_t StripHitTest(int x, int y);
bool StripCanScrollLeft();
bool StripCanScrollRight();
// The owned item's strength of its own catalogue kind, as a strip card and a deployed unit show it.
std::uint8_t DeployStrength(std::uint16_t slot);
// The entry shown in visible slot d (1..4) at the current scroll, 0 outside the strip.
int StripEntryShown(int visibleSlot);
// The strip entry that held the slot is emptied where it stands; its visible
// slot (1..4) or 0 when it is not on view.
int EmptyStripEntryOf(std::uint16_t slot);

// The field whose card square holds the point, edges excluded; half 0 when none.
FieldRef FindFieldAt(int x, int y);
// The field with a unit whose 70 x 70 square holds the point; half 0 when none.
FieldRef HoveredFieldAt(int x, int y);
// half x 100 + depth x 10 + lane; 0 for none.
int HoverKey(FieldRef field);

// A press between turns: a drag may start only from one of the player's
// fields, never from the enemy's half (a unit there cannot be moved, an
// empty red field has nothing to move).
enum class FightPress { None, Enemy, EmptyRed, Drag };
FightPress PressBetweenTurns(FieldRef field);

enum class DeployDrop { Nothing, EnemyHalf, Occupied, Placed, PlacedWithoutStrength };
// Drops the owned item of `slot` on the field under the point.
DeployDrop DropDeployedUnit(std::uint16_t slot, int x, int y);

enum class MoveDrop { Nothing, RedField, Swapped, Moved };
// Drops the unit of `source` on the field under the point, between turns.
MoveDrop DropMovedUnit(FieldRef source, int x, int y);

// The picture behind the battlefield for the combat kind.
std::string_view CombatBackgroundPath(std::uint8_t combatKind);
// An HQ strength is indented 9 pixels below 10, 5 up to 99, else 0.
int HqNumberIndent(std::uint8_t strength);
// The colours of the HQ number box: the combat kind's, or a plain set for a
// kind outside the table (developer codes pass 0).
KindColourSet HqNumberColours(std::uint8_t combatKind);
// The enemy's panel: the smaller normal font when a name line is longer
// than 8 characters, a third box when the second line is not empty.
struct EnemyPanelStyle {
  bool smallFont = false;
  bool thirdBox = false;
};
EnemyPanelStyle EnemyPanelStyleOf(const CombatSideEntry& side);
// A headquarters picture's file: a catalogue picture (kind 1) or "\SLI\SCR\BAZ\B" + id + ".JPG".
bool HqPictureIsCatalogue(const CombatSideEntry& side);

// The outline of a chevron with its left edge at x, pointing right (d = 1) or left (d = -1).
std::array<ScreenPoint, 6> ChevronOutline(int x, int d);
// The x of the eight chevrons: green ones pointing right, then red ones pointing left.
inline constexpr std::array<int, 4> kGreenChevronX = {278, 167, 56, 56 - 105};
inline constexpr std::array<int, 4> kRedChevronX = {446, 557, 668, 668 + 105};

// What a refused press or drop says.
inline constexpr std::string_view kCannotMoveEnemyText = "You can`t move enemy.";
inline constexpr std::string_view kAlreadyDeployedText = "YOU`VE ALREADY DEPLOYED UNIT ON THIS FIELD";
inline constexpr std::string_view kPlaceOnlyGreenText = "You can place Employees only in green fields on left side";
inline constexpr std::string_view kMoveOnlyGreenText = "You can only move Employees on green fields";
inline constexpr std::string_view kNoStrengthText = "str=0";

// The deploy hint beside the strip.
std::string_view DeployHint(std::uint16_t deployableCount);

}  // namespace vantor
