#pragma once
// Everything that happens over night, in one routine: the competition's move,
// the groups' wandering, the daily report that credits the profit, the
// mission decision, the attacks of the groups and the competition, and the
// end of the mission when it was decided.

#include <cstdint>

namespace vantor {

namespace EndOfDayFrom {
inline constexpr std::uint8_t kMap = 1;
inline constexpr std::uint8_t kMarket = 2;
}  // namespace EndOfDayFrom

// Answers 100 when called from the map (the map then redraws itself unless it
// is closing), else 0. A decided mission closes the market when the day was
// ended there, and the map, then shows the end of the mission.
std::int32_t FF_END_OF_DAY(std::uint8_t fromMap);
inline constexpr std::int32_t kRedrawMap = 100;

// Whether the last FF_END_OF_DAY handed over to the end of the mission:
// the game it ended may have been reset while that screen was up, so the
// caller's own MissionResult no longer tells.
bool EndOfDayEndedMission();

}  // namespace vantor
