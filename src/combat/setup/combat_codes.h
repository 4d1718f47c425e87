#pragma once
// The contests the game knows, by their combat codes, and the code ranges
// the combat rules test.

#include <cstdint>
#include <string_view>

namespace vantor {

namespace CombatCode {
inline constexpr std::uint16_t kFashionShow = 21;
inline constexpr std::uint16_t kFashionOscar = 22;
inline constexpr std::uint16_t kBrandCampaign = 41;
inline constexpr std::uint16_t kBrandEntryAttack = 42;
inline constexpr std::uint16_t kBusinessEntryAttack = 51;
inline constexpr std::uint16_t kBrandObjectAttack = 341;
inline constexpr std::uint16_t kFactoryAttack = 352;
inline constexpr std::uint16_t kStoreAttack = 353;
// Requests only: the set-up stores 200 or 100 + the group's kind word code.
inline constexpr std::uint16_t kGroupMeetsPlayer = 1001;
inline constexpr std::uint16_t kGroupAtObject = 1002;
}  // namespace CombatCode

// The strength kinds a contest is fought with.
namespace CombatKindCode {
inline constexpr std::uint8_t kFashion = 2;
inline constexpr std::uint8_t kBrand = 4;
inline constexpr std::uint8_t kBusiness = 5;
}  // namespace CombatKindCode

constexpr bool IsCombatKind(int kind) {
  return kind == CombatKindCode::kFashion || kind == CombatKindCode::kBrand || kind == CombatKindCode::kBusiness;
}

// "Fashion", "Brand" or "Business"; empty for any other kind.
constexpr std::string_view CombatKindWord(int kind) {
  switch (kind) {
    case CombatKindCode::kFashion:
      return "Fashion";
    case CombatKindCode::kBrand:
      return "Brand";
    case CombatKindCode::kBusiness:
      return "Business";
    default:
      return {};
  }
}

// The stored code of a group fight: 21, 41 or 51 for the kind, after the hundreds.
constexpr std::uint16_t GroupCombatCode(std::uint16_t hundreds, std::uint8_t kind) {
  return static_cast<std::uint16_t>(hundreds + 10 * kind + 1);
}

// The player's own contests and the entry attacks: his character is the headquarters.
constexpr bool IsOwnContestCode(int code) { return code >= 0 && code <= 99; }
// A group fights at one of the player's objects.
constexpr bool IsGroupAtObjectCode(int code) { return code >= 100 && code <= 199; }
// A group meets the player in his city.
constexpr bool IsGroupMeetsPlayerCode(int code) { return code >= 200 && code <= 299; }
// The competition attacks one of the player's objects.
constexpr bool IsObjectAttackCode(int code) { return code >= 300 && code <= 399; }

constexpr bool IsGroupCode(int code) { return IsGroupAtObjectCode(code) || IsGroupMeetsPlayerCode(code); }
// The player's character stands for his headquarters; otherwise the defended object does.
constexpr bool CharacterIsHq(int code) { return IsOwnContestCode(code) || IsGroupMeetsPlayerCode(code); }

}  // namespace vantor
