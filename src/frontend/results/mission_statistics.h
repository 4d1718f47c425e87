#pragma once
// What the end-of-mission screen shows: the header, the time line, the
// company's objects and units, the enemy units neutralized and the contests
// won, each icon at its place, the money values and the score line.

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/results/mission_score.h"

namespace vantor {

// One 25 x 25 icon of an owned item or a destroyed unit.
struct StatisticsIcon {
  int x = 0;
  int y = 0;
  std::uint16_t catalogueId = 0;
  std::uint16_t slot = 0;     // the owned item, 0 for a destroyed unit
  std::uint8_t location = 0;  // objects: the country whose flag and name go with it
  friend bool operator==(const StatisticsIcon&, const StatisticsIcon&) = default;
};

// A contest won: the opponent's headquarters picture with the country's flag.
struct ContestIcon {
  int x = 0;
  int y = 0;
  std::uint8_t country = 0;
  std::uint16_t pictureId = 0;  // a catalogue row; 0 for a code outside the three ranges
  friend bool operator==(const ContestIcon&, const ContestIcon&) = default;
};

struct DeadlineLine {
  std::string days, daysWord, hours, hoursWord;
  bool withHours = false;  // the hours as a number are above 0
  std::string name;        // "for " + the result word
};

enum class TimeLineKind { None, Achieved, TimeLeft, AsSoonAsPossible };

inline constexpr int kMostDestroyedIcons = 140;

struct MissionStatistics {
  std::string campaignHeader;  // empty for a single mission
  std::string missionName;
  TimeLineKind timeKind = TimeLineKind::None;
  std::string timeLine;  // "Mission achieved in: ...", "Mission Time Left:" or "Mission Time:"
  std::vector<DeadlineLine> deadlines;
  std::int32_t cash = 0;
  std::int32_t initialCapital = 0;
  CompanyValues values;
  std::vector<StatisticsIcon> objects;
  std::vector<StatisticsIcon> units;
  std::vector<StatisticsIcon> destroyed;  // at most kMostDestroyedIcons
  std::vector<ContestIcon> contests;
  std::string scoreLine;
};

// The page for the state as it stands, shown with that Tag; reads only.
MissionStatistics BuildMissionStatistics(int tag);

// The catalogue row of a contest's opponent from its event code.
std::uint16_t ContestPictureId(std::uint16_t eventCode);

}  // namespace vantor
