#pragma once
// The mission decision runs after every action that can win or lose the
// mission: a destroyed unit, a won contest, the end of the day. It belongs to
// the end of the day; the program installs it there, and until then nothing
// is decided.

#include <cstdint>

namespace vantor {

// Callers pass (0, 0) for a plain check, (id, 0) for a unit destroyed in
// combat and (0, CombatCode) after a won contest.
void FF_CHECK_MISSION(std::uint16_t lostUnitId, std::uint16_t actionCode);

using MissionCheck = void (*)(std::uint16_t lostUnitId, std::uint16_t actionCode);
// nullptr restores the check that decides nothing.
void InstallMissionCheck(MissionCheck check);

}  // namespace vantor
