#pragma once
// One mission or campaign as the game offers it: everything the start of a
// new game needs, or, for a campaign, its missions in play order.

#include <cstdint>

#include "core/state/groups.h"
#include "core/state/short_string.h"
#include "core/state/table.h"

namespace vantor {

// What a mission asks of the player.
namespace MissionGoal {
inline constexpr std::uint8_t kMakeMoney = 1;
inline constexpr std::uint8_t kEliminate = 2;
inline constexpr std::uint8_t kEstablish = 3;
inline constexpr std::uint8_t kRobBank = 4;
inline constexpr std::uint8_t kMoneyAsMuchAsYouCan = 6;
inline constexpr std::uint8_t kOverthrow = 7;
inline constexpr std::uint8_t kDailyProfit = 10;
inline constexpr std::uint8_t kFashionOscar = 11;
inline constexpr std::uint8_t kBrandContinents = 12;
inline constexpr std::uint8_t kCampaign = 100;
}  // namespace MissionGoal

struct MissionEscortEntry {
  std::uint16_t CatalogueId = 0;  // 0 = empty
  std::uint8_t Destination = 0;   // 0 travels with the player; k starts where start object k stands
  friend bool operator==(const MissionEscortEntry&, const MissionEscortEntry&) = default;
};

struct StartObjectEntry {
  std::uint8_t Kind = 0;  // 0 = empty
  std::uint8_t SubKind = 0;
  std::uint16_t Area = 0;  // a region set or a continent
  friend bool operator==(const StartObjectEntry&, const StartObjectEntry&) = default;
};

struct BrandPresetEntry {
  std::uint16_t Area = 0;   // 0 = empty; a country, a region set or a continent
  std::int16_t Centre = 0;  // read as signed 8-bit
  std::int16_t Spread = 0;
  friend bool operator==(const BrandPresetEntry&, const BrandPresetEntry&) = default;
};

struct MissionRecord {
  std::uint16_t MissionId = 0;  // 0 marks an empty row
  ShortString<30> Name;
  std::uint8_t ScoreTableNumber = 0;  // 100 + the row
  std::uint8_t MissionGoal = 0;
  std::uint16_t Target = 0;
  std::uint16_t Parameter = 0;
  Table<std::uint16_t, 1, 3> Deadlines;  // "Major Victory", "Victory", "Draw"; first 0 = untimed
  std::int32_t StartCash = 0;            // thousands of dollars
  std::uint8_t StartLocation = 0;
  Table<MissionEscortEntry, 1, 15> MissionEscort;
  Table<StartObjectEntry, 1, 15> StartObjects;
  Table<BrandPresetEntry, 1, 10> BrandPresets;
  std::int8_t WorldEconomy = 0;
  std::int8_t BrandSituation = 0;  // the brand-distribution coefficient
  Table<CompetitorGroup, 1, 20> GroupTemplates;
  std::uint8_t BriefingVariant = 0;
  Table<std::uint16_t, 1, 50> CampaignMissionIds;  // 0 = no level
  friend bool operator==(const MissionRecord&, const MissionRecord&) = default;
};

struct MissionCountsRecord {
  std::uint8_t MissionCount = 0;
  std::uint8_t CampaignCount = 0;
  friend bool operator==(const MissionCountsRecord&, const MissionCountsRecord&) = default;
};

}  // namespace vantor
