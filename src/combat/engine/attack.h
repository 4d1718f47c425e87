#pragma once
// One blow on the battlefield: how much strength the struck unit loses,
// whether it is destroyed, pushed back or holds, the experience both gain,
// and whether a takeover wins an enemy unit over.

#include <cstdint>

#include "combat/engine/battlefield.h"

namespace vantor {

// s x x div 10 + s x 10: the unit's strength on its field and its experience.
constexpr std::int64_t AttackValue(std::int64_t strength, std::int64_t experience) {
  return strength * experience / 10 + strength * 10;
}

// The bands of the hit delta. A stronger attacker takes a base by the
// difference of the attack values and may take one point more; a weaker one
// takes a point with the band's chance in 100.
std::int8_t HitDeltaBase(std::int32_t diff);                // diff > 0
std::int32_t HitDeltaExtraChance(std::int32_t diff);        // diff > 0: 20, 33 or 0
std::int32_t HitChanceOfWeakerAttacker(std::int32_t diff);  // diff <= 0: 55 .. 10, or 0
// a / d between 150 % and 300 % spares the defender a point; d = 0 never does.
bool HitRatioSparesAPoint(std::int32_t attack, std::int32_t defence);

// The defender's strength change, normally -6..+1; at a headquarters with
// mode 2 always -1.
std::int8_t ComputeHitDelta(std::uint8_t attackerStrength, std::uint16_t attackerExperience,
                            std::uint8_t defenderStrength, std::uint16_t defenderExperience, bool headquarters,
                            std::uint8_t mode);

namespace AttackOutcome {
inline constexpr std::int32_t kDestroyed = 0;
inline constexpr std::int32_t kPushedBack = 1;
inline constexpr std::int32_t kHolds = 2;
}  // namespace AttackOutcome

struct AttackResult {
  std::int32_t outcome = AttackOutcome::kHolds;
  std::int32_t damage = 0;  // strength taken from the target
  friend bool operator==(const AttackResult&, const AttackResult&) = default;
};

// The unit on `attacker` strikes the occupied field `target`, with its
// animation; the target field is updated (a destroyed player's unit loses its
// owned item). The turn engine moves the units afterwards.
AttackResult ResolveAttack(FieldRef attacker, FieldRef target, bool freeFieldBeyond);

// The experience one blow earns the unit on the field.
void GainExperience(FieldRef field, const AttackResult& result);

// A takeover unit (catalogue kind 1) tries to win the target over.
std::int32_t TakeoverChance(std::int64_t diff);
bool RollTakeover(std::uint16_t attackerStrength, std::uint16_t attackerExperience, std::uint16_t defenderStrength,
                  std::uint16_t defenderExperience, std::uint16_t defenderId);

// The rows of the hit-effect pictures by the striker's catalogue kind and sub-kind.
int HitEffectRow(std::uint8_t kind);
int TakeoverEffectRow(std::uint8_t kind, std::uint8_t subKind);

void AnimateTakeover(FieldRef attacker, FieldRef target);
void AnimateHqHit(FieldRef attacker);

// Appends to EventLog; the player's own losses are not logged, and a full
// log takes nothing more.
void LogGameEvent(std::uint16_t code, std::uint16_t value, std::uint8_t owner);

}  // namespace vantor
