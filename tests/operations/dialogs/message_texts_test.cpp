// The message box's texts and buttons for every message type, composed from
// the request and the game state.

#include "operations/dialogs/message_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "core/started_world.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

using Lines = std::array<std::string, 5>;
using Set = MessageButtonSet;

// Rows the cases name, planted over the built catalogue.
constexpr int kFactory = 990;
constexpr int kPerson = 991;
constexpr int kJet = 992;
constexpr int kBerlin = 3;  // Germany, in Europe
constexpr int kParis = 2;

class MessageTextsTest : public testing::StartedWorld {
 protected:
  void SetUp() override {
    StartedWorld::SetUp();
    Plant(kFactory, 7, 1, "Milan Works");
    Plant(kPerson, 2, 1, "Ada Moreau");
    Plant(kJet, 3, 2, "Blue Swallow");
    KindTable[2].SubKinds[1].Name = "Designer";
    KindTable[3].SubKinds[2].Name = "Jet";
    GameStatus.CampaignProgress.CampaignName = "Grand Tour";
    MissionTable[4].Name = "Paris Debut";
  }
  static void Plant(int row, std::uint8_t kind, std::uint8_t subKind, const char* name) {
    RO[row].id = static_cast<std::uint16_t>(row);
    RO[row].CatalogueKind = kind;
    RO[row].SubKind = subKind;
    RO[row].Name = name;
  }
  static void WinContinent(std::uint8_t continent) {
    for (Country& country : zm)
      if (country.Continent == continent) country.BaseBrandPoints = 100;
  }
};

struct TextCase {
  std::int32_t type;
  std::int32_t p1;
  std::int32_t p2;
  Lines lines;
  Set buttons;
};

TEST_F(MessageTextsTest, EveryTypeHasItsLinesAndButtons) {
  const TextCase cases[] = {
      {10, kFactory, 1500, {"", "Do you want to sell", "Milan Works", "for  1,500$", ""}, Set::YesNo},
      {10, kPerson, 250, {"", "Do you want to dismiss", "Ada Moreau", "for  250$", ""}, Set::YesNo},
      {15,
       kJet,
       0,
       {"At this moment you can not sell", "Blue Swallow because", "there isn`t enough free cargo space",
        "in other planes.", "Try to increase free cargo space."},
       Set::OkOnly},
      {16,
       kJet,
       0,
       {"At this moment you CAN`T sell", "Blue Swallow because", "this is your ONLY cargo aircraft.",
        "Try to buy additional plane", "and then sell this one."},
       Set::OkOnly},
      {17,
       kFactory,
       0,
       {"At this moment you can not sell", "Milan Works because", "you have employees in this city.",
        "Transfer or dismiss them first, ", "then sell the object."},
       Set::OkOnly},
      {18,
       kBerlin,
       0,
       {"", "You`ve successfully branded", "all cities in Europe.", "Profit from all Sales Objects",
        "in Europe will be doubled."},
       Set::OkOnly},
      {19,
       75000,
       kBerlin,
       {"", "", "", "You`ve won Fashion Oscar in Berlin", "The Oscar is worth 75,000$ in cash."},
       Set::None},
      {20, kPerson, 1200, {"Do you want to recover", "Designer Ada Moreau", "", "for 1,200$?", ""}, Set::YesNo},
      {21, 12, kParis, {"", "", "Your brand strength in Paris", "is increased for 12 points.", ""}, Set::None},
      {23, 0, 0, {"", "", "", "You reach maximum number (3)", "of Company objects in this city"}, Set::None},
      {24, 0, 0, {"", "", "You reach maximum number (6)", "of Company employees in this city", ""}, Set::None},
      {25, 0, 0, {"", "", "", "Not enough money", ""}, Set::None},
      {26,
       0,
       0,
       {"", "", "", "First you should buy an object in this city", "in order to place Employees in it."},
       Set::None},
      {27, 0, 0, {"", "", "You can`t deploy a jet in city", "", ""}, Set::None},
      {28,
       0,
       0,
       {"At this moment you can`t buy sales object, because", "your total sales strength is higher then your",
        "production (you sell more units then you produce)", "So, increase your production first (buy a factory)",
        "then you can acquire more sales objects."},
       Set::None},
      {29,
       0,
       0,
       {"At this moment you can`t buy sales object, because", "your total sales strength would be HIGHER then your",
        "production (can`t sell more units then you produce)", "So, increase your production first (buy a factory)",
        "then you can acquire more sales objects."},
       Set::None},
      {30, kParis, 0, {"", "", "You`ve already won Fashion Oscar", "in Paris.", ""}, Set::None},
      {31, kParis, 0, {"", "", "You`ve already performed Fashion Show", "in Paris.", ""}, Set::None},
      {32, kParis, 0, {"", "", "You`ve already won Marketing campaign", "in Paris.", ""}, Set::None},
      {105, 0, 0, {"", "", "Enemy retreated.", "", ""}, Set::None},
      {110, 0, 0, {"", "", "Enemy has left the city.", "", ""}, Set::OkOnly},
      {115, 0, 0, {"", "End of last turn.", "Fight has finished.", "", ""}, Set::None},
      {201, 0, 0, {"You are out of the business.", "End of Mission.", "", "", ""}, Set::OkOnly},
      {240, 4, 0, {"", "", "", "Campaign: Grand Tour", "Next Level: Paris Debut"}, Set::OkOnly},
      {241, 1234, 0, {"End of Campaign", "Your final campaign score:", "1234", "", ""}, Set::OkOnly},
      // Types nobody raises: empty lines, and a question's buttons.
      {0, 0, 0, {}, Set::YesNo},
      {22, 0, 0, {}, Set::None},
      {41, 0, 0, {}, Set::YesNo},
      {99, 0, 0, {}, Set::YesNo},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    const MessageContent content = ComposeMessage(c.type, c.p1, c.p2);
    EXPECT_EQ(content.lines, c.lines);
    EXPECT_EQ(content.buttons, c.buttons);
    EXPECT_FALSE(content.credits);
  }
}

