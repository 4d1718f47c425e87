#pragma once
// Travel between countries: the route form asks, the jet flies, and the
// arrival brings the new city's market, the mission check and its contests.

#include <cstdint>

namespace vantor {

// A click on a country of the map: the route form for that destination,
// then the flight when the player chose TRAVEL.
void AskTravel(std::uint8_t country);

}  // namespace vantor
