#pragma once
// The missions and campaigns the game offers, kept in tables laid out as the
// designers wrote them: the goals and terms, the staff, jet and start objects
// of each mission, and the missions of each campaign.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vantor::content {

// A preset of the company's brand: area: centre ± spread.
struct BrandPresetRow {
  std::uint8_t area;  // a country, or 200 + a continent
  std::int8_t centre;
  std::int8_t spread;
};

struct MissionRow {
  std::uint8_t row;
  std::uint16_t id;
  std::string_view name;
  std::uint8_t goal;
  std::uint16_t target;
  std::uint16_t parameter;
  std::array<std::uint16_t, 3> deadlines;  // all 0: untimed
  std::int32_t cash;                       // thousands of dollars
  std::uint8_t start;                      // a country, or 200 + a continent
  std::int8_t brandSituation;              // K
  std::uint8_t briefingVariant;
  std::array<BrandPresetRow, 10> presets;  // area 0 = empty
};

// n people of one kind and sub-kind, of levels lowest..highest (both 0: any
// level), travelling with the player or starting with start object `object`.
struct StaffLine {
  std::uint8_t count = 0;
  std::uint8_t kind = 0;
  std::uint8_t subKind = 0;
  std::uint8_t levelRange = 0;  // tens digit the lowest level, units digit the highest
  std::uint8_t object = 0;      // 0: with the player

  constexpr StaffLine Levels(std::uint8_t lowest, std::uint8_t highest) const {
    StaffLine line = *this;
    line.levelRange = static_cast<std::uint8_t>(lowest * 10 + highest);
    return line;
  }
  constexpr StaffLine To(std::uint8_t startObject) const {
    StaffLine line = *this;
    line.object = startObject;
    return line;
  }
};

struct StartObjectRow {
  std::uint8_t kind = 0;  // 0 = empty
  std::uint8_t subKind = 0;
  std::uint8_t area = 0;  // 200 + a continent
};

struct MissionStaffRow {
  std::uint8_t row;
  std::array<StaffLine, 10> staff;  // count 0 = empty line
  std::uint16_t jetRow;             // the catalogue row whose name the jet is found by
  std::array<StartObjectRow, 15> objects;
};

struct CampaignRow {
  std::uint8_t row;
  std::uint16_t id;
  std::string_view name;
  std::array<std::uint8_t, 50> missionRows;  // in play order; 0 = no level
  std::uint8_t levels;
};

inline constexpr std::uint8_t kMissionRows = 36;
inline constexpr std::uint8_t kCampaignRows = 4;

std::span<const MissionRow> MissionRows();
std::span<const MissionStaffRow> MissionStaffRows();
std::span<const CampaignRow> CampaignRows();

}  // namespace vantor::content
