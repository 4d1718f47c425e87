// The formations the enemy deploys in, by the size of its army.

#include <initializer_list>

#include "combat/ai/enemy_ai.h"

namespace vantor {

FormationTable Formation;

namespace {

constexpr FormationVariant V(std::uint16_t d0, std::uint16_t d1, std::uint16_t d2) {
  FormationVariant variant;
  variant.Depth[0] = d0;
  variant.Depth[1] = d1;
  variant.Depth[2] = d2;
  return variant;
}

constexpr FormationRow Row(std::uint8_t count, std::initializer_list<FormationVariant> variants) {
  FormationRow row;
  row.UnitCount = count;
  int i = 1;
  for (const FormationVariant& variant : variants) row.Variants[i++] = variant;
  return row;
}

// Unit count, then each variant's words for depth 0 / 1 / 2; the first row of
// an army's size is its row, and the tenth row is empty.
constexpr FormationTable kFormations = [] {
  FormationTable table;
  // clang-format off
  table[1] = Row(2, {V(101, 0, 0),      V(110, 0, 0)});
  table[2] = Row(3, {V(111, 0, 0),      V(10, 101, 0)});
  table[3] = Row(4, {V(111, 10, 0),     V(10, 111, 0),     V(111, 0, 10)});
  table[4] = Row(1, {V(10, 0, 0)});
  table[5] = Row(5, {V(111, 101, 0),    V(101, 111, 0),    V(111, 0, 101)});
  table[6] = Row(6, {V(111, 111, 0),    V(111, 10, 101),   V(10, 101, 111)});
  table[7] = Row(7, {V(111, 101, 101),  V(10, 111, 111),   V(111, 101, 101)});
  table[8] = Row(8, {V(111, 101, 111),  V(111, 111, 101)});
  table[9] = Row(9, {V(111, 111, 111)});
  // clang-format on
  return table;
}();

}  // namespace

void BuildFormationTable() { Formation = kFormations; }

std::uint8_t FormationDigit(std::uint16_t pattern, std::uint8_t lane) {
  switch (lane) {
    case 1:
      return static_cast<std::uint8_t>(pattern / 100 % 10);
    case 2:
      return static_cast<std::uint8_t>(pattern / 10 % 10);
    case 3:
      return static_cast<std::uint8_t>(pattern % 10);
    default:
      return 0;
  }
}

}  // namespace vantor
