#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/content/missions.h"
#include "core/state/catalogue_rows.h"
#include "core/state/game_state.h"
#include "started_world.h"

namespace vantor {
namespace {

// The mission tables as the designers wrote them: deadlines "Major / Victory
// / Draw" or "-", places a country number or Cn (continent n), brand presets
// "area: centre+-spread", staff lines "n x kind/sub (levels a-b) -> object j",
// start objects "kind/sub in Cn".
struct MissionLine {
  int row;
  int id;
  const char* name;
  int goal;
  int target;
  int parameter;
  const char* deadlines;
  int cash;
  const char* start;
  int k;
  int variant;
  const char* presets;
};

// clang-format off
const MissionLine kMissionLines[] = {
    {1, 10, "Tutorial Mission", 12, 2, 0, "6 / 8 / 10", 20, "11", 0, 0, "C2: 35+-10, 11: 65+-4, C3: 60+-10"},
    {2, 219, "Easy USA", 12, 2, 0, "-", 10, "C1", 0, 0, "C1: 35+-20"},
    {3, 180, "South American Market", 12, 3, 0, "9 / 11 / 13", 40, "C2", -1, 0, "C3: 20+-19"},
    {4, 40, "Europe Global", 12, 1, 0, "9 / 12 / 16", 15, "C1", -1, 0, "C1: 17+-15"},
    {5, 50, "Rio Fashion Oscar", 11, 16, 0, "5 / 7 / 9", 15, "C2", 1, 1, "16: 10+-5"},
    {6, 60, "Profit New York", 10, 0, 50, "-", 4, "C2", -4, 0, "C2: 50+-20"},
    {7, 70, "Western Market", 12, 12, 0, "-", 15, "C7", -1, 0, "C1: 20+-15, C2: 20+-15"},
    {8, 80, "Asian Market", 12, 45, 0, "-", 12, "C1", -1, 0, "C4: 22+-18, C5: 20+-15"},
    {9, 85, "3rd World Market", 12, 346, 0, "-", 5, "C1", -1, 0, "C3: 20+-10, C4: 25+-15, C6: 15+-8"},
    {10, 15, "Mexico Fashion", 11, 11, 0, "5 / 7 / 9", 15, "C2", 2, 1, "C2: 57+-10"},
    {11, 20, "Easy Brazil", 12, 3, 0, "3 / 5 / 7", 35, "C2", 1, 0, "C3: 45+-14"},
    {12, 30, "Easy Profit", 10, 0, 30, "3 / 4 / 5", 45, "C1", 3, 0, "-"},
    {13, 90, "Euroasia", 12, 145, 0, "-", 20, "C1", -3, 0, "C1: 15+-8, C4: 25+-15, C5: 25+-8"},
    {14, 100, "World domination", 12, 125, 0, "-", 10, "C2", -2, 0, "C1: 20+-15, C2: 15+-8, C5: 18+-15"},
    {15, 110, "America", 12, 23, 0, "-", 20, "C2", -1, 0, "C2: 25+-10, C3: 20+-8"},
    {16, 120, "Emerging Markets", 12, 456, 0, "-", 8, "C1", -2, 0, "C4: 20+-15, C5: 20+-15, C6: 20+-15"},
    {17, 130, "US and Russia", 12, 27, 0, "-", 0, "C1", 0, 0, "C2: 10+-5, C7: 18+-7"},
    {18, 140, "Moscow Fashion Oscar", 11, 37, 0, "6 / 7 / 9", 38, "C1", 2, 0, "C7: 45+-20"},
    {19, 150, "Tokyo Fashion Oscar", 11, 28, 0, "8 / 10 / 13", 5, "C6", 0, 0, "28: 20+-15"},
    {20, 160, "London Fashion Oscar", 11, 6, 0, "16 / 20 / 24", 4, "C1", -3, 0, "6: 20+-15"},
    {21, 170, "Rome Fashion Oscar", 11, 4, 0, "9 / 12 / 16", 14, "C1", -3, 0, "C1: 20+-15"},
    {22, 190, "Africa Breakthrough", 12, 6, 0, "7 / 9 / 11", 25, "C1", 0, 0, "C6: 25+-20"},
    {23, 200, "Middle East Ops", 12, 4, 0, "7 / 8 / 10", 10, "C7", 0, 0, "C4: 15+-7"},
    {24, 210, "Russia Open", 12, 7, 0, "11 / 13 / 16", 6, "C1", -2, 0, "C7: 15+-7"},
    {25, 220, "USA Proffesional", 12, 2, 0, "18 / 23 / 25", 0, "C6", -3, 0, "C1: 17+-15"},
    {26, 230, "Paris Fashion Prize", 11, 2, 0, "10 / 14 / 17", 1, "C2", -3, 1, "2: 10+-8"},
    {27, 240, "Profit Cairo", 10, 0, 20, "-", 15, "C1", -4, 0, "C6: 50+-15"},
    {28, 242, "New York Oscar", 11, 10, 0, "-", 15, "C2", -3, 0, "C2: 30+-12"},
    {29, 250, "Profit Rio", 10, 0, 30, "-", 15, "C2", -4, 0, "C3: 57+-15"},
    {30, 260, "Profit Paris", 10, 0, 40, "-", 15, "C7", -4, 0, "C1: 50+-20"},
    {31, 270, "Catwalk", 10, 0, 65, "-", 10, "C7", -4, 0, "C5: 50+-20, C7: 50+-15"},
    {32, 280, "Profit Empire", 10, 0, 150, "-", 0, "C6", 0, 0, "C1: 50+-25"},
    {33, 290, "Golden Runway", 10, 0, 200, "-", 0, "C1", -1, 0, "C2: 50+-25"},
    {34, 300, "Fashion Tycoon", 10, 0, 300, "-", 0, "C1", 0, 0, "-"},
    {35, 310, "Skirmish", 12, 145, 0, "10 / 13 / 17", 100, "C2", -3, 0, "C1: 15+-8, C4: 25+-15, C5: 25+-8"},
    {36, 320, "Skirmish 2", 12, 23, 0, "9 / 11 / 14", 80, "C4", -1, 0, "C2: 25+-10, C3: 20+-8"},
};

struct StaffTableLine {
  int row;
  const char* staff;
  int jet;
  const char* objects;
};

const StaffTableLine kStaffLines[] = {
    {1, "3 x 2/2 (levels 2-3); 1 x 4/2 -> object 1; 1 x 5/3 (levels 1-2) -> object 1; 1 x 5/4 -> object 1", 253, "7/1 in C3, 7/1 in C3, 8/1 in C2, 8/1 in C3"},
    {2, "2 x 4/3; 1 x 5/3; 1 x 5/4 -> object 3; 1 x 2/2 (level 1); 1 x 5/4 (level 1) -> object 1; 1 x 4/4 (level 1) -> object 2", 260, "7/1 in C3, 6/1 in C1, 8/1 in C1"},
    {3, "1 x 2/1 -> object 1; 3 x 4/3", 252, "7/2 in C6, 8/1 in C6, 8/2 in C6"},
    {4, "1 x 2/2 (level 1); 2 x 4/4; 1 x 5/3; 1 x 5/4 -> object 3; 1 x 2/2 (level 1); 1 x 2/2 (level 1)", 260, "7/1 in C7, 6/1 in C7, 8/1 in C7, 7/1 in C3, 8/1 in C4"},
    {5, "2 x 2/2 (level 1); 1 x 4/2 (level 1); 1 x 4/3; 1 x 4/4; 1 x 5/2; 2 x 5/3; 1 x 5/4", 254, "7/2 in C2, 8/1 in C2"},
    {6, "1 x 2/1 (level 1); 2 x 5/3; 3 x 5/4", 252, "7/1 in C6, 8/1 in C1, 6/1 in C2, 6/1 in C5, 6/1 in C2"},
    {7, "1 x 4/3; 1 x 4/4; 1 x 5/3", 252, "7/1 in C4, 7/1 in C3, 8/2 in C5"},
    {8, "1 x 2/2 (levels 1-2); 1 x 4/3; 2 x 4/4; 1 x 5/3", 253, "7/2 in C7, 8/1 in C1, 6/2 in C5"},
    {9, "2 x 2/2 (level 1); 2 x 4/3; 2 x 5/3", 260, "7/1 in C7, 7/1 in C1, 8/1 in C1, 8/2 in C2"},
    {10, "2 x 2/2 (levels 1-2); 1 x 2/1 (levels 1-2); 1 x 4/3; 1 x 5/4 -> object 1; 1 x 5/3", 254, "7/2 in C3, 8/1 in C1, 8/1 in C2"},
    {11, "1 x 4/2 (level 1); 1 x 4/3; 1 x 5/2 (level 1); 1 x 5/4; 1 x 5/3; 1 x 2/2 (level 1)", 260, "7/1 in C6, 8/1 in C1, 7/1 in C6, 8/1 in C2, 6/2 in C3"},
    {12, "2 x 2/2 (level 1); 1 x 5/3; 1 x 5/4 -> object 2; 1 x 4/4; 1 x 5/4 -> object 1", 252, "7/1 in C1, 8/1 in C4"},
    {13, "1 x 2/2 (level 1); 1 x 2/2 (level 2); 3 x 4/4; 2 x 5/4", 259, "7/1 in C7, 7/1 in C1, 8/2 in C6"},
    {14, "1 x 4/2; 3 x 4/4; 1 x 5/2", 256, "7/1 in C7, 7/1 in C1, 8/2 in C7"},
    {15, "1 x 2/2 (levels 1-2); 1 x 4/2 -> object 4; 1 x 5/3 (levels 1-2) -> object 1; 4 x 5/4", 248, "7/1 in C7, 7/1 in C1, 8/1 in C6, 6/1 in C2, 6/1 in C3, 6/1 in C4, 6/1 in C5"},
    {16, "4 x 2/2 (levels 1-2); 3 x 4/4; 1 x 5/4 -> object 1; 1 x 5/4 -> object 3; 2 x 5/3", 263, "7/1 in C7, 7/1 in C7, 8/1 in C7, 8/1 in C1"},
    {17, "2 x 2/2 (level 2); 1 x 2/2 (level 1)", 255, "-"},
    {18, "1 x 2/2 (level 1); 1 x 4/2; 1 x 5/3", 250, "-"},
    {19, "1 x 5/4 -> object 2; 1 x 5/4 -> object 3; 3 x 5/4; 1 x 5/3", 253, "7/2 in C5, 8/1 in C5, 8/1 in C5"},
    {20, "1 x 4/3 -> object 3; 1 x 4/4 -> object 4; 1 x 4/4 -> object 5; 2 x 4/4; 2 x 5/4", 250, "7/1 in C6, 8/1 in C1, 6/1 in C4, 6/1 in C4, 6/1 in C2"},
    {21, "1 x 4/3 -> object 3; 1 x 4/4 -> object 4; 1 x 5/4 -> object 1; 1 x 5/4 -> object 2; 3 x 5/4; 1 x 4/4; 1 x 2/2 (levels 1-2); 2 x 5/3", 261, "7/1 in C3, 7/1 in C4, 6/1 in C5, 6/1 in C6, 6/1 in C7"},
    {22, "1 x 2/1 (level 1); 1 x 4/3; 1 x 5/3; 1 x 5/3 -> object 3", 253, "7/2 in C4, 8/1 in C1, 8/1 in C4, 8/1 in C7"},
    {23, "2 x 2/2 (level 1); 1 x 4/3; 1 x 4/4; 1 x 5/3", 256, "7/1 in C7, 7/1 in C1, 7/1 in C6, 8/1 in C1, 8/2 in C6"},
    {24, "1 x 5/4 -> object 1; 1 x 5/4 -> object 2; 1 x 5/4 -> object 3; 1 x 5/3; 1 x 4/4", 252, "8/1 in C4, 8/1 in C4, 8/1 in C1, 6/1 in C4, 7/1 in C4, 7/1 in C6"},
    {25, "1 x 5/2 (level 1); 2 x 5/3; 3 x 5/4; 1 x 2/2 (level 1); 1 x 2/2 (level 1)", 260, "7/1 in C3, 6/1 in C1, 8/1 in C1"},
    {26, "3 x 5/4; 1 x 4/3 -> object 1; 1 x 4/4 -> object 2; 1 x 4/4 -> object 3", 250, "6/1 in C4, 6/1 in C6, 6/1 in C1, 7/1 in C4, 8/1 in C6"},
    {27, "2 x 5/4; 1 x 5/3; 1 x 4/3", 250, "7/1 in C1, 8/1 in C2, 6/1 in C6"},
    {28, "1 x 5/4; 1 x 4/3; 1 x 2/2 (levels 1-2)", 250, "7/1 in C3, 8/1 in C3"},
    {29, "1 x 5/4; 1 x 5/3; 2 x 4/3; 1 x 2/2 (levels 1-2)", 250, "7/1 in C2, 7/1 in C6"},
    {30, "2 x 2/2 (levels 1-3)", 252, "7/1 in C1, 8/1 in C2"},
    {31, "1 x 2/1 (level 1); 2 x 2/2 (levels 1-3)", 252, "7/1 in C4"},
    {32, "2 x 2/1 (level 1); 3 x 2/2 (levels 1-2); 2 x 5/4; 1 x 4/4", 252, "7/1 in C6, 8/1 in C3"},
    {33, "2 x 2/2 (level 1); 1 x 2/1 (level 1); 1 x 5/1 (level 1); 2 x 5/4 (levels 1-2); 1 x 4/2 (levels 1-3); 3 x 4/4", 249, "-"},
    {34, "1 x 2/2 (level 1); 1 x 2/1 (level 1); 3 x 5/3; 1 x 5/4; 2 x 4/4; 2 x 4/3", 249, "7/1 in C1, 8/1 in C2, 7/1 in C3, 8/1 in C4, 8/1 in C5, 6/1 in C6, 6/1 in C1, 6/2 in C2, 6/2 in C3"},
    {35, "-", 259, "7/1 in C3"},
    {36, "-", 248, "7/1 in C5"},
};

struct CampaignLine {
  int row;
  int id;
  const char* name;
  const char* missionRows;
  int levels;
};

const CampaignLine kCampaignLines[] = {
    {37, 1000, "Fashion World", "10, 11, 12, 4, 5, 6, 7, 27, 8, 15, 29, 16, 18, 17, 21, 23, 19, 25, 28, 30, 31, 3, 26, 22, 32, 24, 20, 35, 34, 36, 9, 13, 33, 14", 34},
    {38, 1010, "Oscar World", "18, 5, 21, 19, 10, 28, 26, 20", 8},
    {39, 1015, "Market Wars", "11, 4, 3, 22, 23, 24, 25, 36, 7, 8, 17, 15, 16, 9, 13, 14, 35", 17},
    {40, 1018, "Fashion Money", "27, 29, 30, 6, 31, 32, 34, 33", 8},
};
// clang-format on

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  if (text == "-") return parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at - from));
    if (at == std::string::npos) return parts;
    from = at + separator.size();
  }
}

