// The competition's own decisions: whether it blocks the player's arrival,
// whether it attacks a company object overnight, which object, and whether a
// group waits in the city.

#include <cstdint>
#include <vector>

#include "combat/setup/combat_codes.h"
#include "combat/setup/combat_setup.h"
#include "combat/setup/setup_support.h"
#include "core/rules/economy.h"

namespace vantor {

using namespace combat_setup;

namespace {

// The chance in 100 that the competition blocks an arrival, before the difficulty.
std::int32_t EntryAttackChance(std::uint16_t brand, std::int32_t e) {
  if (brand <= 20) return 45 * e + 10;
  if (brand <= 40) return 15 * e + 10;
  if (brand <= 60) return 5 * e + 10;
  return 0;
}

std::int32_t ObjectAttackBrandTerm(std::uint16_t brand) {
  if (brand < 20) return 60;
  if (brand < 40) return 40;
  if (brand < 60) return 20;
  if (brand < 80) return 5;
  return 0;
}

std::int32_t ObjectAttackEconomyTerm(std::int32_t brandTerm, std::int32_t e) {
  if (brandTerm == 0) return 0;
  if (brandTerm == 5) return 5;
  return e >= 1 && e <= 5 ? 3 + 2 * e : 0;  // 5, 7, 9, 11, 13
}

// The attack on an object of that kind; 0 when the slot holds no company object.
std::uint16_t ObjectAttackCode(std::uint16_t slot) {
  if (slot == 0 || !OwnedItemTable::Holds(slot)) return 0;
  switch (MoPR[slot].Kind) {
    case 6:
      return CombatCode::kBrandObjectAttack;
    case 7:
      return CombatCode::kFactoryAttack;
    case 8:
      return CombatCode::kStoreAttack;
    default:
      return 0;
  }
}

// Whether a group of that combat kind goes for an object of that catalogue kind.
bool GroupWantsObject(std::uint8_t groupKind, std::uint8_t objectKind) {
  if (groupKind == CombatKindCode::kBrand) return objectKind == 6;
  if (groupKind == CombatKindCode::kBusiness) return objectKind == 7 || objectKind == 8;
  return false;
}

}  // namespace

bool RollEntryAttack(std::uint8_t country) {
  SeedFromTick(5u * country + 3 * ClockTerm());
  const std::int32_t r = FF_RANDOM_RANGE(1, 101);
  const std::int32_t k = EntryAttackChance(FF_BRAND_IN_COUNTRY(country), EconomyOf(country));
  if (r >= k + 10 * GameStatus.Difficulty) return false;
  const std::uint16_t code = r % 2 == 0 ? CombatCode::kBusinessEntryAttack : CombatCode::kBrandEntryAttack;
  SetUpCombat(code, country, 0, 0, 0);
  return true;
}

bool RollObjectAttack(std::uint8_t country) {
  SeedFromTick(3 * (7u * country + ClockTerm()));
  const std::int32_t r = FF_RANDOM_RANGE(1, 101);
  const std::int32_t brandTerm = ObjectAttackBrandTerm(FF_BRAND_IN_COUNTRY(country));
  const std::int32_t economyTerm = ObjectAttackEconomyTerm(brandTerm, EconomyOf(country));
  const std::uint16_t slot = PickAttackedObject(country, 0);
  const std::uint16_t code = ObjectAttackCode(slot);
  if (code == 0 || brandTerm + economyTerm < r) return false;
  SetUpCombat(code, country, 0, static_cast<std::uint8_t>(slot), 0);
  return true;
}

std::uint16_t PickAttackedObject(std::uint8_t country, std::uint8_t group) {
  if (!CountryTable::Holds(country)) return 0;
  if (group != 0 && !GroupTable::Holds(group)) return 0;

  std::vector<std::uint16_t> candidates;
  for (std::uint8_t slot : zm[country].BaseSlots) {
    if (slot == 0) continue;
    if (group != 0 && !(OwnedItemTable::Holds(slot) && GroupWantsObject(Groups[group].CombatKind, MoPR[slot].Kind)))
      continue;
    candidates.push_back(slot);
  }
  if (candidates.empty()) return 0;
  if (candidates.size() == 1) return candidates.front();

  const GameClockRecord& clock = GameStatus.GameClock;
  SeedFromTick(7u * country + 10u * clock.Minute + 5u * clock.Hour);
  const auto n = static_cast<std::int32_t>(candidates.size());
  const std::int32_t position = FF_RANDOM_RANGE(1, n + 1);
  return candidates[static_cast<std::size_t>(position >= 1 && position <= n ? position - 1 : 0)];
}

bool StartGroupCombat(std::uint8_t country) {
  for (int g = 1; g <= GroupCount; ++g) {
    const CompetitorGroup& group = Groups[g];
    if (group.Leader != 0 && group.Location == country)
      return SetUpCombat(CombatCode::kGroupMeetsPlayer, country, static_cast<std::uint8_t>(g), 0, 0) != 0;
  }
  return false;
}

}  // namespace vantor
