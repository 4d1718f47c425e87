/*
 * Turns a destination into what the route form shows. The pixel distance between two map points is
 * scaled to units, the clock rules make a flight time of it and the escort's speed, and that
 * becomes a line of text. PlanRoute checks the destination first, because CountryDistance indexes
 * the country table unchecked.
 */
#include "operations/travel/route.h"

#include <cmath>
#include <cstdint>

#include "core/rules/clock.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

constexpr std::uint8_t kEurope = 1;
constexpr std::size_t kFlightLineCapacity = 54;

std::string Part(std::uint8_t n, const char* one, const char* many) {
  if (n == 1) return one;
  if (n >= 2 && n <= 99) return std::to_string(n) + many;
  return {};
}

}  // namespace

bool IsDestination(std::uint8_t country) {
  // The kLast bound keeps the index inside the table even if CountryCount is larger.
  return country >= 1 && country <= GameStatus.CountryCount && country <= CountryTable::kLast;
}

std::uint16_t CountryDistance(std::uint8_t from, std::uint8_t to) {
  const Country& a = zm[from];
  const Country& b = zm[to];
  double ax = a.WorldPoint.x, ay = a.WorldPoint.y;
  double bx = b.WorldPoint.x, by = b.WorldPoint.y;
  if (from == kSingapore && b.Continent == kEurope) {
    ax = kSingaporeForEuropeX;
    ay = kSingaporeForEuropeY;
  }
  // The same shift at the other end keeps the distance equal in both directions.
  if (to == kSingapore && a.Continent == kEurope) {
    bx = kSingaporeForEuropeX;
    by = kSingaporeForEuropeY;
  }
  // The root of a whole number never ends in exactly one half.
  const auto pixels = static_cast<std::uint32_t>(std::lround(std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay))));
  const bool inEurope = a.Continent == kEurope && b.Continent == kEurope;
  // Points 30 and 40 pixels apart on the two axes are 50 pixels away: 1250 units within Europe,
  // 1450 otherwise.
  return static_cast<std::uint16_t>(pixels * (inEurope ? kEuropeUnitsPerPixel : kWorldUnitsPerPixel));
}

FlightTimeRecord RouteFlightTime(std::uint8_t destination) {
  return FF_TRAVEL_TIME(CountryDistance(GameStatus.CurrentCountry, destination), GameStatus.EscortCapacity.EscortSpeed);
}

std::string FlightTimeText(const FlightTimeRecord& flight) {
  std::string line =
      "FLIGHT TIME:  " + Part(flight.Days, "1 Day ", " Days ") + Part(flight.Hours, "1 Hour ", " Hours ");
  // A zero part drops out: 0 days, 5 hours and 30 minutes read "FLIGHT TIME:  5 Hours 30 Min."
  if (flight.Minutes >= 1 && flight.Minutes <= 99) line += std::to_string(flight.Minutes) + " Min.";
  if (line.size() > kFlightLineCapacity) line.resize(kFlightLineCapacity);
  return line;
}

RouteContent PlanRoute(int destination) {
  RouteContent route;
  // The range is checked before the narrowing cast, or 257 would pass as country 1.
  if (destination < 0 || destination > 255 || !IsDestination(static_cast<std::uint8_t>(destination))) return route;
  const auto d = static_cast<std::uint8_t>(destination);
  route.destination = true;
  route.canTravel = d != GameStatus.CurrentCountry;
  route.flight = RouteFlightTime(d);
  route.flightLine = FlightTimeText(route.flight);
  return route;
}

}  // namespace vantor