int Place(const std::string& text) { return text[0] == 'C' ? 200 + std::stoi(text.substr(1)) : std::stoi(text); }

struct Person {
  int kind, subKind, lowest, highest, destination;
};

std::vector<Person> People(const std::string& staff) {
  std::vector<Person> people;
  for (const std::string& line : Split(staff, "; ")) {
    int count = 0, kind = 0, sub = 0, lowest = 0, highest = 0, object = 0;
    EXPECT_EQ(std::sscanf(line.c_str(), "%d x %d/%d", &count, &kind, &sub), 3) << line;
    if (const auto at = line.find("(level"); at != std::string::npos) {
      const std::string levels = line.substr(line.find(' ', at) + 1);
      if (std::sscanf(levels.c_str(), "%d-%d", &lowest, &highest) < 2) highest = lowest;
    }
    if (const auto at = line.find("-> object "); at != std::string::npos) object = std::stoi(line.substr(at + 10));
    for (int i = 0; i < count; ++i) people.push_back({kind, sub, lowest, highest, object});
  }
  return people;
}

// Some row the mission could have been given lies within the levels.
bool LevelsCanBeMet(const Person& person) {
  for (int row = 1; row <= CatalogueRowsInUse(); ++row) {
    const CatalogueEntry& entry = RO[row];
    if (entry.CatalogueKind == person.kind && entry.SubKind == person.subKind && entry.CatalogueState != 10 &&
        entry.CatalogueState != 100 && entry.ZV >= person.lowest && entry.ZV <= person.highest)
      return true;
  }
  return false;
}

