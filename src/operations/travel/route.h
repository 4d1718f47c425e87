#pragma once
// What a route costs: the distance between two countries of the world map,
// the flight time it takes the escort, and the line the route form shows.

#include <cstdint>
#include <string>

#include "core/state/records.h"

namespace vantor {

// Singapore is measured against Europe from a point west of its own.
inline constexpr std::uint8_t kSingapore = 26;
inline constexpr int kSingaporeForEuropeX = 408;
inline constexpr int kSingaporeForEuropeY = 151;
inline constexpr std::uint16_t kEuropeUnitsPerPixel = 25;
inline constexpr std::uint16_t kWorldUnitsPerPixel = 29;

// A country of the world in play: 1..CountryCount.
bool IsDestination(std::uint8_t country);

// The straight distance of the two world points in map pixels, rounded,
// times 25 within Europe and 29 otherwise. Both must be destinations.
std::uint16_t CountryDistance(std::uint8_t from, std::uint8_t to);

// From CurrentCountry to the destination at EscortSpeed.
FlightTimeRecord RouteFlightTime(std::uint8_t destination);

// "FLIGHT TIME:  " and the days, hours and minutes that are 1..99, at most
// 54 characters.
std::string FlightTimeText(const FlightTimeRecord& flight);

// What the route form shows for the destination in its Tag.
struct RouteContent {
  bool destination = false;  // a country in play: its box, people, objects and time are drawn
  bool canTravel = false;    // TRAVEL: a destination other than the current city
  FlightTimeRecord flight;
  std::string flightLine;
};
RouteContent PlanRoute(int destination);

}  // namespace vantor
