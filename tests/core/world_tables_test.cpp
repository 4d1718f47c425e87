#include "core/content/world_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "core/state/game_state.h"

namespace vantor {
namespace {

class WorldTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillKindTable();
    FillCountries(0);
    FillRegionSets();
  }
  static const SubKindEntry& Sub(int kind, int sub) { return KindTable[kind].SubKinds[sub]; }
};

TEST_F(WorldTablesTest, SinglePricesFillEveryLevel) {
  struct Case {
    int kind, sub;
    std::int32_t p0, p1, p2, p3;
  };
  const Case cases[] = {
      {1, 1, 14000, 14000, 14000, 14000},     {2, 1, 12000, 12000, 14000, 16000}, {2, 2, 8000, 8000, 10000, 12000},
      {5, 2, 6500, 6500, 8000, 9000},         {3, 2, 50000, 50000, 50000, 50000}, {7, 3, 40000, 40000, 40000, 40000},
      {9, 1, 150000, 150000, 150000, 150000}, {9, 4, 85000, 85000, 85000, 85000},
  };
  for (const Case& c : cases) {
    const auto& price = Sub(c.kind, c.sub).PriceByLevel;
    EXPECT_EQ(price[0], c.p0) << c.kind << "." << c.sub;
    EXPECT_EQ(price[1], c.p1) << c.kind << "." << c.sub;
    EXPECT_EQ(price[2], c.p2) << c.kind << "." << c.sub;
    EXPECT_EQ(price[3], c.p3) << c.kind << "." << c.sub;
  }
}

TEST_F(WorldTablesTest, StrengthSitsOnlyInTheSubKindsStrengthKind) {
  struct Case {
    int kind, sub, strengthKind;
    std::uint8_t s0, s1, s2, s3;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 2, 3, 4}, {2, 6, 2, 6, 7, 8, 9},     {2, 7, 2, 6, 6, 6, 6},         {4, 1, 4, 10, 12, 14, 16},
      {5, 6, 5, 4, 4, 4, 4}, {6, 3, 4, 35, 35, 35, 35}, {7, 3, 5, 200, 200, 200, 200}, {8, 1, 5, 10, 10, 10, 10},
  };
  for (const Case& c : cases) {
    const SubKindEntry& entry = Sub(c.kind, c.sub);
    for (int sk = 1; sk <= 5; ++sk) {
      const auto& s = entry.StrengthByLevel[sk];
      if (sk == c.strengthKind) {
        EXPECT_EQ(s[0], c.s0);
        EXPECT_EQ(s[1], c.s1);
        EXPECT_EQ(s[2], c.s2);
        EXPECT_EQ(s[3], c.s3);
      } else {
        EXPECT_EQ(s, (Table<std::uint8_t, 0, 3>{})) << c.kind << "." << c.sub << " strength kind " << sk;
      }
    }
  }
  for (int sk = 1; sk <= 5; ++sk) {
    EXPECT_EQ(Sub(3, 2).StrengthByLevel[sk], (Table<std::uint8_t, 0, 3>{})) << "a jet has no strength row";
  }
}

TEST_F(WorldTablesTest, KindNamesAndTheThirtySubKinds) {
  const char* names[] = {"Secretary", "Fashion",    "Business", "Brand",      "Business",
                         "Brand",     "Production", "Sales",    "Technology", ""};
  for (int kind = 1; kind <= 10; ++kind) EXPECT_EQ(KindTable[kind].Name.str(), names[kind - 1]);

  int existing = 0;
  for (int kind = 1; kind <= 10; ++kind) {
    for (int sub = 1; sub <= 10; ++sub) existing += Sub(kind, sub).Name.empty() ? 0 : 1;
  }
  EXPECT_EQ(existing, 30);

  for (auto [kind, sub] : {std::pair{2, 3}, {2, 4}, {2, 5}, {3, 1}, {10, 1}}) {
    const SubKindEntry& entry = Sub(kind, sub);
    EXPECT_TRUE(entry.Name.empty());
    EXPECT_EQ(entry.SeatsNeeded, 0);
    EXPECT_EQ(entry.PriceByLevel, (Table<std::int32_t, 0, 3>{}));
    EXPECT_EQ(entry.NamedFlag, 0);
  }
  EXPECT_EQ(Sub(3, 2).Name.str(), "Jet");
  EXPECT_EQ(Sub(3, 2).SeatsNeeded, 20000);
  EXPECT_EQ(Sub(8, 1).Name.str(), "Butique");
  EXPECT_EQ(Sub(7, 2).EconomyModifier, -10);
  EXPECT_EQ(Sub(8, 3).EconomyModifier, 10);
  EXPECT_EQ(Sub(9, 2).SeatsNeeded, 0);
  for (auto [kind, sub] : {std::pair{2, 1}, {2, 2}, {4, 1}, {4, 2}, {5, 1}, {5, 2}}) {
    EXPECT_EQ(Sub(kind, sub).NamedFlag, 1) << kind << "." << sub;
  }
}