class MissionTableTest : public testing::StartedWorld {};

TEST_F(MissionTableTest, MissionsHoldTheirGoalsTermsAndPresets) {
  for (const MissionLine& line : kMissionLines) {
    SCOPED_TRACE(line.name);
    const MissionRecord& record = MissionTable[line.row];
    EXPECT_EQ(record.MissionId, line.id);
    EXPECT_EQ(record.Name, line.name);
    EXPECT_EQ(record.ScoreTableNumber, 100 + line.row);
    EXPECT_EQ(record.MissionGoal, line.goal);
    EXPECT_EQ(record.Target, line.target);
    EXPECT_EQ(record.Parameter, line.parameter);
    std::vector<int> deadlines = {0, 0, 0};
    if (std::string(line.deadlines) != "-")
      std::sscanf(line.deadlines, "%d / %d / %d", &deadlines[0], &deadlines[1], &deadlines[2]);
    EXPECT_THAT((std::vector<int>{record.Deadlines[1], record.Deadlines[2], record.Deadlines[3]}),
                ::testing::ElementsAreArray(deadlines));
    EXPECT_EQ(record.StartCash, line.cash);
    EXPECT_EQ(record.StartLocation, Place(line.start));
    EXPECT_EQ(record.BrandSituation, line.k);
    EXPECT_EQ(record.BriefingVariant, line.variant);
    EXPECT_EQ(record.WorldEconomy, 0);

    const std::vector<std::string> presets = Split(line.presets, ", ");
    for (int p = 1; p <= 10; ++p) {
      const BrandPresetEntry& preset = record.BrandPresets[p];
      if (p > static_cast<int>(presets.size())) {
        EXPECT_EQ(preset.Area, 0) << "preset " << p;
        continue;
      }
      const std::string& text = presets[static_cast<std::size_t>(p - 1)];
      int centre = 0, spread = 0;
      std::sscanf(text.substr(text.find(": ") + 2).c_str(), "%d+-%d", &centre, &spread);
      EXPECT_EQ(preset.Area, Place(text.substr(0, text.find(':')))) << text;
      EXPECT_EQ(preset.Centre, centre) << text;
      EXPECT_EQ(preset.Spread, spread) << text;
    }
    for (const CompetitorGroup& group : record.GroupTemplates) {
      EXPECT_EQ(group.Leader, 0);
      EXPECT_EQ(group.Aggressive, 1);
    }
    EXPECT_THAT(std::vector<std::uint16_t>(record.CampaignMissionIds.begin(), record.CampaignMissionIds.end()),
                ::testing::Each(0));
  }
}

