// Whole contests played headless on a pinned tick, from the set-up through
// the enemy's deployment, the player's, and "FIGHT" until the screen closes,
// to the outcome and what the caller sees afterwards.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/ai/enemy_ai.h"
#include "combat/engine/battlefield.h"
#include "combat/engine/turns.h"
#include "combat/outcome/combat_outcome.h"
#include "combat/setup/combat_codes.h"
#include "combat/setup/combat_setup.h"
#include "contest_world.h"
#include "operations/groups/group_actions.h"
#include "support/fake_screens.h"

namespace vantor {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::kJapan;
using testing::kMexico;
using ::testing::Not;

constexpr std::uint16_t kFirstUnitRow = 950;  // made-up employees, beyond the game's rows

class WholeContestTest : public testing::ContestWorld {
 protected:
  void SetUp() override {
    ContestWorld::SetUp();
    time_.step = 0;  // the tick stands still: every draw is the same on every run
    start_ = GameStatus.GameClock;
  }
  // An employee of the player in the contest's country, standing on a field of his half.
  static void Deploy(FieldRef at, std::uint8_t kind, std::uint8_t strength) {
    const auto id = static_cast<std::uint16_t>(kFirstUnitRow + 3 * at.depth + at.lane);
    testing::TestEmployeeRow(id, kind, strength);
    const std::uint8_t slot = FF_POPUNI_NOVI_MoPR(id, 0, BattleSetup.CombatCountry);
    ASSERT_NE(slot, 0);
    BattlefieldField& field = FieldAt(at);
    field.UnitId = id;
    field.Strength = static_cast<std::uint8_t>(MoPR[slot].Strength[kind]);
    field.Level = static_cast<std::int8_t>(MoPR[slot].Level);
    field.Slot = slot;
    field.Owner = FieldOwner::kPlayer;
    field.Experience = MoPR[slot].Experience;
  }

  // The combat screen's opening without its drawing: the field grid and the enemy's deployment.
  static void Open() {
    InitBattlefield();
    LayOutBattlefield();
    DeployEnemy();
  }

  // "FIGHT" until the contest closes the screen; the number of presses.
  int Fight() {
    int presses = 0;
    while (view_.closes == 0 && presses < 20) {
      PlayCombatTurn();
      ++presses;
    }
    EXPECT_EQ(view_.closes, 1);
    return presses;
  }

  // The announcement's "NO": the decline's effects, then the screen closes.
  static void Decline() {
    BattleSetup.CombatResult = CombatResultCode::kDeclined;
    ProcessCombatOutcome(OutcomeMode::kDeclined, 0);
  }

  // The screen's close puts the set-up back to its default.
  static void Close() { BattleSetup = DefaultRecords::kBattleSetup; }

  // Minutes of game time since the test began.
  int MinutesPlayed() const {
    const auto minutes = [](const GameClockRecord& c) { return (c.Day * 24 + c.Hour) * 60 + c.Minute; };
    return minutes(GameStatus.GameClock) - minutes(start_);
  }

  // Every turn that was played to its end moved the clock on by the contest's hours.
  void ExpectClockAfterTurns(int hoursPerTurn) {
    EXPECT_EQ(MinutesPlayed(), 60 * hoursPerTurn * (BattleSetup.Turn - 1));
  }

  static std::vector<EventLogEntry> Events() {
    std::vector<EventLogEntry> events;
    for (int i = 1; i <= EventLog[0].Value; ++i) events.push_back(EventLog[i]);
    return events;
  }

