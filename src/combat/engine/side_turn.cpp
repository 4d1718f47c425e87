// One side's move over the three lanes, and a blow at a headquarters.

#include <algorithm>

#include "combat/engine/attack.h"
#include "combat/engine/turns.h"
#include "combat/setup/combat_codes.h"
#include "core/ports/screen_port.h"
#include "core/rules/owned_items.h"
#include "core/state/data_limits.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

constexpr int kStep = 25;
// Where a striker stands when it hits a headquarters: the enemy's panel less
// a card and 2 pixels, or the player's panel plus 54.
constexpr ScreenPoint kEnemyHqPoint{kEnemyHqX - CardSize - 2, kHqY};
constexpr ScreenPoint kPlayerHqPoint{kPlayerHqX + 54, kHqY};

std::uint8_t KindOf(std::uint16_t id) { return id >= 1 && CatalogueTable::Holds(id) ? RO[id].CatalogueKind : 0; }

// The player's owned item on a field, while its slot still holds that unit.
OwnedItem* OwnedItemOf(const BattlefieldField& field) {
  if (field.Owner != FieldOwner::kPlayer || field.Slot < 1 || !OwnedItemTable::Holds(field.Slot)) return nullptr;
  OwnedItem& item = MoPR[field.Slot];
  return item.CatalogueId != 0 && item.CatalogueId == field.UnitId ? &item : nullptr;
}

bool ContestDecided() { return BattleSetup.CombatResult >= CombatResultCode::kLost; }

// A unit beaten back against the headquarters row has nowhere to go: it is
// destroyed, without the mission check of a destruction by the blow itself.
void DestroyCornered(BattlefieldField& target) {
  LogGameEvent(EventCode::kEnemyUnitDestroyed, target.UnitId, target.Owner);
  Screens().Combat().DrawFieldBackground(target.FieldNumber, PositionOf(target));
  if (target.Owner == FieldOwner::kPlayer && OwnedItemOf(target)) FF_DELETE_MoPR(target.Slot);
}

void StrikeOccupiedField(std::uint8_t side, FieldRef actorRef, FieldRef targetRef, bool freeBeyond, FieldRef beyondRef,
                         ScreenPoint approach) {
  CombatView& view = Screens().Combat();
  BattlefieldField& actor = FieldAt(actorRef);
  BattlefieldField& target = FieldAt(targetRef);

  if (KindOf(actor.UnitId) == 1) {  // a takeover unit tries to win the target over and stays put
    AnimateTakeover(actorRef, targetRef);
    view.MoveCard(CardOf(actor), approach, PositionOf(actor), kStep, 0);
    if (RollTakeover(actor.Strength, actor.Experience, target.Strength, target.Experience, target.UnitId)) {
      ConvertUnit(side, targetRef);
      view.DrawCard(CardOf(target), PositionOf(target));
    }
    return;
  }

  AttackResult result = ResolveAttack(actorRef, targetRef, freeBeyond);
  if (result.outcome == AttackOutcome::kPushedBack && !freeBeyond) {
    result.outcome = AttackOutcome::kDestroyed;
    DestroyCornered(target);
  }
  GainExperience(actorRef, result);
  GainExperience(targetRef, result);
  if (side == FieldOwner::kEnemy && result.outcome != AttackOutcome::kDestroyed) {
    // Damage to the player's units lasts after the contest; a slot whose kind
    // has no strength (a damaged save) keeps what it had.
    OwnedItem* item = OwnedItemOf(target);
    const std::uint16_t strengthKind = item ? FF_STRENGTH_KIND(item->Kind) : 0;
    if (item && item->Strength.Holds(strengthKind)) item->Strength[strengthKind] = target.Strength;
  }
  if (result.outcome == AttackOutcome::kHolds) {
    view.MoveCard(CardOf(actor), approach, PositionOf(actor), kStep, 0);
    return;
  }
  if (result.outcome == AttackOutcome::kPushedBack) {
    BattlefieldField& beyond = FieldAt(beyondRef);
    view.MoveCard(CardOf(target), PositionOf(target), PositionOf(beyond), kStep, target.FieldNumber);
    MoveFieldData(targetRef, beyondRef);
  }
  view.MoveCard(CardOf(actor), approach, PositionOf(target), kStep, 0);
  MoveFieldData(actorRef, targetRef);
}

}  // namespace