TEST_F(MissionTableTest, EveryMissionStartsWithItsStaffThenItsJetAndItsObjects) {
  for (const StaffTableLine& line : kStaffLines) {
    const MissionRecord& record = MissionTable[line.row];
    SCOPED_TRACE(record.Name.str());
    const std::vector<Person> people = People(line.staff);
    std::set<std::uint16_t> individuals;
    for (std::size_t i = 0; i < people.size(); ++i) {
      const Person& person = people[i];
      const MissionEscortEntry& entry = record.MissionEscort[static_cast<long long>(i + 1)];
      ASSERT_TRUE(IsCatalogueId(entry.CatalogueId)) << "entry " << i + 1;
      const CatalogueEntry& row = RO[entry.CatalogueId];
      EXPECT_EQ(row.CatalogueKind, person.kind) << "entry " << i + 1;
      EXPECT_EQ(row.SubKind, person.subKind) << "entry " << i + 1;
      EXPECT_EQ(entry.Destination, person.destination) << "entry " << i + 1;
      EXPECT_NE(row.CatalogueState, 100) << "the competition's people are never the player's";
      if (person.lowest != 0 && LevelsCanBeMet(person)) {
        EXPECT_GE(row.ZV, person.lowest) << "entry " << i + 1;
        EXPECT_LE(row.ZV, person.highest) << "entry " << i + 1;
      }
      if (row.Mobility == Mobility::kIndividual) {
        EXPECT_TRUE(individuals.insert(entry.CatalogueId).second) << "one person given twice";
      }
    }
    const auto jetEntry = static_cast<long long>(people.size() + 1);
    EXPECT_EQ(record.MissionEscort[jetEntry].CatalogueId, line.jet);
    EXPECT_EQ(record.MissionEscort[jetEntry].Destination, 0);
    for (long long e = jetEntry + 1; e <= 15; ++e) EXPECT_EQ(record.MissionEscort[e].CatalogueId, 0) << e;

    const std::vector<std::string> objects = Split(line.objects, ", ");
    for (int j = 1; j <= 15; ++j) {
      const StartObjectEntry& object = record.StartObjects[j];
      if (j > static_cast<int>(objects.size())) {
        EXPECT_EQ(object.Kind, 0) << "object " << j;
        continue;
      }
      int kind = 0, sub = 0;
      const std::string& text = objects[static_cast<std::size_t>(j - 1)];
      std::sscanf(text.c_str(), "%d/%d", &kind, &sub);
      EXPECT_EQ(object.Kind, kind) << text;
      EXPECT_EQ(object.SubKind, sub) << text;
      EXPECT_EQ(object.Area, Place(text.substr(text.find(" in ") + 4))) << text;
    }
  }
}

