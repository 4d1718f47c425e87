/*
 * Checks what the end of a contest does to the game. A test first calls SetUpCombat, which fills
 * the global BattleSetup, and then ProcessCombatOutcome, which is handed just a mode and a result;
 * the contest it settles is therefore the one set up before. The effects are read back from global
 * state: cash, brand points, owned slots, competitor groups, the event log and the mission result.
 * Message boxes go to a fake screen whose handler notes the message type and the mission result at
 * that moment, so a test can tell whether the mission was checked before or after the player read
 * the message.
 */
#include "combat/outcome/combat_outcome.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/setup/combat_codes.h"
#include "combat/setup/combat_setup.h"
#include "contest_world.h"
#include "core/state/mission_record.h"
#include "support/fake_screens.h"

namespace vantor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::kJapan;
using testing::kMexico;

// The message boxes shown, in order, and the mission's state as each came up.
std::vector<std::string> happenings;
// Grows in step with happenings, one entry per box. Both live outside the fixture because the
// handler that fills them captures nothing.
std::vector<int> resultsAtMessages;

class CombatOutcomeTest : public testing::ContestWorld {
 protected:
  // The two vectors outlive a single test, so they are emptied here; otherwise boxes from an
  // earlier test would be counted in the next one.
  void SetUp() override {
    ContestWorld::SetUp();
    happenings.clear();
    resultsAtMessages.clear();
    screens_.Answer(FormId::F_PORraz, [] {
      happenings.push_back("message " + std::to_string(GameStatus.MessageRequest.MessageType));
      resultsAtMessages.push_back(GameStatus.MissionResult);
      return 0;
    });
    GameStatus.Cash = 1000;
    // Every mission check shows: a mission past its "Draw" day is lost at
    // the first check that finds its goal not won.
    GameStatus.Deadlines[1] = GameStatus.Deadlines[2] = GameStatus.Deadlines[3] = 1;
  }

  // EventLog[0].Value holds the number of entries and the entries themselves start at index 1.
  // Copying them into a vector lets a test compare the whole log, an empty one included.
  static std::vector<EventLogEntry> Events() {
    std::vector<EventLogEntry> events;
    for (int i = 1; i <= EventLog[0].Value; ++i) events.push_back(EventLog[i]);
    return events;
  }

  testing::FakeScreens screens_;
};

TEST_F(CombatOutcomeTest, DecliningOnlyExpelsFromEntryAttacksAndAggressiveGroupsInTheCity) {
  struct Case {
    std::uint16_t request;
    std::uint8_t aggressive;  // for a group
    std::uint8_t expel;
    bool groupMoves;
  };
  // Read a row as request, aggressive, expected expel code, group leaves. {42, 0, 101, false} is a
  // declined entry attack that expels the player; {1001, 0, 0, true} is a peaceful group that goes
  // away instead; {1002, 1, 0, false} is an aggressive group at an object, which neither expels
  // nor moves.
  const Case cases[] = {
      {21, 0, 0, false},     {22, 0, 0, false},  {41, 0, 0, false},   {42, 0, 101, false},
      {51, 0, 101, false},   {341, 0, 0, false}, {352, 0, 0, false},  {353, 0, 0, false},
      {1001, 1, 101, false}, {1001, 0, 0, true}, {1002, 1, 0, false}, {1002, 0, 0, true},
  };
  const std::uint8_t store = OwnObject(kJapan, 8);
  for (const Case& c : cases) {
    for (std::uint8_t kind : {2, 4, 5}) {
      SCOPED_TRACE(std::to_string(c.request) + " aggressive " + std::to_string(c.aggressive) + " kind " +
                   std::to_string(kind));
      // The row is filled anew on each pass, because a peaceful group has left Japan by the end of
      // the pass before.
      Group(5, kind, kJapan, c.aggressive);
      GameStatus.ExpelCode = 101;  // from an earlier contest
      const bool group = c.request > 1000;
      // The || binds tighter than the ?:, so each request above 300 is given the store and the
      // codes 21 to 51 get slot 0.
      SetUpCombat(c.request, kJapan, group ? 5 : 0, c.request == 1002 || c.request > 300 ? store : 0, 0);
      ProcessCombatOutcome(OutcomeMode::kDeclined, 0);
      // Where 0 is expected, the 101 stored before the call has to be cleared by the decline, not
      // just left alone.
      EXPECT_EQ(GameStatus.ExpelCode, c.expel);
      if (c.groupMoves)
        EXPECT_NE(Groups[5].Location, kJapan);
      else
        EXPECT_EQ(Groups[5].Location, kJapan);
      // Declining may move a group but does not dissolve it: its leader stays in the row.
      EXPECT_EQ(Groups[5].Leader, testing::kWithdrawnDirector);
      // Without a group in the contest, the kind only shapes a bystander in row 5, so one pass is
      // enough.
      if (!group) break;
    }
  }
  EXPECT_THAT(happenings, IsEmpty()) << "a decline shows nothing here";
  EXPECT_EQ(GameStatus.MissionResult, 0);
}

