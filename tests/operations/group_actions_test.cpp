#include "operations/groups/group_actions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "combat/contest_world.h"
#include "core/rules/economy.h"
#include "core/state/game_state.h"
#include "support/fake_screens.h"

namespace vantor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::kJapan;
using testing::kMexico;

constexpr std::uint8_t kSpain = 1;
constexpr std::uint8_t kFrance = 2;

struct Fought {
  std::uint16_t code;
  std::uint8_t group;
  std::uint8_t country;
  std::uint8_t slot;
  friend bool operator==(const Fought&, const Fought&) = default;
};

void PrintTo(const Fought& f, std::ostream* os) {
  *os << "{" << f.code << ", group " << int{f.group} << ", country " << int{f.country} << ", slot " << int{f.slot}
      << "}";
}

class GroupActionsTest : public testing::ContestWorld {
 protected:
  void SetUp() override {
    ContestWorld::SetUp();
    GRR = GroupMoves{};
    // The combat screen: records the contest, plays out what the test asks, and resets the set-up as it closes.
    screens_.Answer(FormId::F_COMBAT, [this] {
      const BattleSetupRecord& setup = BattleSetup;
      fought_.push_back({setup.CombatCode, setup.GroupIndex, setup.CombatCountry, setup.AttackedSlot});
      if (outcome_) outcome_();
      BattleSetup = DefaultRecords::kBattleSetup;
      return 0;
    });
  }
  // A group that moved today from `from` to `to`.
  void Moved(int g, std::uint8_t kind, std::uint8_t from, std::uint8_t to, std::uint8_t aggressive = 1) {
    Group(g, kind, to, aggressive);
    GRR.Count = static_cast<std::uint8_t>(GRR.Count + 1);
    GRR.Moves[GRR.Count] = {static_cast<std::uint8_t>(g), from, to, 0, 0};
  }

  // Brand people of that strength in a country, besides its base points.
  static void BrandPeople(std::uint8_t country, std::uint16_t strength) {
    OwnedItem& person = MoPR[200];
    person.CatalogueId = 210;
    person.Kind = 4;
    person.Location = country;
    person.Strength[4] = strength;
  }

  testing::FakeScreens screens_;
  std::vector<Fought> fought_;
  std::function<void()> outcome_;
};

TEST_F(GroupActionsTest, WithoutMovesNothingHappens) {
  zm[kSpain].BaseBrandPoints = 50;
  FF_GROUP_BRAND_ATTACKS();
  FF_GROUP_FIGHTS_PLAYER();
  FF_GROUP_FIGHTS_BASES();
  EXPECT_THAT(screens_.calls, IsEmpty());
  EXPECT_EQ(zm[kSpain].BaseBrandPoints, 50);
}

TEST_F(GroupActionsTest, BrandAttacksOnlyWhereTheCompanyHasNothing) {
  OwnObject(kFrance, 7);
  zm[kFrance].BaseBrandPoints = 50;
  zm[kMexico].BaseBrandPoints = 50;
  zm[kSpain].BaseBrandPoints = 50;
  zm[kJapan].BaseBrandPoints = 15;
  Moved(1, 4, kFrance, kSpain);
  Moved(2, 4, kSpain, kFrance);  // holds a base: fights there instead
  Moved(3, 4, kSpain, kMexico);  // the player's city: fights him instead
  Moved(4, 4, kSpain, kJapan);   // 15 %: nothing to take
  Moved(5, 4, kJapan, kSpain);   // a second move into Spain acts again
  FF_GROUP_BRAND_ATTACKS();
  EXPECT_EQ(zm[kSpain].BaseBrandPoints, 50 - 21 - 21);
  EXPECT_EQ(zm[kFrance].BaseBrandPoints, 50);
  EXPECT_EQ(zm[kMexico].BaseBrandPoints, 50);
  EXPECT_EQ(zm[kJapan].BaseBrandPoints, 15);
  EXPECT_THAT(screens_.calls, IsEmpty());
}

TEST_F(GroupActionsTest, ABrandAttackNeverLeavesNegativePoints) {
  zm[kSpain].BaseBrandPoints = 10;
  BrandPeople(kSpain, 40);
  ASSERT_EQ(FF_BRAND_IN_COUNTRY(kSpain), 50);
  Moved(1, 5, kFrance, kSpain);
  FF_GROUP_BRAND_ATTACKS();
  EXPECT_EQ(zm[kSpain].BaseBrandPoints, 0);
}

TEST_F(GroupActionsTest, EveryGroupInThePlayersCityFightsHim) {
  Moved(3, 2, kSpain, kMexico);
  Moved(5, 5, kMexico, kSpain);
  Moved(8, 4, kJapan, kMexico, 0);
  FF_GROUP_FIGHTS_PLAYER();
  EXPECT_THAT(fought_, ElementsAre(Fought{221, 3, kMexico, 0}, Fought{241, 8, kMexico, 0}));
  EXPECT_EQ(GameStatus.MayAct, 1);
  EXPECT_EQ(screens_.Count("buttons", FormId::f_mapa), 0);
}

TEST_F(GroupActionsTest, ADecidedMissionEndsTheFightsWithThePlayer) {
  Moved(1, 2, kSpain, kMexico);
  Moved(2, 2, kSpain, kMexico);
  outcome_ = [] { GameStatus.MissionResult = -1; };
  FF_GROUP_FIGHTS_PLAYER();
  EXPECT_EQ(fought_.size(), 1u);
  EXPECT_EQ(GameStatus.MayAct, 1);
}

TEST_F(GroupActionsTest, AnExpelledPlayerFightsNoMoreInTheCityButTheBasesStillFight) {
  const std::uint8_t factory = OwnObject(kSpain, 7);
  Moved(1, 5, kFrance, kMexico);
  Moved(2, 5, kFrance, kSpain);
  Moved(3, 5, kJapan, kMexico);
  Moved(4, 5, kFrance, kSpain);
  outcome_ = [] { GameStatus.ExpelCode = 101; };
  FF_GROUP_FIGHTS_PLAYER();
  EXPECT_THAT(fought_, ElementsAre(Fought{251, 1, kMexico, 0}));
  EXPECT_EQ(GameStatus.MayAct, 0);
  EXPECT_EQ(screens_.Count("buttons", FormId::f_mapa), 1);

  fought_.clear();
  FF_GROUP_FIGHTS_BASES();
  EXPECT_THAT(fought_, ElementsAre(Fought{151, 2, kSpain, factory}, Fought{151, 4, kSpain, factory}));
}

TEST_F(GroupActionsTest, GroupsAttackOnlyTheObjectsTheyWant) {
  const std::uint8_t brandObject = OwnObject(kSpain, 6);
  const std::uint8_t store = OwnObject(kFrance, 8);
  OwnObject(kMexico, 7);         // the player's city: not a fight at a base
  Moved(1, 4, kFrance, kSpain);  // brand group, brand object
  Moved(2, 5, kSpain, kSpain);   // business group: no factory or store in Spain
  Moved(3, 2, kSpain, kFrance);  // fashion group: wants no object
  Moved(4, 5, kSpain, kFrance);  // business group, store
  Moved(5, 4, kSpain, kMexico);
  Moved(6, 4, kSpain, kJapan);                      // no objects at all
  outcome_ = [] { GameStatus.MissionResult = 1; };  // a decided mission does not stop these
  FF_GROUP_FIGHTS_BASES();
  EXPECT_THAT(fought_, ElementsAre(Fought{141, 1, kSpain, brandObject}, Fought{151, 4, kFrance, store}));
}

}  // namespace
}  // namespace vantor