TEST_F(MessageTextsTest, ALostObjectIsNamedFromItsSlotAndItsCountry) {
  MoPR[17].CatalogueId = kFactory;
  const MessageContent content = ComposeMessage(202, kBerlin, 17);
  EXPECT_EQ(content.lines[0], "Your Milan Works in Berlin is out of the business.");
  EXPECT_EQ(content.buttons, Set::OkOnly);
}

TEST_F(MessageTextsTest, TheOscarOfTheMissionsOwnCityReachesTheGoalInsteadOfPayingOut) {
  GameStatus.MissionGoal = MissionGoal::kFashionOscar;
  GameStatus.MissionTarget = kBerlin;
  EXPECT_EQ(ComposeMessage(19, 75000, kBerlin).lines[4], "Mission goal is reached.");
  EXPECT_EQ(ComposeMessage(19, 75000, kParis).lines[4], "The Oscar is worth 75,000$ in cash.");
}

TEST_F(MessageTextsTest, ABrandedContinentReachesTheGoalOnlyWhenEveryContinentOfTheMissionIsWon) {
  GameStatus.MissionGoal = MissionGoal::kBrandContinents;
  GameStatus.MissionTarget = 15;  // Europe and Asia
  WinContinent(1);
  const Lines notYet = ComposeMessage(18, kBerlin, 0).lines;
  EXPECT_EQ(notYet[3], "Profit from all Sales Objects");
  EXPECT_EQ(notYet[4], "in Europe will be doubled.");

  WinContinent(5);
  const Lines reached = ComposeMessage(18, kBerlin, 0).lines;
  EXPECT_EQ(reached,
            (Lines{"", "You`ve successfully branded", "all cities in Europe.", "", "Mission goal is reached."}));
}

TEST_F(MessageTextsTest, TheAboutBoxShowsTheVersionAndTheCredits) {
  const MessageContent about = ComposeMessage(100, 0, 0);
  EXPECT_EQ(about.lines,
            (Lines{"Vantor", "Desktop edition", "Version: 1.05.0.1", "All firms and persons are invented.", ""}));
  EXPECT_EQ(about.buttons, Set::OkOnly);
  EXPECT_TRUE(about.credits);
}

TEST_F(MessageTextsTest, OnlyTheLowByteOfTheTypeChoosesTextsAndButtonsButNotTheCredits) {
  const MessageContent shifted = ComposeMessage(256 + 25, 0, 0);
  EXPECT_EQ(shifted.lines[3], "Not enough money");
  EXPECT_EQ(shifted.buttons, Set::None);
  EXPECT_FALSE(ComposeMessage(256 + 100, 0, 0).credits);
}

TEST_F(MessageTextsTest, ParametersThatNameNothingGiveEmptyNamesInsteadOfReadingPastTheTables) {
  MoPR[17].CatalogueId = kFactory;
  EXPECT_EQ(ComposeMessage(10, 5000, 0).lines[2], "");
  EXPECT_EQ(ComposeMessage(10, -1, 0).lines[1], "Do you want to dismiss");
  EXPECT_EQ(ComposeMessage(20, 70000, 0).lines[1], " ");
  EXPECT_EQ(ComposeMessage(21, 1, 400).lines[2], "Your brand strength in ");
  EXPECT_EQ(ComposeMessage(18, -3, 0).lines[2], "all cities in .");
  EXPECT_EQ(ComposeMessage(202, kBerlin, 251).lines[0], "Your  in Berlin is out of the business.");
  EXPECT_EQ(ComposeMessage(240, 0, 0).lines[4], "Next Level: ");
}

}  // namespace
}  // namespace vantor