TEST_F(WorldTablesTest, CountriesAsTheAtlasHasThem) {
  EXPECT_EQ(GameStatus.CountryCount, 40);
  EXPECT_EQ(GameStatus.ContinentCount, 7);

  const Country& france = zm[2];
  EXPECT_EQ(france.ime.str(), "France");
  EXPECT_EQ(france.Capital.str(), "Paris");
  EXPECT_EQ(france.Continent, 1);
  EXPECT_EQ(france.EconomyLevel, 5);
  EXPECT_EQ(france.ContinentPoint, (MapPoint{188, 334}));
  EXPECT_EQ(france.WorldPoint, (MapPoint{282, 198}));
  EXPECT_EQ(france.FlagIndex, 10);
  const std::uint8_t franceNeighbours[] = {1, 3, 6, 6, 0, 0, 0, 0};
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(france.Neighbours[i], franceNeighbours[i - 1]);

  const std::uint8_t japanNeighbours[] = {25, 29, 29, 0};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(zm[28].Neighbours[i], japanNeighbours[i - 1]);

  EXPECT_EQ(zm[4].SecondContinentPoint, (MapPoint{376, 444}));
  EXPECT_EQ(zm[26].SecondContinentPoint, (MapPoint{332, 399}));
  EXPECT_EQ(zm[28].SecondContinentPoint, (MapPoint{561, 159}));
  EXPECT_EQ(zm[19].ime.str(), "Middle tURKEY");
  EXPECT_EQ(zm[6].ime.str(), "Britain&Ireland");  // exactly 15 characters
  EXPECT_EQ(zm[16].Capital.str(), "Rio de Janeiro");
  EXPECT_EQ(zm[40].WorldPoint, (MapPoint{560, 88}));
}

TEST_F(WorldTablesTest, EveryCountryIsWellFormed) {
  int perContinent[8] = {};
  for (int c = 1; c <= 40; ++c) {
    const Country& country = zm[c];
    EXPECT_FALSE(country.ime.empty()) << c;
    EXPECT_FALSE(country.Capital.empty()) << c;
    ASSERT_GE(country.Continent, 1) << c;
    ASSERT_LE(country.Continent, 7) << c;
    ++perContinent[country.Continent];
    EXPECT_GE(country.EconomyLevel, 1) << c;
    EXPECT_LE(country.EconomyLevel, 5) << c;
    EXPECT_GT(country.FlagIndex, 0) << c;
    EXPECT_NE(country.Neighbours[1], 0) << c;
    bool ended = false;
    for (int i = 1; i <= 8; ++i) {
      const int n = country.Neighbours[i];
      if (n == 0) ended = true;
      if (ended) {
        EXPECT_EQ(n, 0) << c << " has a neighbour after the end of its list";
      } else {
        EXPECT_GE(n, 1) << c;
        EXPECT_LE(n, 40) << c;
        EXPECT_NE(n, c) << c;
      }
    }
    const bool hasSecond = c == 4 || c == 26 || c == 28;
    EXPECT_EQ(country.SecondContinentPoint != MapPoint{}, hasSecond) << c;
  }
  const int expected[8] = {0, 7, 6, 5, 5, 7, 5, 5};
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(perContinent[k], expected[k]) << "continent " << k;
  EXPECT_TRUE(zm[0].ime.empty());
  EXPECT_TRUE(zm[41].ime.empty());
  EXPECT_TRUE(zm[150].Capital.empty());
}