  testing::FakeScreens screens_;
  testing::FakeCombatView& view_ = screens_.combat;
  GameClockRecord start_;
};

TEST_F(WholeContestTest, APlayerWithoutUnitsLosesWhileTheTurnsGoByAtOnce) {
  MoPR[0].Strength[4] = 4;
  ASSERT_EQ(SetUpCombat(CombatCode::kBrandEntryAttack, kMexico, 0, 0, 0), 4);
  EXPECT_EQ(BattleSetup.CombatSide[1].HqStrength, 4);
  Open();
  EXPECT_EQ(Fight(), 1) << "without units of the player one press plays every turn";
  EXPECT_EQ(BattleSetup.CombatResult, CombatResultCode::kLost);
  EXPECT_LE(BattleSetup.Turn, 7) << "the front row strikes from the fourth turn on";
  EXPECT_EQ(GameStatus.MissionResult, -1);
  EXPECT_THAT(screens_.MessageTypes(), ElementsAre(201));
  EXPECT_THAT(Events(), IsEmpty());
  EXPECT_EQ(MoPR[0].Strength[4], 4) << "a lost contest writes no damage back";
  ExpectClockAfterTurns(1);
  EXPECT_GT(MinutesPlayed(), 0);
}

TEST_F(WholeContestTest, TenTurnsWithoutADecisionAreADraw) {
  MoPR[0].Strength[2] = 200;
  ASSERT_EQ(SetUpCombat(CombatCode::kFashionShow, kMexico, 0, 0, 0), 2);
  BattleSetup.CombatSide[2].HqStrength = 200;  // a jury that outlasts ten turns
  zm[kMexico].BaseBrandPoints = 40;
  Open();
  Deploy({1, 0, 1}, 2, 9);
  Deploy({1, 1, 2}, 2, 9);
  Fight();
  EXPECT_EQ(BattleSetup.CombatResult, 0);
  EXPECT_EQ(BattleSetup.Turn, 11);
  EXPECT_EQ(screens_.MessageTypes().back(), 115);
  EXPECT_THAT(screens_.MessageTypes(), Not(Contains(21)));
  EXPECT_LT(BattleSetup.CombatSide[1].HqStrength, 200);
  EXPECT_EQ(MoPR[0].Strength[2], BattleSetup.CombatSide[1].HqStrength) << "the damage stays with the character";
  EXPECT_EQ(zm[kMexico].BaseBrandPoints, 40);
  EXPECT_EQ(GameStatus.MissionResult, 0);
  EXPECT_EQ(MinutesPlayed(), 10 * 2 * 60) << "a fashion show takes two hours a turn";
}

TEST_F(WholeContestTest, AWonFashionShowRaisesTheBrandAndIsLogged) {
  GameStatus.GameClock.Day = 0;  // a young competition
  start_ = GameStatus.GameClock;
  MoPR[0].Strength[2] = 60;
  zm[kMexico].BaseBrandPoints = 40;
  // Branding the continent is the mission; the show's raise is what completes it.
  GameStatus.MissionGoal = MissionGoal::kBrandContinents;
  GameStatus.MissionTarget = zm[kMexico].Continent;
  for (int c = 1; c <= GameStatus.CountryCount; ++c)
    if (c != kMexico && zm[c].Continent == zm[kMexico].Continent) zm[c].BaseBrandPoints = 60;
  OwnedItem& brandPerson = MoPR[200];  // 50 % in Mexico City before the show, 60 % after
  brandPerson.CatalogueId = 210;
  brandPerson.Kind = 4;
  brandPerson.Location = kMexico;
  brandPerson.Strength[4] = 10;
  ASSERT_EQ(SetUpCombat(CombatCode::kFashionShow, kMexico, 0, 0, 0), 2);
  const std::uint16_t jury = BattleSetup.CombatSide[2].PictureId;
  Open();
  for (std::uint8_t lane = 1; lane <= 3; ++lane) {
    Deploy({1, 0, lane}, 2, 40);
    Deploy({1, 1, lane}, 2, 40);
  }
  Fight();
  ASSERT_EQ(BattleSetup.CombatResult, CombatResultCode::kWon);
  EXPECT_EQ(zm[kMexico].BaseBrandPoints, 50);
  EXPECT_THAT(screens_.MessageTypes(), ElementsAre(21));
  const std::vector<EventLogEntry> events = Events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), (EventLogEntry{static_cast<std::uint16_t>(20000 + jury), kMexico}));
  for (std::size_t i = 0; i + 1 < events.size(); ++i) EXPECT_EQ(events[i].EventCode, 1) << "enemy units destroyed";
  EXPECT_EQ(GameStatus.MissionResult, 1) << "the check after the raise decides the mission";
  ExpectClockAfterTurns(2);
}

TEST_F(WholeContestTest, DecliningAnEntryAttackExpelsThePlayer) {
  zm[kMexico].BaseBrandPoints = 0;  // every arrival here is attacked
  ASSERT_TRUE(RollEntryAttack(kMexico));
  ASSERT_THAT((std::vector<int>{42, 51}), Contains(BattleSetup.CombatCode));
  Open();
  Decline();
  Close();
  EXPECT_EQ(GameStatus.ExpelCode, 101);
  EXPECT_EQ(MinutesPlayed(), 0);
  EXPECT_THAT(screens_.MessageTypes(), IsEmpty());
  EXPECT_EQ(GameStatus.MissionResult, 0);
}

TEST_F(WholeContestTest, AGroupWhoseFightIsDeclinedDrivesThePlayerOutAtTheEndOfTheDay) {
  int contests = 0;
  screens_.Answer(FormId::F_COMBAT, [&] {
    ++contests;
    Open();
    Decline();
    Close();
    return 0;
  });
  Group(2, 5, kMexico, 1);
  Group(6, 4, kMexico, 1);
  GRR.Count = 2;
  GRR.Moves[1] = {2, kJapan, kMexico, 0, 0};
  GRR.Moves[2] = {6, kJapan, kMexico, 0, 0};
  FF_GROUP_FIGHTS_PLAYER();
  EXPECT_EQ(contests, 1) << "an expelled player fights no more groups in the city";
  EXPECT_EQ(GameStatus.ExpelCode, 101);
  EXPECT_EQ(GameStatus.MayAct, 0);
  EXPECT_EQ(screens_.Count("buttons", FormId::f_mapa), 1);
  EXPECT_EQ(Groups[2].Location, kMexico) << "an aggressive group stays";
  EXPECT_EQ(MinutesPlayed(), 0);
}

