#include "frontend/results/mission_statistics.h"

#include <algorithm>
#include <cstdlib>

#include "core/rules/clock.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

// An icon grid: `columns` a row from (x0 + pitchX, y0), then a new row every pitchY.
struct Grid {
  int columns, x0, pitchX, y0, pitchY;
  int X(int i) const { return x0 + pitchX * (i % columns + 1); }
  int Y(int i) const { return y0 + pitchY * (i / columns); }
};
constexpr Grid kObjectGrid{25, 3, 30, 150, 41};
constexpr Grid kUnitGrid{28, 5, 27, 250, 30};
constexpr Grid kDestroyedGrid{28, 5, 27, 360, 27};
constexpr Grid kContestGrid{25, 3, 30, 500, 41};

std::string CampaignHeader() {
  const CampaignProgressRecord& campaign = GameStatus.CampaignProgress;
  if (campaign.CampaignNumber == 0) return {};
  return (campaign.CampaignName.str() + " Campaign - Level ").substr(0, 38) + std::to_string(campaign.CampaignLevel);
}

void TimeLine(int tag, MissionStatistics& page) {
  const GameClockRecord& clock = GameStatus.GameClock;
  if (tag == MissionEndTag::kEndOfMission) {
    if (GameStatus.MissionResult != 1) return;
    const TimeLeftTexts t = FF_TIME_LEFT_DAY_HOUR(clock.Day, clock.Hour);
    page.timeKind = TimeLineKind::Achieved;
    page.timeLine = "Mission achieved in: " + t.DaysNumber.str() + " " + t.DaysWord.str() + " " + t.HoursNumber.str() +
                    " " + t.HoursWord.str() + "=" + std::to_string(std::int64_t{clock.Day} * 24 + clock.Hour) +
                    " hours";
    return;
  }
  if (GameStatus.Deadlines[1] == 0) {
    page.timeKind = TimeLineKind::AsSoonAsPossible;
    page.timeLine = "Mission Time:";
    return;
  }
  page.timeKind = TimeLineKind::TimeLeft;
  page.timeLine = "Mission Time Left:";
  for (int k = 1; k <= 3; ++k) {
    const TimeLeftTexts t = FF_TIME_LEFT(k);
    page.deadlines.push_back({t.DaysNumber.str(), t.DaysWord.str(), t.HoursNumber.str(), t.HoursWord.str(),
                              std::atoi(t.HoursNumber.str().c_str()) > 0,
                              "for " + std::string(ResultWords[static_cast<std::size_t>(k)].substr(0, 18))});
  }
}

void OwnedIcons(MissionStatistics& page) {
  for (int slot = 1; slot <= MoPRCapacity; ++slot) {
    const OwnedItem& item = MoPR[slot];
    if (item.CatalogueId == 0) continue;
    const bool object = IsObjectKind(item.Kind);
    std::vector<StatisticsIcon>& icons = object ? page.objects : page.units;
    const Grid& grid = object ? kObjectGrid : kUnitGrid;
    const int i = static_cast<int>(icons.size());
    icons.push_back({grid.X(i), grid.Y(i), item.CatalogueId, static_cast<std::uint16_t>(slot),
                     object ? item.Location : std::uint8_t{0}});
  }
}

void EventIcons(MissionStatistics& page) {
  const int count = std::min<int>(EventLog[0].Value, EventLogTable::kLast);
  for (int e = 1; e <= count; ++e) {
    const EventLogEntry& entry = EventLog[e];
    if (entry.EventCode == EventCode::kEnemyUnitDestroyed) {
      const int i = static_cast<int>(page.destroyed.size());
      if (i < kMostDestroyedIcons)
        page.destroyed.push_back({kDestroyedGrid.X(i), kDestroyedGrid.Y(i), entry.Value, 0, 0});
    } else if (entry.EventCode > EventCode::kFashionOscarWon) {
      const int i = static_cast<int>(page.contests.size());
      page.contests.push_back({kContestGrid.X(i), kContestGrid.Y(i), static_cast<std::uint8_t>(entry.Value & 0xFF),
                               ContestPictureId(entry.EventCode)});
    }
  }
}

}  // namespace

std::uint16_t ContestPictureId(std::uint16_t code) {
  for (const std::uint16_t base :
       {EventCode::kFashionOscarWon, EventCode::kFashionShowWon, EventCode::kBrandCampaignWon}) {
    if (code > base && code <= base + 9998) return static_cast<std::uint16_t>(code - base);
  }
  return 0;
}

MissionStatistics BuildMissionStatistics(int tag) {
  MissionStatistics page;
  page.campaignHeader = CampaignHeader();
  page.missionName = GameStatus.MissionName.str();
  TimeLine(tag, page);
  page.cash = GameStatus.Cash;
  page.initialCapital = GameStatus.InitialCapital;
  page.values = ComputeCompanyValues();
  OwnedIcons(page);
  EventIcons(page);
  const ScoreFormula formula = ComputeScoreFormula(tag, page.values);
  const auto n = [](std::int32_t v) { return std::to_string(v); };
  page.scoreLine = "SCORE =  (1) " + n(page.cash) + " + (2) " + n(page.values.objects) + " + (3) " +
                   n(page.values.units) + " + (4) " + n(page.values.destroyed) + " -(ICC) " + n(page.initialCapital) +
                   "  = " + n(formula.netGain) + "  /  " + formula.divisor + "  = " + n(GameStatus.MissionScore);
  return page;
}

}  // namespace vantor
