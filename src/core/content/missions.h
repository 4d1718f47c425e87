#pragma once
// Writing the missions and campaigns into the mission table, choosing the
// catalogue people each mission starts with, and finding a record by its id.

#include <cstdint>
#include <span>
#include <string_view>

#include "core/state/table.h"

namespace vantor {

// The catalogue rows already given to the mission being defined.
struct UsedKindListRecord {
  std::uint16_t Count = 0;
  Table<std::uint16_t, 1, 30> Ids;
};
extern UsedKindListRecord UsedKindList;

// One line of a mission's staff: `Count` people of one kind and sub-kind.
struct EscortGroup {
  std::uint16_t Kind = 0;  // the low byte is the catalogue kind
  std::uint8_t SubKind = 0;
  std::uint8_t Count = 0;        // 0 = empty line
  std::uint8_t Destination = 0;  // 0 with the player, k with start object k
  std::uint8_t LevelRange = 0;   // tens the lowest level, units the highest; 0 any level
};

// Fills MissionTable and MissionCounts; the last step of the start-up.
void DefineMissions();

// Fills the row's escort from entry 1 with the people of the lines; returns
// the entries filled. The escort never grows past its 15 entries.
std::uint8_t PUniPratnju(std::uint8_t row, std::span<const EscortGroup> lines);

// The catalogue row of that name, or a random free row of the kind and
// sub-kind within the levels (persons) or seats (jets); 0 when no row can
// serve. An empty name searches by kind alone.
std::uint16_t PickCatalogueKind(std::string_view name, std::uint8_t kind, std::uint8_t subKind, std::uint8_t lowest,
                                std::uint8_t highest, std::uint8_t fewestSeats, std::uint8_t mostSeats,
                                std::uint8_t mark);

void MarkKindUsed(std::uint16_t id);
bool IsKindFree(std::uint16_t id);

// The MissionTable row of the first mission or campaign with that id; 0 when none.
std::uint8_t FindMissionById(std::uint16_t id);

}  // namespace vantor
