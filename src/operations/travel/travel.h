#pragma once
// Travel between countries: the route form asks, the jet flies, and the
// arrival brings the new city's market, the mission check and its contests.

#include <cstdint>

namespace vantor {

// The route form's "straight to the market" box, checked until the player
// clears it; it keeps its mark from one journey to the next.
extern bool GoToMarketOnArrival;

// A click on a country of the map: the route form for that destination,
// then the flight when the player chose TRAVEL.
void AskTravel(std::uint8_t country);

// The journey to a country in play, at the flight time the route form
// showed (GameStatus.FlightTime), and everything that meets the player on
// arrival.
void TravelToCountry(std::uint8_t country);

}  // namespace vantor
