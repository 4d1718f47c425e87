#pragma once
// The competition's armies for every contest without a group: for each army
// key the four unit types it draws from, and the rows of unit counts by level.

#include <array>
#include <cstdint>

namespace vantor {

struct ArmyTemplate {
  std::uint8_t ArmyKey = 0;
  std::uint8_t Level = 0;                   // the number of units
  std::array<std::uint8_t, 4> Counts = {};  // of unit types 1..4
};

// Unit types are a catalogue kind and sub-kind written kind x 10 + sub-kind; 0 = no type.
struct ArmyKeyTypes {
  std::uint8_t ArmyKey = 0;
  std::array<std::uint8_t, 4> UnitTypes = {};
};

inline constexpr std::array<ArmyKeyTypes, 4> kArmyKeyTypes = {{
    {11, {21, 22, 27, 28}},  // SuperModel, Model, Jury, Critics
    {30, {41, 42, 43, 44}},  // Designer, Celebrity, Editor, Stylist
    {21, {52, 53, 54, 0}},   // Deputy, Manager, Supervisor
    {20, {51, 52, 53, 54}},  // Director, Deputy, Manager, Supervisor
}};

inline constexpr std::uint8_t kLowestArmyLevel = 3;
inline constexpr std::uint8_t kHighestArmyLevel = 9;

// Key 11, key 21, key 20, key 30; by level within a key; rows of one level in
// the order of the table (key 30 holds 0/1/1/4 twice at level 6 on purpose).
inline constexpr ArmyTemplate kArmyTemplates[] = {
    // key 11: fashion shows and the Fashion Oscar
    {11, 3, {0, 0, 3, 0}},
    {11, 3, {0, 1, 1, 1}},
    {11, 3, {0, 1, 2, 0}},
    {11, 3, {0, 1, 0, 2}},
    {11, 4, {0, 1, 1, 2}},
    {11, 4, {0, 0, 3, 1}},
    {11, 4, {0, 1, 2, 1}},
    {11, 4, {0, 2, 1, 1}},
    {11, 5, {0, 2, 1, 2}},
    {11, 5, {0, 2, 2, 1}},
    {11, 5, {0, 2, 3, 0}},
    {11, 5, {1, 1, 3, 0}},
    {11, 6, {0, 2, 2, 2}},
    {11, 6, {0, 3, 1, 2}},
    {11, 6, {1, 2, 2, 1}},
    {11, 6, {2, 1, 0, 3}},
    {11, 7, {1, 1, 3, 2}},
    {11, 7, {1, 2, 2, 2}},
    {11, 7, {2, 1, 1, 3}},
    {11, 8, {1, 2, 1, 4}},
    {11, 8, {2, 2, 1, 3}},
    {11, 8, {2, 3, 1, 2}},
    {11, 9, {1, 2, 2, 4}},
    {11, 9, {2, 2, 1, 4}},
    {11, 9, {2, 2, 2, 3}},
    {11, 9, {3, 3, 0, 3}},
    // key 21: business entry attacks; L div 5 / L div 2 / the rest
    {21, 3, {0, 1, 2, 0}},
    {21, 4, {0, 2, 2, 0}},
    {21, 5, {1, 2, 2, 0}},
    {21, 6, {1, 3, 2, 0}},
    {21, 7, {1, 3, 3, 0}},
    {21, 8, {1, 4, 3, 0}},
    {21, 9, {1, 4, 4, 0}},
    // key 20: attacks on factories and stores; L div 7 / L div 5 / L div 3 / the rest
    {20, 3, {0, 0, 1, 2}},
    {20, 4, {0, 0, 1, 3}},
    {20, 5, {0, 1, 1, 3}},
    {20, 6, {0, 1, 2, 3}},
    {20, 7, {1, 1, 2, 3}},
    {20, 8, {1, 1, 2, 4}},
    {20, 9, {1, 1, 3, 4}},
    // key 30: brand campaigns, brand entry attacks and attacks on brand objects
    {30, 3, {0, 0, 1, 2}},
    {30, 3, {0, 0, 2, 1}},
    {30, 3, {0, 0, 3, 0}},
    {30, 4, {0, 0, 2, 2}},
    {30, 4, {0, 0, 3, 1}},
    {30, 4, {0, 0, 4, 0}},
    {30, 5, {0, 0, 2, 3}},
    {30, 5, {0, 0, 3, 2}},
    {30, 5, {0, 1, 1, 3}},
    {30, 5, {0, 1, 2, 2}},
    {30, 6, {0, 1, 1, 4}},
    {30, 6, {0, 1, 3, 2}},
    {30, 6, {0, 1, 1, 4}},
    {30, 6, {1, 0, 1, 4}},
    {30, 7, {0, 1, 2, 4}},
    {30, 7, {0, 1, 3, 3}},
    {30, 7, {1, 1, 0, 5}},
    {30, 7, {0, 2, 1, 4}},
    {30, 8, {0, 2, 1, 5}},
    {30, 8, {0, 2, 3, 3}},
    {30, 8, {1, 1, 2, 4}},
    {30, 8, {1, 2, 0, 5}},
    {30, 9, {1, 2, 6, 0}},
    {30, 9, {1, 2, 0, 6}},
    {30, 9, {2, 1, 1, 5}},
};

// Every row's counts add up to its level.
inline constexpr bool kArmyRowsAddUp = [] {
  for (const ArmyTemplate& row : kArmyTemplates) {
    int sum = 0;
    for (std::uint8_t count : row.Counts) sum += count;
    if (sum != row.Level) return false;
  }
  return true;
}();
static_assert(kArmyRowsAddUp);

// The army key of a contest's code; 0 for a code that draws no template army.
constexpr std::uint8_t ArmyKeyOfCode(std::uint16_t code) {
  switch (code) {
    case 21:
    case 22:
      return 11;
    case 41:
    case 42:
    case 341:
      return 30;
    case 51:
      return 21;
    case 352:
    case 353:
      return 20;
    default:
      return 0;
  }
}

}  // namespace vantor