TEST_F(CombatOutcomeTest, ALostContestPutsTheCompanyOutOfBusiness) {
  SetUpCombat(CombatCode::kBrandEntryAttack, kMexico, 0, 0, 0);
  // The request is filled with another type first, to show that a loss writes 201 over the type
  // and keeps 7 and 8 as they were.
  GameStatus.MessageRequest = {115, 7, 8};
  ProcessCombatOutcome(OutcomeMode::kFought, CombatResultCode::kLost);
  EXPECT_EQ(GameStatus.MissionResult, -1);
  EXPECT_THAT(happenings, ElementsAre("message 201"));
  ASSERT_EQ(screens_.messages.size(), 1u);
  EXPECT_EQ(screens_.messages[0].param1, 7) << "only the type of the request changes";
  EXPECT_EQ(screens_.messages[0].param2, 8);
}

TEST_F(CombatOutcomeTest, TheTutorialIsNotLostByAContest) {
  // With this flag the same loss still shows message 201 but leaves the mission result at 0
  // instead of -1.
  GameStatus.TutorialMode = 1;
  SetUpCombat(CombatCode::kFashionShow, kMexico, 0, 0, 0);
  ProcessCombatOutcome(OutcomeMode::kFought, CombatResultCode::kLost);
  EXPECT_EQ(GameStatus.MissionResult, 0);
  EXPECT_THAT(happenings, ElementsAre("message 201"));
}

TEST_F(CombatOutcomeTest, ALostDefenceCostsExactlyTheDefendedObject) {
  const std::uint8_t agency = OwnObject(kJapan, 6);
  const std::uint8_t factory = OwnObject(kJapan, 7);
  const std::uint16_t factoryRow = MoPR[factory].CatalogueId;
  // Runs while the box is up and so sees the state between the loss and the removal. A check after
  // the call could not tell which came first.
  screens_.Answer(FormId::F_PORraz, [&] {
    EXPECT_EQ(MoPR[factory].CatalogueId, factoryRow) << "the object leaves after the player has read the message";
    return 0;
  });
  SetUpCombat(CombatCode::kFactoryAttack, kJapan, 0, factory, 0);
  ProcessCombatOutcome(OutcomeMode::kFought, CombatResultCode::kLost);
  ASSERT_EQ(screens_.messages.size(), 1u);
  EXPECT_EQ(screens_.messages[0].type, 202);
  EXPECT_EQ(screens_.messages[0].param1, kJapan);
  EXPECT_EQ(screens_.messages[0].param2, factory);
  EXPECT_EQ(MoPR[factory].CatalogueId, 0);
  // Only the factory's place in the city's list falls to 0; the agency keeps the first place.
  EXPECT_THAT(testing::Items(zm[kJapan].BaseSlots), ElementsAre(agency, 0, 0));
  EXPECT_NE(MoPR[agency].CatalogueId, 0);
  EXPECT_EQ(GameStatus.MissionResult, 0) << "the mission goes on";
}

TEST_F(CombatOutcomeTest, AGroupWinsTheObjectItAttacked) {
  const std::uint8_t store = OwnObject(kMexico, 8);
  Group(2, 5, kMexico, 1);
  SetUpCombat(CombatCode::kGroupAtObject, kMexico, 2, store, 0);
  // Results are told from the player's side, so kLost means that the group won.
  ProcessCombatOutcome(OutcomeMode::kFought, CombatResultCode::kLost);
  EXPECT_THAT(screens_.MessageTypes(), ElementsAre(202));
  EXPECT_EQ(zm[kMexico].BaseSlots[1], 0);
  EXPECT_EQ(Groups[2].Leader, testing::kWithdrawnDirector) << "the winning group stays";
}

