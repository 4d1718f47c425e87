// What a route costs and shows: distances between the countries' world
// points, the flight-time line at its edges, the route form's content, and
// the sprite and steps of the flight animation.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/rules/clock.h"
#include "core/started_world.h"
#include "core/state/game_state.h"
#include "operations/travel/flight.h"
#include "operations/travel/route.h"

namespace vantor {
namespace {

constexpr std::uint8_t kSpain = 1;
constexpr std::uint8_t kFrance = 2;
constexpr std::uint8_t kMexico = 11;
constexpr std::uint8_t kJapan = 28;
constexpr std::uint8_t kMoscow = 37;  // continent 7, not Europe

using TravelRouteTest = testing::StartedWorld;

// Each expected value is a whole number of pixels times a factor, so a failure shows whether the
// points or the factor went wrong. The factor 25 needs both ends in Europe; one end outside is
// enough for 29.
TEST_F(TravelRouteTest, DistancesBetweenWorldPointsWithEuropesFactorAndSingaporesWesternPoint) {
  struct Case {
    std::uint8_t from;
    std::uint8_t to;
    std::uint16_t distance;
    const char* why;
  };
  const Case cases[] = {
      {kSpain, kFrance, 32 * 25, "within Europe: 25 a pixel"},
      {kFrance, kSpain, 32 * 25, "either way"},
      {kSpain, kMexico, 213 * 29, "out of Europe: 29 a pixel"},
      {kSingapore, kSpain, 163 * 29, "Singapore counts from (408, 151) against Europe"},
      {kSpain, kSingapore, 163 * 29, "... as destination too"},
      {kSingapore, kJapan, 94 * 29, "against Asia from its own point"},
      {kSingapore, kMoscow, 252 * 29, "Moscow is not in Europe"},
      {kJapan, kJapan, 0, "no way at all"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(CountryDistance(c.from, c.to), c.distance);
  }
}

// The points are set by hand to make the root come out even: 24 and 32 give 576 + 1024 = 1600,
// whose root is 40. Then 40 x 25 = 1000 and 40 x 29 = 1160.
TEST_F(TravelRouteTest, FortyPixelsAreAThousandInEuropeAndElsewhereElevenHundredSixty) {
  zm[kSpain].WorldPoint = {100, 100};
  zm[kFrance].WorldPoint = {124, 132};  // 24, 32: 40 pixels
  zm[kMexico].WorldPoint = {300, 300};
  zm[kJapan].WorldPoint = {340, 300};
  EXPECT_EQ(CountryDistance(kSpain, kFrance), 1000);
  EXPECT_EQ(CountryDistance(kMexico, kJapan), 1160);
  // Mexico moves onto the point France has, so the pixels from Spain stay at 40 and only the
  // continent can change the result.
  zm[kMexico].WorldPoint = {124, 132};
  EXPECT_EQ(CountryDistance(kSpain, kMexico), 1160) << "one end out of Europe";
}

// A part is left out when it is 0 or above 99, each on its own, and 1 takes the singular. The
// heading with its two spaces stays even if no part is left. Days and hours end in a space, which
// separates them from the next part and remains when none follows.
TEST(FlightTimeTextTest, DaysHoursAndMinutesOnlyFromOneToNinetyNine) {
  struct Case {
    FlightTimeRecord flight;
    std::string text;
  };
  const Case cases[] = {
      {{0, 0, 0}, "FLIGHT TIME:  "},
      {{0, 1, 0}, "FLIGHT TIME:  1 Hour "},
      {{0, 2, 0}, "FLIGHT TIME:  2 Hours "},
      {{1, 0, 0}, "FLIGHT TIME:  1 Day "},
      {{2, 23, 0}, "FLIGHT TIME:  2 Days 23 Hours "},
      {{0, 0, 1}, "FLIGHT TIME:  1 Min."},
      {{99, 99, 99}, "FLIGHT TIME:  99 Days 99 Hours 99 Min."},
      {{100, 100, 100}, "FLIGHT TIME:  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FlightTimeText(c.flight), c.text);
  }
}

// At speed 3000 a minute covers 50, so 1450 takes 29 minutes and 1500 takes 30. The route shows
// whole hours, rounded at the half: 29 minutes fall to none and 30 rise to one.
TEST_F(TravelRouteTest, TheRouteOfTwentyNineMinutesShowsNoTimeAndOfThirtyOneHour) {
  GameStatus.CountryCount = 40;
  GameStatus.CurrentCountry = kSpain;
  GameStatus.EscortCapacity.EscortSpeed = 3000;  // no jets
  zm[kSpain].WorldPoint = {100, 100};
  zm[kFrance].WorldPoint = {158, 100};  // 58 x 25 = 1450: 29 minutes
  zm[4].WorldPoint = {160, 100};        // 60 x 25 = 1500: 30 minutes
  // Country 4 has to count as European for the factor 25. With 29 its 60 pixels would make 1740,
  // nearly 35 minutes, which still shows an hour but no longer tests the edge.
  zm[4].Continent = 1;
  EXPECT_EQ(PlanRoute(kFrance).flightLine, "FLIGHT TIME:  ");
  EXPECT_EQ(PlanRoute(4).flightLine, "FLIGHT TIME:  1 Hour ");
  EXPECT_EQ(PlanRoute(4).flight.Hours, 1);
}

// Two questions are kept apart: whether the destination is a country in play, and whether one can
// go there. The current country passes the first and fails the second.
TEST_F(TravelRouteTest, TheRouteFormTravelsOnlyToAnotherCountryInPlay) {
  GameStatus.CurrentCountry = kMexico;
  GameStatus.EscortCapacity.EscortSpeed = 3000;
  struct Case {
    int destination;
    bool destinationShown;
    bool canTravel;
  };
  const int last = GameStatus.CountryCount;
  // The destination is an int here, while country ids are bytes. -3 and 300 do not fit a byte, so
  // the range has to be judged before any narrowing, or they would wrap to other numbers.
  const Case cases[] = {
      {kJapan, true, true},     {kMexico, true, false}, {1, true, true},     {last, true, true}, {0, false, false},
      {last + 1, false, false}, {117, false, false},    {118, false, false}, {-3, false, false}, {300, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("destination " + std::to_string(c.destination));
    const RouteContent route = PlanRoute(c.destination);
    EXPECT_EQ(route.destination, c.destinationShown);
    EXPECT_EQ(route.canTravel, c.canTravel);
    // An empty line means no destination at all. The current country, at distance 0, still gets
    // the bare heading.
    EXPECT_EQ(route.flightLine.empty(), !c.destinationShown);
  }
  EXPECT_EQ(PlanRoute(kJapan).flight.Hours, FF_TRAVEL_TIME(CountryDistance(kMexico, kJapan), 3000).Hours);
}

class FlightSpriteTest : public testing::StartedWorld {
 protected:
  // Location 0 stands for travelling with the escort, the default here; any other value leaves the
  // plane in that country.
  static void Plane(int slot, std::uint8_t subKind, std::uint8_t location = 0) {
    OwnedItem& item = MoPR[slot];
    item.CatalogueId = 500;
    item.Kind = 3;
    item.SubKind = subKind;
    item.Location = location;
  }
};

// The first digit counts sub-kind 2, the second sub-kinds 1 and 3 together. At the end there are 2
// + 7 = 9 of the first and 1 + 7 = 8 of the second, and both digits stop at 5, giving AV55.
TEST_F(FlightSpriteTest, TheSpriteNamesTheJetsAndOtherPlanesAlongEachUpToFive) {
  EXPECT_EQ(FlightSpriteFile(CountEscortPlanes()), "\\SLI\\SCR\\LET\\AV00.BMP") << "no jets";
  Plane(3, 2);
  Plane(9, 2);
  Plane(10, 4);     // a cargo jet does not show
  Plane(11, 2, 5);  // nor one left in a country
  EXPECT_EQ(FlightSpriteFile(CountEscortPlanes()), "\\SLI\\SCR\\LET\\AV20.BMP");
  Plane(12, 1);
  EXPECT_EQ(FlightSpriteFile(CountEscortPlanes()), "\\SLI\\SCR\\LET\\AV21.BMP");
  for (int slot = 20; slot < 27; ++slot) Plane(slot, 2);
  for (int slot = 30; slot < 37; ++slot) Plane(slot, 3);
  EXPECT_EQ(FlightSpriteFile(CountEscortPlanes()), "\\SLI\\SCR\\LET\\AV55.BMP");
}

// The tag packs the mode in its tens and the phase in its units. Thirty steps need 31 positions
// because the start counts: 20 + 30 x 10 = 320. Other pairs, such as 2 and 4 or 1 and 3, give a
// plan without positions.
TEST(FlightPlanTest, TravelFliesThirtyStepsOfTenPixelsToTheRight) {
  const FlightPlan plan = PlanFlight(kTravelFlightTag / 10, kTravelFlightTag % 10);
  EXPECT_EQ(plan.y, 20);
  EXPECT_EQ(plan.width, 110);
  EXPECT_EQ(plan.height, 140);
  EXPECT_EQ(plan.stepWaitMs, 40);
  ASSERT_EQ(plan.xs.size(), 31u);
  EXPECT_EQ(plan.xs.front(), 20);
  EXPECT_EQ(plan.xs[1], 30);
  EXPECT_EQ(plan.xs.back(), 320);
  EXPECT_TRUE(PlanFlight(2, 4).xs.empty());
  EXPECT_TRUE(PlanFlight(1, 3).xs.empty());
}

}  // namespace
}  // namespace vantor
