// The arithmetic of a blow: attack values, the bands of the hit delta and of
// the takeover chance, at their edges.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "combat/engine/attack.h"
#include "support/fake_time.h"

namespace vantor {
namespace {

// The product is divided before ten times the strength is added, and the division cuts off: 10 *
// 25 div 10 = 25 on top of 100. Dividing the experience first would turn the third case into 7 * 1
// + 70 = 77 instead of 79. Strength 0 makes both terms zero, whatever the experience.
TEST(AttackValueTest, StrengthTimesExperienceTenthsPlusTenTimesStrength) {
  EXPECT_EQ(AttackValue(10, 0), 100);
  EXPECT_EQ(AttackValue(10, 25), 125);
  EXPECT_EQ(AttackValue(7, 13), 79);  // 91 div 10 = 9
  EXPECT_EQ(AttackValue(0, 200), 0);
}

// One input and its expected answer, shared by the four edge suites below. In the first suite
// `expected` is a hit delta, zero or negative; in the other three it is a chance in percent.
struct Band {
  std::int32_t diff;
  std::int32_t expected;
};

// The values stand on both sides of each cut, so a bound that slips by one fails here: 10 still
// costs one point, 11 costs two. Above 900 the base drops to 0 instead of staying at -5.
class HitDeltaBaseTest : public ::testing::TestWithParam<Band> {};
TEST_P(HitDeltaBaseTest, ByTheDifference) { EXPECT_EQ(HitDeltaBase(GetParam().diff), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Edges, HitDeltaBaseTest,
                         ::testing::Values(Band{1, -1}, Band{10, -1}, Band{11, -2}, Band{20, -2}, Band{21, -3},
                                           Band{35, -3}, Band{36, -4}, Band{50, -4}, Band{51, -5}, Band{900, -5},
                                           Band{901, 0}, Band{5000, 0}));

// What counts is the difference div 10. Quotients 1 to 8 alternate between 20 and 33, so 60 gives
// 33 and 70 gives 20; from 9 up to 200 it stays at 20. 2009 div 10 is still 200, while 2010 gives
// 201 and no chance.
class ExtraChanceTest : public ::testing::TestWithParam<Band> {};
TEST_P(ExtraChanceTest, ByTheTens) { EXPECT_EQ(HitDeltaExtraChance(GetParam().diff), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Edges, ExtraChanceTest,
                         ::testing::Values(Band{9, 0}, Band{10, 20}, Band{19, 20}, Band{20, 33}, Band{29, 33},
                                           Band{30, 20}, Band{40, 33}, Band{50, 20}, Band{60, 33}, Band{70, 20},
                                           Band{80, 33}, Band{89, 33}, Band{90, 20}, Band{2009, 20}, Band{2010, 0}));

// Covers differences of zero and below, where the attacker is not the stronger side. Equal units
// have 55 percent, and a shortfall of more than 900 leaves no chance.
class WeakerAttackerTest : public ::testing::TestWithParam<Band> {};
TEST_P(WeakerAttackerTest, ChanceOfAPoint) {
  EXPECT_EQ(HitChanceOfWeakerAttacker(GetParam().diff), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Edges, WeakerAttackerTest,
                         ::testing::Values(Band{0, 55}, Band{-9, 55}, Band{-10, 45}, Band{-19, 45}, Band{-20, 35},
                                           Band{-29, 35}, Band{-30, 25}, Band{-39, 25}, Band{-40, 10}, Band{-900, 10},
                                           Band{-901, 0}));

// Unlike the hit bands, these run across zero, and the middle one is not symmetrical: -4 to 5
// gives 23. Beyond 900 in either direction the chance is 0, so a huge advantage wins nothing over.
class TakeoverChanceTest : public ::testing::TestWithParam<Band> {};
TEST_P(TakeoverChanceTest, ByTheDifference) { EXPECT_EQ(TakeoverChance(GetParam().diff), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Edges, TakeoverChanceTest,
                         ::testing::Values(Band{-901, 0}, Band{-900, 8}, Band{-50, 8}, Band{-49, 11}, Band{-40, 11},
                                           Band{-39, 14}, Band{-30, 14}, Band{-29, 16}, Band{-20, 16}, Band{-19, 18},
                                           Band{-10, 18}, Band{-9, 20}, Band{-5, 20}, Band{-4, 23}, Band{5, 23},
                                           Band{6, 26}, Band{10, 26}, Band{11, 29}, Band{20, 29}, Band{21, 32},
                                           Band{30, 32}, Band{31, 35}, Band{40, 35}, Band{41, 39}, Band{50, 39},
                                           Band{51, 43}, Band{900, 43}, Band{901, 0}));

// Both ends belong to the range. The 3 to 2 case checks that the ratio is not lost to whole-number
// division, which would make it 1.
TEST(HitRatioTest, SparesAPointFrom150To300Percent) {
  EXPECT_FALSE(HitRatioSparesAPoint(149, 100));
  EXPECT_TRUE(HitRatioSparesAPoint(150, 100));
  EXPECT_TRUE(HitRatioSparesAPoint(300, 100));
  EXPECT_FALSE(HitRatioSparesAPoint(301, 100));
  EXPECT_TRUE(HitRatioSparesAPoint(3, 2));
}

// No percentage of zero exists, so a defending value of 0 has to be answered with false, even when
// the attacker has none either.
TEST(HitRatioTest, ADefenderWithoutAttackValueGetsNothingBack) {
  EXPECT_FALSE(HitRatioSparesAPoint(100, 0));
  EXPECT_FALSE(HitRatioSparesAPoint(0, 0));
}

// How often each damage comes out of many blows on a clock that moves on.
std::map<int, int> Damages(std::uint8_t as, std::uint16_t ax, std::uint8_t ds, std::uint16_t dx, int blows = 3000) {
  // The clock is built anew on each call with the same start, so two calls with equal inputs see
  // the same course of time and can be compared exactly.
  testing::FakeTime time(5000, 12 * 3600 * 1000, 7);
  std::map<int, int> seen;
  // The delta is zero or negative; negating it makes the map's keys the points of damage.
  for (int i = 0; i < blows; ++i) ++seen[-ComputeHitDelta(as, ax, ds, dx, false, 0)];
  return seen;
}

// A damage that never occurred counts as a share of 0. This also covers an empty map, because
// nothing is found in it and the division by a zero total is not reached.
double Share(const std::map<int, int>& seen, int damage) {
  int total = 0;
  for (const auto& [d, n] : seen) total += n;
  const auto it = seen.find(damage);
  return it == seen.end() ? 0.0 : static_cast<double>(it->second) / total;
}

// The difference is 0, so the blow is decided by the weaker attacker's 55 percent: one point or
// nothing.
TEST(ComputeHitDeltaTest, EqualUnitsTakeAPointAboutHalfTheTime) {
  const auto seen = Damages(10, 0, 10, 0);  // a = d = 100
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_NEAR(Share(seen, 1), 0.55, 0.05);
  EXPECT_NEAR(Share(seen, 0), 0.45, 0.05);
}

TEST(ComputeHitDeltaTest, ARatioBetween150And300PercentSparesAPoint) {
  const auto seen = Damages(16, 0, 10, 0);  // a = 160, d = 100: -5, a third more, +1
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_NEAR(Share(seen, 5), 0.33, 0.05);
  EXPECT_NEAR(Share(seen, 4), 0.67, 0.05);
}

TEST(ComputeHitDeltaTest, AMuchStrongerAttackerGetsNoPointBack) {
  const auto seen = Damages(40, 0, 10, 0);  // a = 400: q = 30, a fifth more
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_NEAR(Share(seen, 6), 0.20, 0.05);
  EXPECT_NEAR(Share(seen, 5), 0.80, 0.05);
}

// The attack values are 10 and 1000, and a difference of -990 lies below the last band.
TEST(ComputeHitDeltaTest, FarWeakerAttackersNeverHit) {
  const auto seen = Damages(1, 0, 100, 0);  // diff -990
  EXPECT_EQ(seen, (std::map<int, int>{{0, 3000}}));
}

// 256 and 512 both have zero low bytes, so they must act exactly like no experience.
TEST(ComputeHitDeltaTest, OnlyTheLowEightBitsOfExperienceCount) {
  const auto plain = Damages(10, 0, 10, 0);
  EXPECT_EQ(Damages(10, 256, 10, 512), plain);
}

TEST(ComputeHitDeltaTest, ADefenderOfStrengthZeroDoesNotStopTheBlow) {
  const auto seen = Damages(10, 0, 0, 0);  // a = 100, d = 0: -5, extra at q = 10
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_GT(Share(seen, 5), 0.7);
}

// The bands would give 0 here: 50 * 200 div 10 + 500 = 1500 against 10 is a difference of 1490,
// above 900. The fixed point shows that a blow at the headquarters does not go through them.
TEST(ComputeHitDeltaTest, EveryBlowAtAHeadquartersCostsOnePoint) {
  testing::FakeTime time;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(ComputeHitDelta(50, 200, 1, 0, true, 2), -1);
}

}  // namespace
}  // namespace vantor