TEST_F(MissionTableTest, CampaignsListTheirMissionsByIdInPlayOrder) {
  for (const CampaignLine& line : kCampaignLines) {
    SCOPED_TRACE(line.name);
    const MissionRecord& record = MissionTable[line.row];
    EXPECT_EQ(record.MissionId, line.id);
    EXPECT_EQ(record.Name, line.name);
    EXPECT_EQ(record.ScoreTableNumber, 100 + line.row);
    EXPECT_EQ(record.MissionGoal, MissionGoal::kCampaign);
    const std::vector<std::string> rows = Split(line.missionRows, ", ");
    EXPECT_EQ(static_cast<int>(rows.size()), line.levels);
    for (int level = 1; level <= 50; ++level) {
      const std::uint16_t expected =
          level <= line.levels ? MissionTable[std::stoi(rows[static_cast<std::size_t>(level - 1)])].MissionId : 0;
      EXPECT_EQ(record.CampaignMissionIds[level], expected) << "level " << level;
    }
    EXPECT_EQ(record.StartCash, 0);
    EXPECT_EQ(record.StartLocation, 0);
    EXPECT_EQ(record.Deadlines[1], 0);
    EXPECT_EQ(record.MissionEscort[1].CatalogueId, 0);
    EXPECT_EQ(record.StartObjects[1].Kind, 0);
    EXPECT_EQ(record.BrandPresets[1].Area, 0);
  }
}

