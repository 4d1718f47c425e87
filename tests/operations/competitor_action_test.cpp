/*
 * Checks the competitor action that takes brand points from one country. The action gathers the
 * countries with a brand of 10 to 79 % and no company object, then draws a country, an amount and
 * a chance; it either lowers the country's base points and returns both, or returns an empty
 * action. The draws are seeded from the clock, so a test sets the clock and repeats the same draws
 * to know the answer beforehand. That works only while the helper and the action draw in the same
 * order.
 */
#include "operations/groups/competitor_action.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "combat/contest_world.h"
#include "core/rules/economy.h"
#include "core/state/game_state.h"
#include "platform/sys/class_random.h"

namespace vantor {
namespace {

using ::testing::AllOf;
using ::testing::Ge;
using testing::kJapan;
using testing::kMexico;
using ::testing::Le;

constexpr std::uint8_t kSpain = 1;
constexpr std::uint8_t kFrance = 2;

class CompetitorActionTest : public testing::ContestWorld {
 protected:
  void SetUp() override {
    ContestWorld::SetUp();
    time_.step = 0;  // every reading of the clock the same: the draw is pinned
  }

  // The second generator's draws for the clock as it stands, in the order the
  // action takes them: the country among n, the points, the chance.
  struct Draws {
    std::uint32_t index = 0;
    std::int32_t points = 0;
    bool stands = false;
  };
  static Draws ExpectedDraws(std::uint32_t candidates) {
    // Seeds anew from the clock, which stands still, so the action called afterwards gets the same
    // numbers.
    platform::Randomize();
    Draws draws;
    // A single candidate costs no draw. Drawing here all the same would shift the points and the
    // chance by one number.
    if (candidates > 1) draws.index = platform::Random(candidates);
    // Random(19) gives 0 to 18, so the points run from 8 to 26.
    draws.points = static_cast<std::int32_t>(8 + platform::Random(19));
    // The sum runs from 1 to 100 and 34 of these values lie below 35, a chance of 34 %.
    draws.stands = platform::Random(100) + 1 < 35;
    return draws;
  }

  // The first tick from `from` on whose draws the predicate accepts.
  template <typename Accept>
  std::uint32_t TickWhere(std::uint32_t candidates, Accept accept, std::uint32_t from = 1) {
    for (std::uint32_t tick = from; tick < from + 100000; ++tick) {
      time_.tick = tick;
      // On success the clock stays at the accepted tick, so a caller can run the action straight
      // away.
      if (accept(ExpectedDraws(candidates))) {
        time_.tick = tick;
        return tick;
      }
    }
    ADD_FAILURE() << "no such tick";
    return 0;
  }