void AttackHq(FieldRef actorRef) {
  CombatView& view = Screens().Combat();
  BattlefieldField& actor = FieldAt(actorRef);
  const bool playerStrikes = actor.Owner == FieldOwner::kPlayer;
  const ScreenPoint hqPoint = playerStrikes ? kEnemyHqPoint : kPlayerHqPoint;
  const UnitCard card = CardOf(actor);

  view.MoveCard(card, PositionOf(actor), hqPoint, kStep, actor.FieldNumber);
  AnimateHqHit(actorRef);
  const std::uint8_t struckSide = playerStrikes ? 2 : 1;
  std::uint8_t& hq = BattleSetup.CombatSide[struckSide].HqStrength;
  hq = static_cast<std::uint8_t>(std::max(0, hq + ComputeHitDelta(0, 0, 0, 0, true, 2)));
  view.DrawHqNumber(struckSide);
  if (playerStrikes)
    if (OwnedItem* item = OwnedItemOf(actor)) item->Experience = static_cast<std::uint16_t>(item->Experience + 1);
  view.LiftCard(hqPoint);
  view.DrawCard(card, PositionOf(actor));

  // In this order: a later result replaces an earlier one.
  if (BattleSetup.CombatSide[1].HqStrength == 0) BattleSetup.CombatResult = CombatResultCode::kLost;
  if (BattleSetup.CombatSide[2].HqStrength == 0) BattleSetup.CombatResult = CombatResultCode::kWon;
  // An attacking competition gives up at the player's first blow at its headquarters.
  if (BattleSetup.EnemyFirst && playerStrikes && BattleSetup.GroupIndex == 0)
    BattleSetup.CombatResult = CombatResultCode::kEnemyGaveUp;
}

void RunSideTurn(std::uint8_t side) {
  CombatView& view = Screens().Combat();
  for (std::uint8_t lane = 1; lane <= LaneCount; ++lane) {
    const ActingField acting = FindActingField(side, lane);
    if (!acting.found) continue;
    const FieldRef actorRef{acting.half, acting.depth, lane};
    const StepTarget target = FindTargetField(acting.half, acting.depth, lane, side);
    if (target.IsHq()) {
      AttackHq(actorRef);
      if (ContestDecided()) return;  // the remaining lanes do not move
      continue;
    }
    const FieldRef targetRef = target.Field(lane);
    const StepTarget beyond = FindTargetField(target.half, target.depth, lane, side);
    const bool freeBeyond = !beyond.IsHq() && !beyond.occupied;

    BattlefieldField& actor = FieldAt(actorRef);
    const BattlefieldField& targetField = FieldAt(targetRef);
    ScreenPoint approach = PositionOf(targetField);
    if (target.occupied) approach.x += side == FieldOwner::kPlayer ? -CardSize : CardSize;
    view.MoveCard(CardOf(actor), PositionOf(actor), approach, kStep, actor.FieldNumber);

    if (!target.occupied) {
      view.DrawCard(CardOf(actor), PositionOf(targetField));
      MoveFieldData(actorRef, targetRef);
      continue;
    }
    StrikeOccupiedField(side, actorRef, targetRef, freeBeyond, beyond.IsHq() ? FieldRef{} : beyond.Field(lane),
                        approach);
  }
}

void WriteBackHqStrength() {
  const std::uint16_t code = BattleSetup.CombatCode;
  const std::uint8_t kind = BattleSetup.CombatKind;
  if (kind < 1 || kind > 5) return;
  const std::uint8_t hq = BattleSetup.CombatSide[1].HqStrength;
  if (CharacterIsHq(code)) {
    MoPR[0].Strength[kind] = hq;
  } else if (IsGroupAtObjectCode(code) || IsObjectAttackCode(code)) {
    const std::uint8_t slot = BattleSetup.AttackedSlot;
    if (slot >= 1 && OwnedItemTable::Holds(slot) && MoPR[slot].CatalogueId != 0) MoPR[slot].Strength[kind] = hq;
  }
}

}  // namespace vantor