TEST_F(MissionTableTest, TheTableCountsAndFindsItsRecords) {
  EXPECT_EQ(MissionCounts.MissionCount, 36);
  EXPECT_EQ(MissionCounts.CampaignCount, 4);
  for (int row = 41; row <= 50; ++row) EXPECT_EQ(MissionTable[row].MissionId, 0) << row;
  EXPECT_EQ(FindMissionById(0), 0);
  EXPECT_EQ(FindMissionById(999), 0);
  EXPECT_EQ(FindMissionById(1000), 37);
  EXPECT_EQ(FindMissionById(1018), 40);
  for (const MissionLine& line : kMissionLines) EXPECT_EQ(FindMissionById(line.id), line.row) << line.id;
}

TEST_F(MissionTableTest, ANewRunGivesTheSameMissionsPerhapsWithOtherPeople) {
  const MissionTableType first = MissionTable;
  time_.tick += 7919;
  DefineMissions();
  for (int row = 1; row <= 40; ++row) {
    const MissionRecord& again = MissionTable[row];
    EXPECT_EQ(again.MissionId, first[row].MissionId);
    EXPECT_EQ(again.Name, first[row].Name);
    for (int e = 1; e <= 15; ++e) {
      const std::uint16_t was = first[row].MissionEscort[e].CatalogueId;
      const std::uint16_t now = again.MissionEscort[e].CatalogueId;
      ASSERT_EQ(was == 0, now == 0);
      if (was == 0) continue;
      EXPECT_EQ(RO[now].CatalogueKind, RO[was].CatalogueKind);
      EXPECT_EQ(RO[now].SubKind, RO[was].SubKind);
      EXPECT_EQ(again.MissionEscort[e].Destination, first[row].MissionEscort[e].Destination);
    }
  }
}

}  // namespace
}  // namespace vantor