  // Brand people of that strength owned in the country.
  static void BrandPeople(int slot, std::uint8_t country, std::uint16_t strength) {
    OwnedItem& person = MoPR[slot];
    person.CatalogueId = 210;
    person.Kind = 4;
    person.Location = country;
    // This strength adds to the country's brand without touching its base points: 30 here with a
    // base of 0 makes 30 %.
    person.Strength[4] = strength;
  }
};

TEST_F(CompetitorActionTest, OnlyCountriesOfTenToSeventyNinePercentWithoutObjectsAreHit) {
  OwnObject(kJapan, 8);
  BrandPeople(50, kMexico, 30);  // the company's own people count too
  const auto brands = [] {
    zm[kSpain].BaseBrandPoints = 9;
    zm[kFrance].BaseBrandPoints = 10;
    zm[3].BaseBrandPoints = 79;
    zm[4].BaseBrandPoints = 80;
    zm[kJapan].BaseBrandPoints = 50;  // but the company has a store there
    zm[kMexico].BaseBrandPoints = 0;
  };

  std::set<std::uint8_t> hit;
  for (std::uint32_t tick = 1; tick <= 3000; ++tick) {
    time_.tick = tick;
    // An action lowers the base points, so they are set again before every tick; otherwise France
    // would drop under 10 after one hit and the limits would no longer be tested.
    brands();
    const CompetitorAction action = FF_PICK_COMPETITOR_ACTION();
    if (action.Country != 0) hit.insert(action.Country);
  }
  EXPECT_EQ(hit, (std::set<std::uint8_t>{kFrance, 3, kMexico}));
}

// The search for candidates has to come before the seeding: neither the seed nor the number of
// clock readings may change.
TEST_F(CompetitorActionTest, WithoutCandidatesNothingIsDrawnAndNothingHappens) {
  const std::uint32_t seed = platform::RandSeed;
  const int readings = time_.readings;
  EXPECT_EQ(FF_PICK_COMPETITOR_ACTION(), (CompetitorAction{}));
  EXPECT_EQ(platform::RandSeed, seed);
  EXPECT_EQ(time_.readings, readings);
}

TEST_F(CompetitorActionTest, APinnedTickGivesTheClassLibrarysDraws) {
  zm[kSpain].BaseBrandPoints = 40;
  zm[kFrance].BaseBrandPoints = 40;
  zm[3].BaseBrandPoints = 40;
  const std::uint8_t candidates[] = {kSpain, kFrance, 3};

  // Index 2 is the last of the three, country 3, so the checks below can name the one country that
  // loses points.
  const std::uint32_t standing = TickWhere(3, [](const Draws& d) { return d.stands && d.index == 2; });
  const Draws draws = ExpectedDraws(3);
  time_.tick = standing;
  EXPECT_EQ(FF_PICK_COMPETITOR_ACTION(), (CompetitorAction{candidates[draws.index], draws.points}));
  EXPECT_EQ(zm[3].BaseBrandPoints, 40 - draws.points);
  EXPECT_EQ(zm[kSpain].BaseBrandPoints, 40);
  EXPECT_EQ(zm[kFrance].BaseBrandPoints, 40);

  // Country 3 keeps at least 40 - 26 = 14 points from the first action, so there are still three
  // candidates and the helper's draws still match.
  TickWhere(3, [](const Draws& d) { return !d.stands; });
  EXPECT_EQ(FF_PICK_COMPETITOR_ACTION(), (CompetitorAction{}));
  EXPECT_EQ(zm[kSpain].BaseBrandPoints, 40);
  EXPECT_EQ(zm[kFrance].BaseBrandPoints, 40);
  EXPECT_EQ(zm[3].BaseBrandPoints, 40 - draws.points);
}

TEST_F(CompetitorActionTest, ThePointsComeOffTheBaseAndBelowNothingLeaveOne) {
  struct Case {
    std::int8_t base;
    std::int8_t after;
  };
  // Brand people keep the country at 10 % or more, whatever its base.
  BrandPeople(50, kSpain, 20);
  // With 12 points taken, a base of 5 would fall to -7 and becomes 1, while 12 falls to exactly 0
  // and stays there. Only a result below zero is replaced.
  for (const Case c : {Case{5, 1}, Case{12, 0}, Case{13, 1}, Case{40, 28}}) {
    SCOPED_TRACE("base " + std::to_string(c.base));
    zm[kSpain].BaseBrandPoints = c.base;
    TickWhere(1, [](const Draws& d) { return d.stands && d.points == 12; });
    EXPECT_EQ(FF_PICK_COMPETITOR_ACTION(), (CompetitorAction{kSpain, 12}));
    EXPECT_EQ(zm[kSpain].BaseBrandPoints, c.after);
  }
}

TEST_F(CompetitorActionTest, OverManyDaysTheChanceIsAThirdAndEveryCandidateAndAmountComesUp) {
  zm[kSpain].BaseBrandPoints = 40;
  zm[kFrance].BaseBrandPoints = 40;
  std::map<std::uint8_t, int> countries;
  std::set<std::int32_t> points;
  int actions = 0;
  constexpr int kDays = 4000;
  for (int day = 0; day < kDays; ++day) {
    // Tick and time of day both move on each day to vary the seed; the remainder keeps the time
    // within one day.
    time_.tick = static_cast<std::uint32_t>(7919 * day + 13);
    time_.msSinceMidnight = (day * 86413) % platform::kMillisecondsPerDay;
    // Set back daily, or the two countries would sink below 10 % and stop being candidates.
    zm[kSpain].BaseBrandPoints = 40;
    zm[kFrance].BaseBrandPoints = 40;
    const CompetitorAction action = FF_PICK_COMPETITOR_ACTION();
    if (action.Country == 0) continue;
    ++actions;
    ++countries[action.Country];
    points.insert(action.Points);
    EXPECT_THAT(action.Points, AllOf(Ge(8), Le(26)));
  }
  // 34 of 100 values let the action happen; the margin allows for chance over 4000 days. The 19
  // amounts below are all those from 8 to 26.
  EXPECT_NEAR(static_cast<double>(actions) / kDays, 0.34, 0.04);
  EXPECT_EQ(countries.size(), 2u);
  EXPECT_EQ(points.size(), 19u);
}

}  // namespace
}  // namespace vantor
