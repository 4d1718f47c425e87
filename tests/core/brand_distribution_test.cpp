#include "core/rules/brand_distribution.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "core/state/game_state.h"
#include "started_world.h"

namespace vantor {
namespace {

class BrandDistributionTest : public testing::StartedWorld {
 protected:
  void SetUp() override {
    StartedWorld::SetUp();
    NoBrandAnywhere();
  }

  static void NoBrandAnywhere() {
    for (int c = 1; c <= 40; ++c) zm[c].BaseBrandPoints = 0;
  }

  // Countries in bands 1..5 (index 0: without points).
  static std::array<int, 6> Bands() {
    std::array<int, 6> bands{};
    for (int c = 1; c <= 40; ++c) {
      const int points = zm[c].BaseBrandPoints;
      ++bands[static_cast<std::size_t>(points <= 0 ? 0 : std::min(points / 20 + 1, 5))];
    }
    return bands;
  }
};

struct PresetCase {
  std::uint8_t country;
  std::int8_t centre;
  std::int8_t spread;
  int lowest;
  int highest;
};

class PresetBrandTest : public BrandDistributionTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(PresetBrandTest, DrawsFromCentreLessSpreadBelowCentrePlusSpread) {
  const PresetCase& c = GetParam();
  int lowestSeen = 1000;
  int highestSeen = -1000;
  for (int draw = 0; draw < 2000; ++draw) {
    time_.tick += 37;
    PresetBrand(c.country, c.centre, c.spread);
    lowestSeen = std::min<int>(lowestSeen, zm[c.country].BaseBrandPoints);
    highestSeen = std::max<int>(highestSeen, zm[c.country].BaseBrandPoints);
  }
  EXPECT_EQ(lowestSeen, c.lowest);
  EXPECT_EQ(highestSeen, c.highest);
}

INSTANTIATE_TEST_SUITE_P(Presets, PresetBrandTest,
                         ::testing::Values(PresetCase{11, 65, 4, 61, 68}, PresetCase{16, 10, 5, 5, 14},
                                           PresetCase{3, 10, 15, 1, 24},  // the low end stays at 1
                                           PresetCase{4, 90, 20, 70, 98}  // a high end above 100 becomes 99
                                           ));

TEST_F(BrandDistributionTest, AContinentPresetGivesEachOfItsCountriesItsOwnValue) {
  PresetBrand(202, 35, 10);
  std::set<int> values;
  for (int c = 1; c <= 40; ++c) {
    if (zm[c].Continent == 2) {
      EXPECT_GE(zm[c].BaseBrandPoints, 25) << c;
      EXPECT_LE(zm[c].BaseBrandPoints, 44) << c;
      values.insert(zm[c].BaseBrandPoints);
    } else {
      EXPECT_EQ(zm[c].BaseBrandPoints, 0) << c;
    }
  }
  EXPECT_GT(values.size(), 1u);
}

TEST_F(BrandDistributionTest, ARegionSetPresetGivesItsCountries) {
  PresetBrand(154, 50, 5);  // countries 1..4
  for (int c = 1; c <= 40; ++c) {
    if (c <= 4) {
      EXPECT_GE(zm[c].BaseBrandPoints, 45) << c;
    } else {
      EXPECT_EQ(zm[c].BaseBrandPoints, 0) << c;
    }
  }
}

TEST_F(BrandDistributionTest, AreasThatHoldNoCountryChangeNothing) {
  for (std::uint8_t area : {150, 164, 175, 200, 211, 255}) PresetBrand(area, 50, 10);
  EXPECT_EQ(Bands()[0], 40);
}

class DistributeBrandTest : public BrandDistributionTest, public ::testing::WithParamInterface<int> {};

TEST_P(DistributeBrandTest, WithoutPresetsTheBandsTakeTheirShares) {
  const int k = GetParam();
  DistributeBrand(0, static_cast<std::int8_t>(k));
  const std::array<int, 6> bands = Bands();
  // A band-1 country that draws 0 points ends in band 5.
  const int wantedFirst = 9 - std::max(k, -4);
  EXPECT_EQ(bands[0], 0);
  EXPECT_LE(bands[1], wantedFirst);
  EXPECT_GE(bands[1], wantedFirst - 3);
  EXPECT_EQ(bands[2], 10 - std::max(k, -4));
  EXPECT_EQ(bands[3], 10);
  EXPECT_EQ(bands[4], std::max(k, -4) + 7);
  EXPECT_EQ(bands[1] + bands[5], 13);
}

INSTANTIATE_TEST_SUITE_P(Coefficients, DistributeBrandTest, ::testing::Values(-4, -1, 0, 3, 9, -10, -128));

TEST_F(BrandDistributionTest, PresetsCountTowardsTheirBands) {
  for (int c = 1; c <= 5; ++c) zm[c].BaseBrandPoints = 70;  // band 4
  DistributeBrand(0, 3);
  const std::array<int, 6> bands = Bands();
  EXPECT_EQ(bands[0], 0);
  EXPECT_EQ(bands[4], 10);
  EXPECT_EQ(bands[3], 10);
  EXPECT_EQ(bands[2], 7);
}

TEST_F(BrandDistributionTest, WhenNoCoefficientFitsTheWantedCountsShrinkAndItEnds) {
  for (int c = 1; c <= 30; ++c) zm[c].BaseBrandPoints = 5;
  DistributeBrand(0, 5);
  const std::array<int, 6> bands = Bands();
  EXPECT_EQ(bands[0], 0);
  EXPECT_EQ(bands[1], 30);
  EXPECT_EQ(bands[2] + bands[3] + bands[4], 10);
  EXPECT_EQ(bands[5], 0);
  for (int c = 1; c <= 40; ++c) EXPECT_LE(zm[c].BaseBrandPoints, 99);
}

TEST_F(BrandDistributionTest, TheLargestCoefficientEndsToo) {
  DistributeBrand(0, 127);
  EXPECT_EQ(Bands()[0], 0);
}

}  // namespace
}  // namespace vantor