TEST_F(WholeContestTest, ALostObjectDefenceClearsTheBaseSlot) {
  const std::uint8_t factory = OwnObject(kJapan, 7);
  MoPR[factory].Strength[5] = 3;
  ASSERT_EQ(SetUpCombat(CombatCode::kFactoryAttack, kJapan, 0, factory, 0), 5);
  EXPECT_EQ(BattleSetup.CombatSide[1].HqStrength, 3);
  Open();
  Fight();
  EXPECT_EQ(BattleSetup.CombatResult, CombatResultCode::kLost);
  ASSERT_EQ(screens_.messages.size(), 1u);
  EXPECT_EQ(screens_.messages[0].type, 202);
  EXPECT_EQ(screens_.messages[0].param1, kJapan);
  EXPECT_EQ(screens_.messages[0].param2, factory);
  EXPECT_THAT(testing::Items(zm[kJapan].BaseSlots), ElementsAre(0, 0, 0));
  EXPECT_EQ(MoPR[factory].CatalogueId, 0);
  EXPECT_EQ(GameStatus.MissionResult, 0) << "the mission goes on";
  ExpectClockAfterTurns(1);
}

// Every contest the game sets up runs headless to an outcome that fits its result.
TEST_F(WholeContestTest, AContestOfEveryKindRunsToItsOutcome) {
  struct Case {
    std::uint16_t request;
    std::uint8_t groupKind;
    std::uint8_t aggressive;
  };
  const Case cases[] = {{21, 0, 0},   {22, 0, 0},   {41, 0, 0},   {42, 0, 0},   {51, 0, 0},
                        {341, 0, 0},  {352, 0, 0},  {353, 0, 0},  {1001, 2, 1}, {1001, 4, 0},
                        {1001, 5, 1}, {1002, 2, 0}, {1002, 4, 1}, {1002, 5, 0}};
  std::uint8_t country = 0;
  for (const Case& c : cases) {
    ++country;  // a country of its own, with free objects to attack
    SCOPED_TRACE(std::to_string(c.request) + " kind " + std::to_string(c.groupKind) + " in " + std::to_string(country));
    ClearEventLog();
    MoPR[0].Strength.Fill(15);
    GameStatus.MissionResult = 0;
    GameStatus.ExpelCode = 0;
    view_.calls.clear();
    screens_.messages.clear();
    view_.closes = 0;
    start_ = GameStatus.GameClock;

    std::uint8_t slot = 0;
    if (IsObjectAttackCode(c.request)) slot = OwnObject(country, static_cast<std::uint8_t>(c.request % 10 + 5));
    if (c.request == 1002) slot = OwnObject(country, c.groupKind == 4 ? 6 : 7);
    if (c.groupKind != 0) Group(4, c.groupKind, country, c.aggressive);
    const std::uint8_t kind = SetUpCombat(c.request, country, c.groupKind ? 4 : 0, slot, 0);
    ASSERT_NE(kind, 0);
    const std::uint16_t code = BattleSetup.CombatCode;
    Open();
    for (std::uint8_t lane = 1; lane <= 3; ++lane) Deploy({1, 0, lane}, kind, 12);
    Fight();

    const std::vector<std::int32_t> messages = screens_.MessageTypes();
    switch (BattleSetup.CombatResult) {
      case 0:  // a draw
        EXPECT_EQ(BattleSetup.Turn, 11);
        if (IsGroupCode(code) && c.aggressive == 0) {
          EXPECT_THAT(messages, ElementsAre(115, 110)) << "the group leaves the city";
          EXPECT_NE(Groups[4].Location, country);
        } else {
          EXPECT_THAT(messages, ElementsAre(115));
        }
        break;
      case CombatResultCode::kLost:
        EXPECT_THAT(messages, Contains(BattleSetup.DefendsObject ? 202 : 201));
        if (BattleSetup.DefendsObject) {
          EXPECT_EQ(MoPR[slot].CatalogueId, 0);
        }
        break;
      case CombatResultCode::kWon:
        if (IsGroupCode(code)) {
          EXPECT_EQ(Groups[4].Leader, 0);
        }
        break;
      case CombatResultCode::kEnemyGaveUp:
        EXPECT_TRUE(BattleSetup.EnemyFirst && BattleSetup.GroupIndex == 0);
        EXPECT_THAT(messages, ElementsAre(105));
        break;
      default:
        ADD_FAILURE() << "result " << int{BattleSetup.CombatResult};
    }
    ExpectClockAfterTurns(code == 21 || code == 22 || code == 41 ? 2 : 1);
    Close();
  }
}

}  // namespace
}  // namespace vantor
