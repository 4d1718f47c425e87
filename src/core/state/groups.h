/*
 * Plain value records that describe rival groups and their moves; CompetitorGroup serves both the
 * live Groups table and the GroupTemplates of mission records, so a change to it affects both.
 */
#pragma once
// Competitor groups and the moves they made today.

#include <cstdint>

#include "core/state/table.h"

namespace vantor {

struct GroupStack {
  std::uint8_t Count = 0;
  std::uint8_t Kind = 0;  // 0 = empty stack
  std::uint8_t SubKind = 0;
  std::uint8_t Unused = 0;
  Table<std::uint16_t, 1, 3> Ids;
  friend bool operator==(const GroupStack&, const GroupStack&) = default;
};

struct CompetitorGroup {
  std::uint8_t CombatKind = 0;
  std::uint16_t Leader = 0;  // 0 = no group in this row
  std::uint8_t Location = 0;
  std::uint8_t Aggressive = 0;
  Table<GroupStack, 1, 3> Stacks;
  // Holds more than yes or no: the briefing passes it to FF_REGION_NAME as a region, and
  // ClearGroups leaves it as it was.
  std::uint8_t StayOnContinent = 0;
  std::uint8_t Origin = 0;
  friend bool operator==(const CompetitorGroup&, const CompetitorGroup&) = default;
};

struct GroupMove {
  std::uint8_t Group = 0;
  std::uint8_t From = 0;
  std::uint8_t To = 0;
  std::uint8_t Unused1 = 0;
  std::uint8_t Unused2 = 0;
  friend bool operator==(const GroupMove&, const GroupMove&) = default;
};

struct GroupMoves {
  std::uint8_t Count = 0;
  Table<GroupMove, 1, 20> Moves;
  friend bool operator==(const GroupMoves&, const GroupMoves&) = default;
};

}  // namespace vantor