TEST_F(WorldTablesTest, ResetOnlyFillKeepsTheCountriesAndRestoresTheCounts) {
  zm[3].BaseBrandPoints = 17;
  GameStatus.CountryCount = 12;
  GameStatus.ContinentCount = 3;
  const Country germany = zm[3];
  FillCountries(1);
  EXPECT_EQ(GameStatus.CountryCount, 40);
  EXPECT_EQ(GameStatus.ContinentCount, 7);
  EXPECT_EQ(zm[3].ime, germany.ime);
  EXPECT_EQ(zm[3].ContinentPoint, germany.ContinentPoint);
  EXPECT_EQ(zm[3].Neighbours, germany.Neighbours);
  EXPECT_EQ(zm[3].EconomyLevel, germany.EconomyLevel);
  EXPECT_EQ(zm[3].BaseBrandPoints, 17);
}

TEST_F(WorldTablesTest, ClearCountryStateEmptiesBaseSlotsOnly) {
  for (int c = 1; c <= 40; ++c) zm[c].BaseSlots.Fill(static_cast<std::uint8_t>(c));
  zm[5].BaseBrandPoints = -8;
  ClearCountryState();
  for (int c = 1; c <= 40; ++c) EXPECT_EQ(zm[c].BaseSlots, (Table<std::uint8_t, 1, 3>{})) << c;
  EXPECT_EQ(zm[5].BaseBrandPoints, -8);

  GameStatus.CountryCount = 255;  // only a damaged save holds this
  zm[150].BaseSlots[1] = 9;
  ClearCountryState();
  EXPECT_EQ(zm[150].BaseSlots[1], 0);
  GameStatus.CountryCount = 40;
}

TEST_F(WorldTablesTest, RegionSets) {
  for (int code = 151; code <= 163; ++code) {
    EXPECT_EQ(RegionSets[code].Code, code);
    EXPECT_TRUE(RegionSets[code].Countries.any()) << code;
  }
  for (int code = 164; code <= 170; ++code) {
    EXPECT_EQ(RegionSets[code].Code, 0) << code;
    EXPECT_TRUE(RegionSets[code].Countries.none()) << code;
  }
  const RegionSet& europe = RegionSets[154];
  EXPECT_EQ(europe.Countries.count(), 4u);
  for (int c : {1, 2, 3, 4}) EXPECT_TRUE(europe.Countries.test(c));
  EXPECT_EQ(RegionSets[155].Countries.count(), 13u);
  EXPECT_TRUE(RegionSets[155].Countries.test(90));
  EXPECT_TRUE(RegionSets[161].Countries.test(117));
  EXPECT_FALSE(RegionSets[161].Countries.test(40));
  EXPECT_EQ(RegionSets[163].Countries.count(), 8u);
}

TEST_F(WorldTablesTest, BankNames) {
  struct Case {
    int country;
    const char* name;
  };
  const Case cases[] = {
      {1, "Norges Bank"},
      {2, "Sveriges Riksbank"},
      {3, "Central Bank of Berlin"},
      {4, "Danmarks Nationalbank"},
      {9, "Bank of England"},
      {13, "Banca d Italia"},
      {19, "Oesterreichische Nationalbank"},
      {20, "Schweizerische Nationalbank"},
      {14, "Central Bank of Caracas"},
      {21, "Central Bank of Teheran"},
      {35, "Central Bank of Johannesburg"},
      {0, "Central Bank of "},
      {41, "Central Bank of "},
      {150, "Central Bank of "},
      {151, "Central Bank of "},
      {255, "Central Bank of "},
  };
  for (const Case& c : cases) EXPECT_EQ(GetBankName(static_cast<std::uint8_t>(c.country)).str(), c.name) << c.country;
}

}  // namespace
}  // namespace vantor
