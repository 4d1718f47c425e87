/*
 * Keeps the battlefield in one global table and carries out the moves of its units.
 * InitBattlefield empties the fields and LayOutBattlefield then gives them screen positions, which
 * the moves need for their drawing. FindActingField picks the foremost unit of a lane, and
 * FindTargetField tells where its next step leads. Moves and swaps with a card animation play it
 * through the screen port first and change the data afterwards. A takeover also creates or deletes
 * the player's owned item in MoPR.
 */
#include "combat/engine/battlefield.h"

#include <algorithm>

#include "core/ports/screen_port.h"
#include "core/rules/owned_items.h"
#include "core/state/data_limits.h"
#include "core/state/game_state.h"

namespace vantor {

BattlefieldTable Battlefield;

namespace {

constexpr int kStep = 25;         // pixels a step of a card that moves on the battlefield
constexpr int kRetreatStep = 40;  // ... and of one that leaves it
constexpr int kOffScreenX = 800;

// Acquired by a takeover; any mode but the character's takes the first free slot.
constexpr std::uint8_t kWonInCombatMode = 1;

// Lane-1 and lane-3 columns of depth 0..2 in each half; lane 2 stands 26 pixels
// further from the centre.
constexpr int kColumnX[3][3] = {{0, 0, 0}, {278, 167, 56}, {446, 557, 668}};
// Lanes count from 1, so entry 0 is filler. They are 125 pixels apart, which leaves 21 between
// cards 104 high.
constexpr int kLaneY[4] = {0, 31, 156, 281};

std::uint8_t OtherHalf(std::uint8_t half) { return half == 1 ? 2 : 1; }

// An empty item has id 0 and must not match an empty field, whose id is 0 too.
bool HoldsUnit(const OwnedItem& item, std::uint16_t unitId) {
  return item.CatalogueId != 0 && item.CatalogueId == unitId;
}

}  // namespace

ScreenPoint FieldScreenPosition(FieldRef field) {
  int x = kColumnX[field.half][field.depth];
  // Lane 2 is shifted right in half 1 and left in half 2: at depth 0 its x is 278 + 26 = 304 and
  // 446 - 26 = 420.
  if (field.lane == 2) x += field.half == 1 ? 26 : -26;
  return {x, kLaneY[field.lane]};
}

void InitBattlefield() {
  ForEachField([](FieldRef f) {
    // The template also resets the position to 0, 0 and the number to 100, so the layout has to be
    // set again after this.
    FieldAt(f) = kFieldTemplate;
    FieldAt(f).Colour = f.half == 1 ? FieldColour::kGreen : FieldColour::kRed;
  });
}

void LayOutBattlefield() {
  ForEachField([](FieldRef f) {
    BattlefieldField& field = FieldAt(f);
    const ScreenPoint at = FieldScreenPosition(f);
    field.x = static_cast<std::uint16_t>(at.x);
    field.y = static_cast<std::uint16_t>(at.y);
    // Gives 1 to 18 without gaps: half 2, depth 1, lane 3 is 9 + 3 + 3 = 15.
    field.FieldNumber = static_cast<std::uint8_t>(9 * (f.half - 1) + 3 * f.depth + f.lane);
  });
}

UnitCard CardOf(const BattlefieldField& field) {
  return {field.UnitId, field.Strength, field.Slot,
          static_cast<std::uint8_t>(field.Owner == FieldOwner::kEnemy ? 1 : 0)};
}

StepTarget FindTargetField(std::uint8_t half, std::uint8_t depth, std::uint8_t lane, std::uint8_t side) {
  StepTarget target;
  // In its own half a unit counts down to depth 0 and then crosses to depth 0 of the other half;
  // there the depth counts up. A player's unit at half 1, depth 0 goes to half 2, depth 0, and
  // from half 2, depth 2 to the headquarters.
  if (half == side) {
    target.half = depth >= 1 ? half : OtherHalf(half);
    target.depth = depth >= 1 ? static_cast<std::uint8_t>(depth - 1) : 0;
  } else {
    target.half = half;
    target.depth = static_cast<std::uint8_t>(depth + 1);  // 3 past the back row: the headquarters
  }
  // The headquarters test must come first, because depth 3 lies outside the table.
  target.occupied = !target.IsHq() && Battlefield[target.half][target.depth][lane].UnitId != 0;
  return target;
}

ActingField FindActingField(std::uint8_t side, std::uint8_t lane) {
  const std::uint8_t other = OtherHalf(side);
  // The scan starts at the far back row and comes back towards the side's own back row, so the
  // first match is the most advanced unit. One at depth 1 of the other half wins over one at depth
  // 0 of its own.
  for (int depth = 2; depth >= 0; --depth)
    if (Battlefield[other][depth][lane].Owner == side) return {true, other, static_cast<std::uint8_t>(depth)};
  for (std::uint8_t depth = 0; depth <= 2; ++depth)
    if (Battlefield[side][depth][lane].Owner == side) return {true, side, depth};
  return {};
}

bool SideHasNoUnits(std::uint8_t side) {
  bool none = true;
  ForEachField([&](FieldRef f) { none = none && FieldAt(f).Owner != side; });
  return none;
}

// The target is overwritten unchecked, so a unit still standing there is lost. The two fields must
// differ, or the unit would be cleared at the end. Position and field number belong to the place
// and are not carried over.
void MoveFieldData(FieldRef from, FieldRef to) {
  BattlefieldField& source = FieldAt(from);
  BattlefieldField& target = FieldAt(to);
  target.UnitId = source.UnitId;
  target.Strength = source.Strength;
  target.Level = source.Level;
  target.Experience = source.Experience;
  target.Moved = source.Moved;
  target.Owner = source.Owner;
  target.Slot = source.Slot;
  target.Colour = source.Colour;
  Screens().Combat().DrawFieldFrame(source.Colour, PositionOf(source));
  Screens().Combat().DrawFieldFrame(target.Colour, PositionOf(target));
  source.UnitId = 0;
  source.Strength = 0;
  source.Level = 0;
  source.Experience = 0;
  source.Moved = 0;
  source.Slot = 0;
  // Scans go by the owner, so clearing only the id would leave a ghost unit for FindActingField
  // and SideHasNoUnits.
  source.Owner = FieldOwner::kNobody;
}

void MoveUnitToField(FieldRef from, FieldRef to, std::uint16_t unitId) {
  BattlefieldField& source = FieldAt(from);
  UnitCard card = CardOf(source);
  card.unitId = unitId;
  // Must be tested before FieldAt, since half 0 is not in the table.
  if (to == kOffBattlefield) {
    // The screen closes next: the field data stay as they are.
    Screens().Combat().MoveCard(card, PositionOf(source), {kOffScreenX, source.y}, kRetreatStep, source.FieldNumber);
    return;
  }
  BattlefieldField& target = FieldAt(to);
  // The animation reads the source's position and number, and the unit's data are carried over
  // once it has ended.
  Screens().Combat().MoveCard(card, PositionOf(source), PositionOf(target), kStep, source.FieldNumber);
  target.UnitId = unitId;
  target.Strength = source.Strength;
  target.Level = source.Level;
  target.Experience = source.Experience;
  target.Slot = source.Slot;
  target.Owner = source.Owner;
  source.UnitId = 0;
  source.Strength = 0;
  source.Level = 0;
  source.Experience = 0;
  source.Slot = 0;
  source.Owner = FieldOwner::kNobody;
}

void SwapFieldUnits(FieldRef a, FieldRef b) {
  BattlefieldField& first = FieldAt(a);
  BattlefieldField& second = FieldAt(b);
  const UnitCard firstCard = CardOf(first);
  const UnitCard secondCard = CardOf(second);
  const ScreenPoint atA = PositionOf(first);
  const ScreenPoint atB = PositionOf(second);
  // a's card waits beside b, on a's side; b's card steps down out of the way,
  // a whole card with its name band, so a's names are left alone when b goes.
  const ScreenPoint besideB{std::max(0, atB.x + (atA.x < atB.x ? -CardSize : CardSize)), atB.y};
  // One full card height further down: from y 31 the card waits at 135.
  const ScreenPoint belowB{atB.x, atB.y + CardSize + CardTextHeight};
  // The first two moves start on fields and pass their numbers; the last two start from waiting
  // points that are no fields and pass 0.
  Screens().Combat().MoveCard(firstCard, atA, besideB, kStep, first.FieldNumber);
  Screens().Combat().MoveCard(secondCard, atB, belowB, kStep, second.FieldNumber);
  Screens().Combat().MoveCard(firstCard, besideB, atB, kStep, 0);
  Screens().Combat().MoveCard(secondCard, belowB, atA, kStep, 0);
  // Colour and moved mark go with the units, while x, y and FieldNumber stay with the places.
  std::swap(first.UnitId, second.UnitId);
  std::swap(first.Strength, second.Strength);
  std::swap(first.Level, second.Level);
  std::swap(first.Owner, second.Owner);
  std::swap(first.Slot, second.Slot);
  std::swap(first.Experience, second.Experience);
  std::swap(first.Colour, second.Colour);
  std::swap(first.Moved, second.Moved);
}

void ConvertUnit(std::uint8_t side, FieldRef f) {
  BattlefieldField& field = FieldAt(f);
  if (side == FieldOwner::kPlayer) {
    const std::uint8_t location = BattleSetup.DefendsObject ? BattleSetup.CombatCountry : 0;
    const std::uint8_t slot = FF_POPUNI_NOVI_MoPR(field.UnitId, kWonInCombatMode, location);
    // Leaves before the field is touched, so the unit keeps its owner, slot and colour.
    if (slot == kNoSlot) return;  // no room in the company: the unit stays with the enemy
    OwnedItem& item = MoPR[slot];
    // Strength is kept per kind of combat, and only the entry for the present kind, 1 to 5, takes
    // the field's value.
    if (BattleSetup.CombatKind >= 1 && BattleSetup.CombatKind <= 5)
      item.Strength[BattleSetup.CombatKind] = field.Strength;
    item.Level = static_cast<std::uint8_t>(field.Level);
    item.Experience = field.Experience;
    field.Slot = slot;
    field.Owner = FieldOwner::kPlayer;
    field.Colour = FieldColour::kGreen;
    return;
  }
  // The item is deleted only if its slot is valid and it still holds this very unit; a stale slot
  // number could otherwise remove a different item.
  if (field.Slot >= 1 && OwnedItemTable::Holds(field.Slot) && HoldsUnit(MoPR[field.Slot], field.UnitId))
    FF_DELETE_MoPR(field.Slot);
  field.Slot = 0;
  field.Owner = FieldOwner::kEnemy;
  field.Colour = FieldColour::kRed;
}

}  // namespace vantor