TEST_F(CombatOutcomeTest, AWonOscarPaysItsPrize) {
  GameStatus.GameClock.Day = 10;
  GameStatus.CurrentCountry = 16;  // Rio de Janeiro, economy 4
  GameStatus.MissionGoal = MissionGoal::kFashionOscar;
  GameStatus.MissionTarget = 16;
  SetUpCombat(CombatCode::kFashionOscar, 16, 0, 0, 0);
  // The event is 10000 plus the row of the prize, so row 164 would be logged as 10164.
  const std::uint16_t prize = BattleSetup.CombatSide[2].PictureId;
  ProcessCombatOutcome(OutcomeMode::kFought, CombatResultCode::kWon);
  EXPECT_EQ(GameStatus.Cash, 1000 + 39000);
  EXPECT_THAT(Events(), ElementsAre(EventLogEntry{static_cast<std::uint16_t>(10000 + prize), 16}));
  ASSERT_EQ(screens_.messages.size(), 1u);
  EXPECT_EQ(screens_.messages[0].type, 19);
  EXPECT_EQ(screens_.messages[0].param1, 39000);
  EXPECT_EQ(screens_.messages[0].param2, 16);
  EXPECT_THAT(happenings, ElementsAre("message 19"));
  EXPECT_THAT(resultsAtMessages, ElementsAre(0));
  // The deadlines are already past, so 1 also shows that a goal just reached counts before a
  // missed day does.
  EXPECT_EQ(GameStatus.MissionResult, 1) << "checked after the message, as an Oscar won in the target city";
}

TEST_F(CombatOutcomeTest, PrizeMoneyDoesNotWrapTheCash) {
  // This leaves 3647 below the largest signed 32-bit value, less than the prize, so the sum has to
  // stop at 2147483647.
  GameStatus.Cash = 2147480000;
  SetUpCombat(CombatCode::kFashionOscar, kMexico, 0, 0, 0);
  ProcessCombatOutcome(OutcomeMode::kFought, CombatResultCode::kWon);
  EXPECT_EQ(GameStatus.Cash, 2147483647);
}

TEST_F(CombatOutcomeTest, AWonShowOrCampaignRaisesTheBrandToAHundredAtMost) {
  struct Case {
    std::uint16_t code;
    std::int8_t before, after;
    std::int32_t stake;
    std::uint16_t event;
  };
  // The stake is added and the sum held at 100: 85 + 20 ends at 100, and 95 + 10 does too.
  for (const Case& c : {Case{21, 40, 50, 10, 20000}, Case{21, 95, 100, 10, 20000}, Case{21, 100, 100, 10, 20000},
                        Case{41, 50, 70, 20, 30000}, Case{41, 85, 100, 20, 30000}}) {
    SCOPED_TRACE(std::to_string(c.code) + " from " + std::to_string(c.before));
    happenings.clear();
    resultsAtMessages.clear();
    // SetUp runs once per test and not once per row, and each row ends with a mission result of
    // -1, so the state is put back by hand.
    GameStatus.MissionResult = 0;
    screens_.messages.clear();
    EventLog[0].Value = 0;
    zm[kMexico].BaseBrandPoints = c.before;
    SetUpCombat(c.code, kMexico, 0, 0, 0);
    // The opponent is drawn at random, so its row is read from the setup to work out the expected
    // event.
    const std::uint16_t opponent = BattleSetup.CombatSide[2].PictureId;
    ProcessCombatOutcome(OutcomeMode::kFought, CombatResultCode::kWon);
    EXPECT_EQ(zm[kMexico].BaseBrandPoints, c.after);
    ASSERT_EQ(screens_.messages.size(), 1u);
    EXPECT_EQ(screens_.messages[0].type, 21);
    EXPECT_EQ(screens_.messages[0].param1, c.stake) << "the message reports the stake";
    EXPECT_EQ(screens_.messages[0].param2, kMexico);
    EXPECT_THAT(Events(), ElementsAre(EventLogEntry{static_cast<std::uint16_t>(c.event + opponent), kMexico}));
    EXPECT_THAT(happenings, ElementsAre("message 21"));
    EXPECT_THAT(resultsAtMessages, ElementsAre(0));
    EXPECT_EQ(GameStatus.MissionResult, -1) << "checked after the message";
    EXPECT_EQ(GameStatus.Cash, 1000);
  }
}

