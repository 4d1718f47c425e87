/*
 * Defines the built-in missions and campaigns as three constant tables that refer to each other by
 * row number. Missions and their starting staff are parallel tables, both numbered 1 to 36, while
 * campaigns continue at 37 and list the mission rows they play. Small compile-time helpers build
 * the nested cells, so a row reads as days, brands, staff and objects. The static asserts tie the
 * table lengths to the shared row counts, and three accessors hand the tables out as read-only
 * spans.
 */
#include "core/content/mission_data.h"

namespace vantor::content {
namespace {

// Continents as a place code: 200 + the continent.
constexpr std::uint8_t C1 = 201;  // Europe
// Areas mix these codes with plain country numbers in one byte. Row 1 has both: Brand(C2, 35, 10)
// stores 202 for a continent, and Brand(11, 65, 4) next to it names country 11. A country must
// therefore never be numbered 201 to 207.
constexpr std::uint8_t C2 = 202;  // N.America
constexpr std::uint8_t C3 = 203;  // S.America
// The target column of kMissions does not use these codes. With goal 12 it holds bare continent
// digits run together: row 8 has target 45 and brand presets for C4 and C5, and row 9 has 346 for
// C3, C4 and C6.
constexpr std::uint8_t C4 = 204;  // Middle East
constexpr std::uint8_t C5 = 205;  // Asia
// The goal decides how a target is read. Target 6 means Africa in row 22, where the goal is 12,
// but country 6 in row 20, where the goal is 11 and the preset is Brand(6, 20, 15).
constexpr std::uint8_t C6 = 206;  // Africa
constexpr std::uint8_t C7 = 207;  // Russia

// Zero stands for no deadline, so it has to be tested before days are compared; a plain comparison
// would find all three deadlines already passed.
constexpr std::array<std::uint16_t, 3> kUntimed = {0, 0, 0};
// The three days must rise from left to right, as in Days(6, 8, 10), because a better result has
// the earlier deadline. Nothing here checks the order, so swapped arguments would still compile.
constexpr std::array<std::uint16_t, 3> Days(std::uint16_t majorVictory, std::uint16_t victory, std::uint16_t draw) {
  return {majorVictory, victory, draw};
}
// Every preset in the table keeps its spread below its centre, so centre minus spread stays above
// zero; the tightest is Brand(C3, 20, 19) in row 3, which leaves 1. Both are signed bytes and
// can't go above 127.
constexpr BrandPresetRow Brand(std::uint8_t area, std::int8_t centre, std::int8_t spread) {
  return {area, centre, spread};
}
// One line covers people who share sub-kind, level range and start object, so a group is split
// where any of these differ. Row 19 has five of kind 5, sub-kind 4: one goes to object 2, one to
// object 3, and Staff(3, 5, 4) leaves three unassigned.
constexpr StaffLine Staff(std::uint8_t count, std::uint8_t kind, std::uint8_t subKind) {
  // The zeros are starting values; Levels and To each yield a line again, which is why they can be
  // chained inside the table.
  return {count, kind, subKind, 0, 0};
}
// To counts a row's objects from 1, so their order matters: in row 20, To(5) picks the last of
// five. Inserting or removing an object means renumbering the To calls that point past it. Equal
// entries are separate objects, such as the two Object(7, 1, C3) in row 1, and must not be merged.
constexpr StartObjectRow Object(std::uint8_t kind, std::uint8_t subKind, std::uint8_t area) {
  return {kind, subKind, area};
}

// Cash in thousands of dollars; deadlines are the days of "Major Victory",
// "Victory" and "Draw"; start and brand areas are a country or a continent.
// clang-format off
constexpr MissionRow kMissions[] = {
//  row  id  name  goal  target  parameter  deadlines  cash  start  K  variant  brand presets (area, centre, spread)
    {1, 10, "Tutorial Mission", 12, 2, 0, Days(6, 8, 10), 20, 11, 0, 0, {Brand(C2, 35, 10), Brand(11, 65, 4), Brand(C3, 60, 10)}},
    {2, 219, "Easy USA", 12, 2, 0, kUntimed, 10, C1, 0, 0, {Brand(C1, 35, 20)}},
    {3, 180, "South American Market", 12, 3, 0, Days(9, 11, 13), 40, C2, -1, 0, {Brand(C3, 20, 19)}},
    {4, 40, "Europe Global", 12, 1, 0, Days(9, 12, 16), 15, C1, -1, 0, {Brand(C1, 17, 15)}},
    {5, 50, "Rio Fashion Oscar", 11, 16, 0, Days(5, 7, 9), 15, C2, 1, 1, {Brand(16, 10, 5)}},
    {6, 60, "Profit New York", 10, 0, 50, kUntimed, 4, C2, -4, 0, {Brand(C2, 50, 20)}},
    {7, 70, "Western Market", 12, 12, 0, kUntimed, 15, C7, -1, 0, {Brand(C1, 20, 15), Brand(C2, 20, 15)}},
    {8, 80, "Asian Market", 12, 45, 0, kUntimed, 12, C1, -1, 0, {Brand(C4, 22, 18), Brand(C5, 20, 15)}},
    {9, 85, "3rd World Market", 12, 346, 0, kUntimed, 5, C1, -1, 0, {Brand(C3, 20, 10), Brand(C4, 25, 15), Brand(C6, 15, 8)}},
    {10, 15, "Mexico Fashion", 11, 11, 0, Days(5, 7, 9), 15, C2, 2, 1, {Brand(C2, 57, 10)}},
    {11, 20, "Easy Brazil", 12, 3, 0, Days(3, 5, 7), 35, C2, 1, 0, {Brand(C3, 45, 14)}},
    {12, 30, "Easy Profit", 10, 0, 30, Days(3, 4, 5), 45, C1, 3, 0, {}},
    {13, 90, "Euroasia", 12, 145, 0, kUntimed, 20, C1, -3, 0, {Brand(C1, 15, 8), Brand(C4, 25, 15), Brand(C5, 25, 8)}},
    {14, 100, "World domination", 12, 125, 0, kUntimed, 10, C2, -2, 0, {Brand(C1, 20, 15), Brand(C2, 15, 8), Brand(C5, 18, 15)}},
    {15, 110, "America", 12, 23, 0, kUntimed, 20, C2, -1, 0, {Brand(C2, 25, 10), Brand(C3, 20, 8)}},
    {16, 120, "Emerging Markets", 12, 456, 0, kUntimed, 8, C1, -2, 0, {Brand(C4, 20, 15), Brand(C5, 20, 15), Brand(C6, 20, 15)}},
    {17, 130, "US and Russia", 12, 27, 0, kUntimed, 0, C1, 0, 0, {Brand(C2, 10, 5), Brand(C7, 18, 7)}},
    {18, 140, "Moscow Fashion Oscar", 11, 37, 0, Days(6, 7, 9), 38, C1, 2, 0, {Brand(C7, 45, 20)}},
    {19, 150, "Tokyo Fashion Oscar", 11, 28, 0, Days(8, 10, 13), 5, C6, 0, 0, {Brand(28, 20, 15)}},
    {20, 160, "London Fashion Oscar", 11, 6, 0, Days(16, 20, 24), 4, C1, -3, 0, {Brand(6, 20, 15)}},
    {21, 170, "Rome Fashion Oscar", 11, 4, 0, Days(9, 12, 16), 14, C1, -3, 0, {Brand(C1, 20, 15)}},
    {22, 190, "Africa Breakthrough", 12, 6, 0, Days(7, 9, 11), 25, C1, 0, 0, {Brand(C6, 25, 20)}},
    {23, 200, "Middle East Ops", 12, 4, 0, Days(7, 8, 10), 10, C7, 0, 0, {Brand(C4, 15, 7)}},
    {24, 210, "Russia Open", 12, 7, 0, Days(11, 13, 16), 6, C1, -2, 0, {Brand(C7, 15, 7)}},
    {25, 220, "USA Proffesional", 12, 2, 0, Days(18, 23, 25), 0, C6, -3, 0, {Brand(C1, 17, 15)}},
    {26, 230, "Paris Fashion Prize", 11, 2, 0, Days(10, 14, 17), 1, C2, -3, 1, {Brand(2, 10, 8)}},
    {27, 240, "Profit Cairo", 10, 0, 20, kUntimed, 15, C1, -4, 0, {Brand(C6, 50, 15)}},
    {28, 242, "New York Oscar", 11, 10, 0, kUntimed, 15, C2, -3, 0, {Brand(C2, 30, 12)}},
    {29, 250, "Profit Rio", 10, 0, 30, kUntimed, 15, C2, -4, 0, {Brand(C3, 57, 15)}},
    {30, 260, "Profit Paris", 10, 0, 40, kUntimed, 15, C7, -4, 0, {Brand(C1, 50, 20)}},
    {31, 270, "Catwalk", 10, 0, 65, kUntimed, 10, C7, -4, 0, {Brand(C5, 50, 20), Brand(C7, 50, 15)}},
    {32, 280, "Profit Empire", 10, 0, 150, kUntimed, 0, C6, 0, 0, {Brand(C1, 50, 25)}},
    {33, 290, "Golden Runway", 10, 0, 200, kUntimed, 0, C1, -1, 0, {Brand(C2, 50, 25)}},
    {34, 300, "Fashion Tycoon", 10, 0, 300, kUntimed, 0, C1, 0, 0, {}},
    {35, 310, "Skirmish", 12, 145, 0, Days(10, 13, 17), 100, C2, -3, 0, {Brand(C1, 15, 8), Brand(C4, 25, 15), Brand(C5, 25, 8)}},
    {36, 320, "Skirmish 2", 12, 23, 0, Days(9, 11, 14), 80, C4, -1, 0, {Brand(C2, 25, 10), Brand(C3, 20, 8)}},
};

// Staff lines: Staff(n, kind, sub-kind), .Levels(lowest, highest), .To(start object).
constexpr MissionStaffRow kMissionStaff[] = {
//  row  staff lines in order  jet row  start objects in order (kind, sub-kind, area)
    {1, {Staff(3, 2, 2).Levels(2, 3), Staff(1, 4, 2).To(1), Staff(1, 5, 3).Levels(1, 2).To(1), Staff(1, 5, 4).To(1)}, 253, {Object(7, 1, C3), Object(7, 1, C3), Object(8, 1, C2), Object(8, 1, C3)}},
    {2, {Staff(2, 4, 3), Staff(1, 5, 3), Staff(1, 5, 4).To(3), Staff(1, 2, 2).Levels(1, 1), Staff(1, 5, 4).Levels(1, 1).To(1), Staff(1, 4, 4).Levels(1, 1).To(2)}, 260, {Object(7, 1, C3), Object(6, 1, C1), Object(8, 1, C1)}},
    {3, {Staff(1, 2, 1).To(1), Staff(3, 4, 3)}, 252, {Object(7, 2, C6), Object(8, 1, C6), Object(8, 2, C6)}},
    {4, {Staff(1, 2, 2).Levels(1, 1), Staff(2, 4, 4), Staff(1, 5, 3), Staff(1, 5, 4).To(3), Staff(1, 2, 2).Levels(1, 1), Staff(1, 2, 2).Levels(1, 1)}, 260, {Object(7, 1, C7), Object(6, 1, C7), Object(8, 1, C7), Object(7, 1, C3), Object(8, 1, C4)}},
    {5, {Staff(2, 2, 2).Levels(1, 1), Staff(1, 4, 2).Levels(1, 1), Staff(1, 4, 3), Staff(1, 4, 4), Staff(1, 5, 2), Staff(2, 5, 3), Staff(1, 5, 4)}, 254, {Object(7, 2, C2), Object(8, 1, C2)}},
    {6, {Staff(1, 2, 1).Levels(1, 1), Staff(2, 5, 3), Staff(3, 5, 4)}, 252, {Object(7, 1, C6), Object(8, 1, C1), Object(6, 1, C2), Object(6, 1, C5), Object(6, 1, C2)}},
    {7, {Staff(1, 4, 3), Staff(1, 4, 4), Staff(1, 5, 3)}, 252, {Object(7, 1, C4), Object(7, 1, C3), Object(8, 2, C5)}},
    {8, {Staff(1, 2, 2).Levels(1, 2), Staff(1, 4, 3), Staff(2, 4, 4), Staff(1, 5, 3)}, 253, {Object(7, 2, C7), Object(8, 1, C1), Object(6, 2, C5)}},
    {9, {Staff(2, 2, 2).Levels(1, 1), Staff(2, 4, 3), Staff(2, 5, 3)}, 260, {Object(7, 1, C7), Object(7, 1, C1), Object(8, 1, C1), Object(8, 2, C2)}},
    {10, {Staff(2, 2, 2).Levels(1, 2), Staff(1, 2, 1).Levels(1, 2), Staff(1, 4, 3), Staff(1, 5, 4).To(1), Staff(1, 5, 3)}, 254, {Object(7, 2, C3), Object(8, 1, C1), Object(8, 1, C2)}},
    {11, {Staff(1, 4, 2).Levels(1, 1), Staff(1, 4, 3), Staff(1, 5, 2).Levels(1, 1), Staff(1, 5, 4), Staff(1, 5, 3), Staff(1, 2, 2).Levels(1, 1)}, 260, {Object(7, 1, C6), Object(8, 1, C1), Object(7, 1, C6), Object(8, 1, C2), Object(6, 2, C3)}},
    {12, {Staff(2, 2, 2).Levels(1, 1), Staff(1, 5, 3), Staff(1, 5, 4).To(2), Staff(1, 4, 4), Staff(1, 5, 4).To(1)}, 252, {Object(7, 1, C1), Object(8, 1, C4)}},
    {13, {Staff(1, 2, 2).Levels(1, 1), Staff(1, 2, 2).Levels(2, 2), Staff(3, 4, 4), Staff(2, 5, 4)}, 259, {Object(7, 1, C7), Object(7, 1, C1), Object(8, 2, C6)}},
    {14, {Staff(1, 4, 2), Staff(3, 4, 4), Staff(1, 5, 2)}, 256, {Object(7, 1, C7), Object(7, 1, C1), Object(8, 2, C7)}},
    {15, {Staff(1, 2, 2).Levels(1, 2), Staff(1, 4, 2).To(4), Staff(1, 5, 3).Levels(1, 2).To(1), Staff(4, 5, 4)}, 248, {Object(7, 1, C7), Object(7, 1, C1), Object(8, 1, C6), Object(6, 1, C2), Object(6, 1, C3), Object(6, 1, C4), Object(6, 1, C5)}},
    {16, {Staff(4, 2, 2).Levels(1, 2), Staff(3, 4, 4), Staff(1, 5, 4).To(1), Staff(1, 5, 4).To(3), Staff(2, 5, 3)}, 263, {Object(7, 1, C7), Object(7, 1, C7), Object(8, 1, C7), Object(8, 1, C1)}},
    {17, {Staff(2, 2, 2).Levels(2, 2), Staff(1, 2, 2).Levels(1, 1)}, 255, {}},
    {18, {Staff(1, 2, 2).Levels(1, 1), Staff(1, 4, 2), Staff(1, 5, 3)}, 250, {}},
    {19, {Staff(1, 5, 4).To(2), Staff(1, 5, 4).To(3), Staff(3, 5, 4), Staff(1, 5, 3)}, 253, {Object(7, 2, C5), Object(8, 1, C5), Object(8, 1, C5)}},
    {20, {Staff(1, 4, 3).To(3), Staff(1, 4, 4).To(4), Staff(1, 4, 4).To(5), Staff(2, 4, 4), Staff(2, 5, 4)}, 250, {Object(7, 1, C6), Object(8, 1, C1), Object(6, 1, C4), Object(6, 1, C4), Object(6, 1, C2)}},
    {21, {Staff(1, 4, 3).To(3), Staff(1, 4, 4).To(4), Staff(1, 5, 4).To(1), Staff(1, 5, 4).To(2), Staff(3, 5, 4), Staff(1, 4, 4), Staff(1, 2, 2).Levels(1, 2), Staff(2, 5, 3)}, 261, {Object(7, 1, C3), Object(7, 1, C4), Object(6, 1, C5), Object(6, 1, C6), Object(6, 1, C7)}},
    {22, {Staff(1, 2, 1).Levels(1, 1), Staff(1, 4, 3), Staff(1, 5, 3), Staff(1, 5, 3).To(3)}, 253, {Object(7, 2, C4), Object(8, 1, C1), Object(8, 1, C4), Object(8, 1, C7)}},
    {23, {Staff(2, 2, 2).Levels(1, 1), Staff(1, 4, 3), Staff(1, 4, 4), Staff(1, 5, 3)}, 256, {Object(7, 1, C7), Object(7, 1, C1), Object(7, 1, C6), Object(8, 1, C1), Object(8, 2, C6)}},
    {24, {Staff(1, 5, 4).To(1), Staff(1, 5, 4).To(2), Staff(1, 5, 4).To(3), Staff(1, 5, 3), Staff(1, 4, 4)}, 252, {Object(8, 1, C4), Object(8, 1, C4), Object(8, 1, C1), Object(6, 1, C4), Object(7, 1, C4), Object(7, 1, C6)}},
    {25, {Staff(1, 5, 2).Levels(1, 1), Staff(2, 5, 3), Staff(3, 5, 4), Staff(1, 2, 2).Levels(1, 1), Staff(1, 2, 2).Levels(1, 1)}, 260, {Object(7, 1, C3), Object(6, 1, C1), Object(8, 1, C1)}},
    {26, {Staff(3, 5, 4), Staff(1, 4, 3).To(1), Staff(1, 4, 4).To(2), Staff(1, 4, 4).To(3)}, 250, {Object(6, 1, C4), Object(6, 1, C6), Object(6, 1, C1), Object(7, 1, C4), Object(8, 1, C6)}},
    {27, {Staff(2, 5, 4), Staff(1, 5, 3), Staff(1, 4, 3)}, 250, {Object(7, 1, C1), Object(8, 1, C2), Object(6, 1, C6)}},
    {28, {Staff(1, 5, 4), Staff(1, 4, 3), Staff(1, 2, 2).Levels(1, 2)}, 250, {Object(7, 1, C3), Object(8, 1, C3)}},
    {29, {Staff(1, 5, 4), Staff(1, 5, 3), Staff(2, 4, 3), Staff(1, 2, 2).Levels(1, 2)}, 250, {Object(7, 1, C2), Object(7, 1, C6)}},
    {30, {Staff(2, 2, 2).Levels(1, 3)}, 252, {Object(7, 1, C1), Object(8, 1, C2)}},
    {31, {Staff(1, 2, 1).Levels(1, 1), Staff(2, 2, 2).Levels(1, 3)}, 252, {Object(7, 1, C4)}},
    {32, {Staff(2, 2, 1).Levels(1, 1), Staff(3, 2, 2).Levels(1, 2), Staff(2, 5, 4), Staff(1, 4, 4)}, 252, {Object(7, 1, C6), Object(8, 1, C3)}},
    {33, {Staff(2, 2, 2).Levels(1, 1), Staff(1, 2, 1).Levels(1, 1), Staff(1, 5, 1).Levels(1, 1), Staff(2, 5, 4).Levels(1, 2), Staff(1, 4, 2).Levels(1, 3), Staff(3, 4, 4)}, 249, {}},
    {34, {Staff(1, 2, 2).Levels(1, 1), Staff(1, 2, 1).Levels(1, 1), Staff(3, 5, 3), Staff(1, 5, 4), Staff(2, 4, 4), Staff(2, 4, 3)}, 249, {Object(7, 1, C1), Object(8, 1, C2), Object(7, 1, C3), Object(8, 1, C4), Object(8, 1, C5), Object(6, 1, C6), Object(6, 1, C1), Object(6, 2, C2), Object(6, 2, C3)}},
    {35, {}, 259, {Object(7, 1, C3)}},
    {36, {}, 248, {Object(7, 1, C5)}},
};

// The play order holds mission rows, not ids: the leading 10 of row 37 is "Mexico Fashion" with id
// 15, while id 10 belongs to "Tutorial Mission" in row 1. The last number is the length of the
// list and has to be changed with it by hand, since the asserts below count only whole campaigns.
// Row 37 plays rows 3 to 36 once each, hence 34; rows 1 and 2 are in no campaign.
constexpr CampaignRow kCampaigns[] = {
//  row  id  name  missions in play order (mission rows)  levels
    {37, 1000, "Fashion World", {10, 11, 12, 4, 5, 6, 7, 27, 8, 15, 29, 16, 18, 17, 21, 23, 19, 25, 28, 30, 31, 3, 26, 22, 32, 24, 20, 35, 34, 36, 9, 13, 33, 14}, 34},
    {38, 1010, "Oscar World", {18, 5, 21, 19, 10, 28, 26, 20}, 8},
    {39, 1015, "Market Wars", {11, 4, 3, 22, 23, 24, 25, 36, 7, 8, 17, 15, 16, 9, 13, 14, 35}, 17},
    {40, 1018, "Fashion Money", {27, 29, 30, 6, 31, 32, 34, 33}, 8},
};
// clang-format on

static_assert(std::size(kMissions) == kMissionRows);
// Each mission needs its staff row, even one without staff such as row 35. Only the number of rows
// is checked, so the row numbers must be kept in step by hand.
static_assert(std::size(kMissionStaff) == kMissionRows);
// Campaign rows start right after the last mission, so a new mission at row 37 would also move the
// campaign rows up.
static_assert(std::size(kCampaigns) == kCampaignRows);

}  // namespace

// Rows are stored in order without gaps, so mission row n is at index n - 1.
std::span<const MissionRow> MissionRows() { return kMissions; }
// The index matches that of MissionRows, so one index gives a mission and its staff.
std::span<const MissionStaffRow> MissionStaffRows() { return kMissionStaff; }
// Row 37 is at index 0 here, but the rows inside a campaign's play order still count from 1 into
// MissionRows.
std::span<const CampaignRow> CampaignRows() { return kCampaigns; }

}  // namespace vantor::content
