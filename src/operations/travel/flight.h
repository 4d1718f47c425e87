#pragma once
// The flight animation of the flight form F_LET: which sprite flies (the
// jets travelling with the player) and where it stands at each step.

#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

// F_LET's Tag: mode x 10 + phase. Travel flies mode 1 (to the right), phase 4 (30 steps).
inline constexpr int kTravelFlightTag = 14;

// The jets travelling with the player: q of kind 3 and sub-kind 2, r of
// kind 3 and any sub-kind but 2 and 4, each at most 5.
struct EscortPlanes {
  int jets = 0;
  int others = 0;
};
EscortPlanes CountEscortPlanes();

// The sprite's game path for those planes.
std::string FlightSpriteFile(const EscortPlanes& planes);

struct FlightPlan {
  int y = 0;
  int width = 0;
  int height = 0;
  // Where the sprite stands: first drawn at xs[0], then moved to each next
  // one, waiting `stepWaitMs` after each move.
  std::vector<int> xs;
  int stepWaitMs = 0;
};
// The steps of an animation; none for a mode and phase that fly nothing.
FlightPlan PlanFlight(int mode, int phase);

}  // namespace vantor