TEST_F(CombatOutcomeTest, ABeatenGroupIsGoneAndMayWinTheMission) {
  GameStatus.MissionGoal = MissionGoal::kEliminate;
  GameStatus.MissionTarget = 999;
  Group(3, 4, kMexico, 1);
  SetUpCombat(CombatCode::kGroupMeetsPlayer, kMexico, 3, 0, 0);
  ProcessCombatOutcome(OutcomeMode::kFought, CombatResultCode::kWon);
  EXPECT_EQ(GameStatus.MissionResult, 0) << "not the mission's target";
  EXPECT_EQ(Groups[3].Leader, 0);
  EXPECT_EQ(Groups[3].CombatKind, 0);
  EXPECT_EQ(Groups[3].Location, 0);

  // The target is compared with the leader of the beaten group: 999 did not match, this row does,
  // and the mission is won without a message.
  GameStatus.MissionTarget = testing::kWithdrawnDirector;
  Group(4, 5, kMexico, 0);
  SetUpCombat(CombatCode::kGroupAtObject, kMexico, 4, OwnObject(kMexico, 7), 0);
  ProcessCombatOutcome(OutcomeMode::kFought, CombatResultCode::kWon);
  EXPECT_EQ(GameStatus.MissionResult, 1);
  EXPECT_EQ(Groups[4].Leader, 0);
  EXPECT_THAT(happenings, IsEmpty());
}

TEST_F(CombatOutcomeTest, BeatingOffAnAttackChangesNothingMore) {
  const std::uint8_t agency = OwnObject(kMexico, 6);
  for (std::uint16_t code : {42, 51, 341, 352, 353}) {
    SetUpCombat(code, kMexico, 0, agency, 0);
    ProcessCombatOutcome(OutcomeMode::kFought, CombatResultCode::kWon);
  }
  EXPECT_THAT(happenings, IsEmpty());
  EXPECT_THAT(Events(), IsEmpty());
  EXPECT_EQ(GameStatus.Cash, 1000);
  EXPECT_EQ(zm[kMexico].BaseSlots[1], agency);
}

TEST_F(CombatOutcomeTest, AnEnemyThatGaveUpIsReported) {
  GameStatus.TutorialPage = 7;
  GameStatus.MessageRequest = {19, 5, 6};
  SetUpCombat(CombatCode::kBusinessEntryAttack, kMexico, 0, 0, 0);
  ProcessCombatOutcome(OutcomeMode::kFought, CombatResultCode::kEnemyGaveUp);
  ASSERT_EQ(screens_.messages.size(), 1u);
  EXPECT_EQ(screens_.messages[0].type, 105);
  // Unlike a loss, this report clears the old parameters 5 and 6 as well as replacing the type.
  EXPECT_EQ(screens_.messages[0].param1, 0);
  EXPECT_EQ(screens_.messages[0].param2, 0);
  EXPECT_EQ(GameStatus.TutorialPage, 0);
  EXPECT_EQ(GameStatus.MissionResult, 0);
}

TEST_F(CombatOutcomeTest, OtherResultsAndModesDoNothing) {
  SetUpCombat(CombatCode::kFashionShow, kMexico, 0, 0, 0);
  // Declining a fashion show would clear this code, so finding 101 at the end shows that no
  // unknown mode was taken for a decline.
  GameStatus.ExpelCode = 101;
  for (std::uint8_t result : {0, 20, 199, 201, 255}) ProcessCombatOutcome(OutcomeMode::kFought, result);
  ProcessCombatOutcome(0, CombatResultCode::kWon);
  ProcessCombatOutcome(4, CombatResultCode::kLost);
  EXPECT_THAT(happenings, IsEmpty());
  EXPECT_EQ(GameStatus.ExpelCode, 101);
  EXPECT_EQ(GameStatus.MissionResult, 0);
}

}  // namespace
}  // namespace vantor
