// The mission and campaign list: its rows, headers and goal texts, the
// details panel's places and texts, and what starting a choice does.

#include "frontend/missions/mission_list.h"

#include <gtest/gtest.h>

#include "core/started_world.h"
#include "core/state/game_state.h"
#include "support/fake_screens.h"
#include "support/message_recorder.h"

namespace vantor {
namespace {

class MissionListTest : public testing::StartedWorld {
 protected:
  void SetUp() override {
    StartedWorld::SetUp();
    GameStatus = DefaultRecords::kGameStatus;
  }
  testing::FakeScreens screens;
};

TEST_F(MissionListTest, TheMissionListHoldsEveryMissionInTableOrderWithItsGoal) {
  const MissionList list = FillMissionList(kMissionListMode);
  EXPECT_EQ(list.Header, (std::array<std::string, 3>{"No", "Mission Name", "Mission Goal"}));
  ASSERT_EQ(list.Rows.size(), MissionCounts.MissionCount);
  struct Case {
    int listRow;
    const char* number;
    const char* name;
    const char* goal;
    bool asap;
  };
  const Case cases[] = {
      {1, "1", "Tutorial Mission", "Brand Continent", false},  {2, "2", "Easy USA", "Brand Continent", true},
      {5, "5", "Rio Fashion Oscar", "Win Fash. Oscar", false}, {6, "6", "Profit New York", "Make Profit", true},
      {12, "12", "Easy Profit", "Make Profit", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listRow);
    const MissionListRow& row = list.Rows[c.listRow - 1];
    EXPECT_EQ(row.TableRow, c.listRow);
    EXPECT_EQ(row.Number, c.number);
    EXPECT_EQ(row.Name, c.name);
    EXPECT_EQ(row.Goal, c.goal);
    EXPECT_EQ(row.Asap, c.asap);
  }
}

TEST_F(MissionListTest, TheCampaignListFollowsTheMissionsAndHasNoGoalHeader) {
  const MissionList list = FillMissionList(kCampaignListMode);
  EXPECT_EQ(list.Header, (std::array<std::string, 3>{"No", "Campaign Name", ""}));
  ASSERT_EQ(list.Rows.size(), MissionCounts.CampaignCount);
  for (std::size_t k = 0; k < list.Rows.size(); ++k) {
    const MissionListRow& row = list.Rows[k];
    EXPECT_EQ(row.TableRow, MissionCounts.MissionCount + k + 1);
    EXPECT_EQ(row.Number, std::to_string(k + 1));
    EXPECT_EQ(row.Name, MissionTable[row.TableRow].Name.str());
    EXPECT_EQ(row.Goal, "Win Campaign");
    EXPECT_FALSE(row.Asap);
  }
}

TEST_F(MissionListTest, AnEmptyRowIsLeftOutAndTheNumbersCloseUp) {
  MissionTable[2].MissionId = 0;
  const MissionList list = FillMissionList(kMissionListMode);
  ASSERT_EQ(list.Rows.size(), MissionCounts.MissionCount - 1u);
  EXPECT_EQ(list.Rows[1].TableRow, 3);
  EXPECT_EQ(list.Rows[1].Number, "2");
}

TEST(MissionGoalTextTest, EachGoalHasItsTextAndOthersNone) {
  const std::pair<int, const char*> cases[] = {
      {10, "Make Profit"}, {11, "Win Fash. Oscar"}, {12, "Brand Continent"}, {100, "Win Campaign"}, {1, ""}, {7, ""},
  };
  for (const auto& [goal, text] : cases) EXPECT_EQ(MissionGoalText(static_cast<std::uint8_t>(goal)), text) << goal;
}

TEST(MissionSituationTextTest, TheBandsMeetAtTheirEdgesAndOutsideIsAnError) {
  const std::pair<int, const char*> economy[] = {
      {-100, "World Crisis"},
      {-50, "World Crisis"},
      {-49, "Global Recession"},
      {-30, "Global Recession"},
      {-29, "Recession"},
      {-10, "Recession"},
      {-9, "Normal"},
      {10, "Normal"},
      {11, "Economic Growth"},
      {30, "Economic Growth"},
      {31, "Economic Boom"},
      {100, "Economic Boom"},
  };
  for (const auto& [value, text] : economy) EXPECT_EQ(WorldEconomyText(static_cast<std::int8_t>(value)), text) << value;
  EXPECT_FALSE(WorldEconomyText(-101));
  EXPECT_FALSE(WorldEconomyText(101));
  EXPECT_EQ(WorldEconomyError(101), "No text status for world economic situation: 101");

  const std::pair<int, const char*> brand[] = {
      {-9, "Total Brand Awareness"},
      {-5, "Total Brand Awareness"},
      {-4, "Brand Awareness"},
      {-2, "Brand Awareness"},
      {-1, "Normal"},
      {1, "Normal"},
      {2, "Good Brand Position"},
      {4, "Good Brand Position"},
      {5, "Excellent Brand Position"},
      {9, "Excellent Brand Position"},
  };
  for (const auto& [value, text] : brand) EXPECT_EQ(BrandSituationText(static_cast<std::int8_t>(value)), text) << value;
  EXPECT_FALSE(BrandSituationText(10));
  EXPECT_FALSE(BrandSituationText(-10));
  EXPECT_EQ(BrandSituationError(-10), "No text status for world brand situation: -10");
}

TEST_F(MissionListTest, TheTimeReadsAsSoonAsPossibleWithoutAMajorVictoryDeadline) {
  EXPECT_EQ(MissionTimeText(1), "8 Days");
  EXPECT_EQ(MissionTimeText(2), "As soon as possible!");
  EXPECT_EQ(MissionTimeText(0), "");
}

TEST_F(MissionListTest, EscortCardsFillRowsOfFiveAndASixthStartsAtTheLeftEdge) {
  MissionRecord& record = MissionTable[3];
  for (int i = 1; i <= 15; ++i) record.MissionEscort[i] = {};
  for (int i : {1, 2, 3, 4, 5, 6, 11}) record.MissionEscort[i].CatalogueId = static_cast<std::uint16_t>(40 + i);
  const std::vector<DetailsCard> cards = MissionEscortCards(3);
  ASSERT_EQ(cards.size(), 7u);
  EXPECT_EQ(cards[0].x, 1);
  EXPECT_EQ(cards[0].y, 98);
  EXPECT_EQ(cards[4].x, 1 + 4 * 84);
  EXPECT_EQ(cards[5].CatalogueRow, 46);
  EXPECT_EQ(cards[5].x, 0);
  EXPECT_EQ(cards[5].y, 98 + 95);
  EXPECT_EQ(cards[6].x, 0);  // entry 11 starts the third row
  EXPECT_EQ(cards[6].y, 98 + 2 * 95);
}

TEST_F(MissionListTest, StartObjectsShowTheLastRowOfTheirKindAndTheEighthStartsASecondRow) {
  MissionRecord& record = MissionTable[3];
  for (int i = 1; i <= 15; ++i) record.StartObjects[i] = {};
  for (int i = 1; i <= 8; ++i) record.StartObjects[i] = {6, 1, 201};
  record.StartObjects[2] = {7, 1, 201};
  const std::vector<DetailsObject> objects = MissionStartObjects(3);
  ASSERT_EQ(objects.size(), 8u);
  EXPECT_EQ(objects[0].Place.CatalogueRow, KindTable[6].SubKinds[1].LastObjectRow);
  EXPECT_EQ(objects[0].Name, KindTable[6].SubKinds[1].Name.str());
  EXPECT_EQ(objects[1].Place.CatalogueRow, KindTable[7].SubKinds[1].LastObjectRow);
  EXPECT_EQ(objects[1].Place.x, 1 + 63);
  EXPECT_EQ(objects[0].Place.y, 405);
  EXPECT_EQ(objects[7].Place.x, 0);
  EXPECT_EQ(objects[7].Place.y, 405 + 64);
}

TEST_F(MissionListTest, TheFirstMissionStartsTheTutorialWithTheObjectsOverviewsTimer) {
  GameStatus.CampaignProgress.CampaignNumber = 2;
  GameStatus.CampaignProgress.CampaignRow = 38;
  GameStatus.CampaignProgress.CampaignLevels[3] = {2, 400, 0};
  const MissionList list = FillMissionList(kMissionListMode);
  ASSERT_TRUE(StartChosenMission(kMissionListMode, list, 1));
  EXPECT_EQ(GameStatus.TutorialMode, 1);
  EXPECT_EQ(GameStatus.MissionIndex, 1);
  EXPECT_EQ(GameStatus.MissionName.str(), "Tutorial Mission");
  EXPECT_EQ(GameStatus.CampaignProgress.CampaignNumber, 0);
  EXPECT_EQ(GameStatus.CampaignProgress.CampaignRow, 0);
  EXPECT_EQ(GameStatus.CampaignProgress.CampaignLevels[3], CampaignLevelEntry{});  // a single mission: no marks
  for (FormId form : {FormId::f_mapa, FormId::F_Baza3, FormId::F_BUY, FormId::F_misija})
    EXPECT_TRUE(screens.timers[form]) << static_cast<int>(form);
  EXPECT_EQ(screens.Count("timer on", FormId::F_BAZA), 0);
  EXPECT_EQ(screens.ModalCount(FormId::f_kamp), 0);
}

TEST_F(MissionListTest, AnotherMissionClearsTheTutorialAndTouchesNoTimer) {
  GameStatus.TutorialMode = 1;
  const MissionList list = FillMissionList(kMissionListMode);
  ASSERT_TRUE(StartChosenMission(kMissionListMode, list, 6));
  EXPECT_EQ(GameStatus.TutorialMode, 0);
  EXPECT_EQ(GameStatus.MissionIndex, 6);
  EXPECT_EQ(GameStatus.Cash, 4000);
  EXPECT_TRUE(screens.timers.empty());
}

TEST_F(MissionListTest, ACampaignStartsItsFirstLevelAndShowsTheProgressScreen) {
  GameStatus.TutorialMode = 1;
  const MissionList list = FillMissionList(kCampaignListMode);
  ASSERT_TRUE(StartChosenMission(kCampaignListMode, list, 1));
  EXPECT_EQ(GameStatus.TutorialMode, 0);
  EXPECT_EQ(GameStatus.CampaignProgress.CampaignNumber, 1);
  EXPECT_EQ(GameStatus.CampaignProgress.CampaignRow, MissionCounts.MissionCount + 1);
  EXPECT_EQ(GameStatus.CampaignProgress.CampaignLevel, 1);
  EXPECT_EQ(GameStatus.MissionIndex, GameStatus.CampaignProgress.CampaignMissionRow);
  EXPECT_EQ(screens.ModalCount(FormId::f_kamp), 1);
  EXPECT_EQ(screens.tags[FormId::f_kamp], 10);
  EXPECT_TRUE(screens.timers.empty());
}

TEST_F(MissionListTest, ARowOutsideTheListStartsNothing) {
  const MissionList list = FillMissionList(kMissionListMode);
  EXPECT_FALSE(StartChosenMission(kMissionListMode, list, 0));
  EXPECT_FALSE(StartChosenMission(kMissionListMode, list, static_cast<int>(list.Rows.size()) + 1));
  EXPECT_EQ(GameStatus.MissionIndex, 0);
}

TEST_F(MissionListTest, ARefusedStartUpLeavesTheTutorialTheCampaignAndTheTimersAsTheyWere) {
  testing::MessageRecorder messages;
  GameStatus.CampaignProgress.CampaignNumber = 2;
  GameStatus.CampaignProgress.CampaignLevels[1] = {1, 100, 0};
  MissionList list = FillMissionList(kMissionListMode);
  MissionTable[list.Rows[0].TableRow].MissionId = 0;  // the tutorial's row no longer holds a mission
  EXPECT_FALSE(StartChosenMission(kMissionListMode, list, 1));
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(GameStatus.TutorialMode, 0);
  EXPECT_EQ(GameStatus.CampaignProgress.CampaignNumber, 2);
  EXPECT_EQ(GameStatus.CampaignProgress.CampaignLevels[1], (CampaignLevelEntry{1, 100, 0}));
  EXPECT_TRUE(screens.timers.empty());
}

}  // namespace
}  // namespace vantor
