/*
 * Counts the jets flying with the player from the owned items, turns those counts into a sprite
 * path, and separately lays out the sprite's steps, which depend on mode and phase alone.
 */
#include "operations/travel/flight.h"

#include <algorithm>

#include "core/content/game_files.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

constexpr std::uint8_t kJetKind = 3;
constexpr std::uint8_t kPassengerJet = 2;
constexpr std::uint8_t kCargoJet = 4;
constexpr int kMostPlanesShown = 5;

}  // namespace

EscortPlanes CountEscortPlanes() {
  EscortPlanes planes;
  for (int slot = 1; slot <= MoPRCapacity; ++slot) {
    const OwnedItem& item = MoPR[slot];
    if (item.CatalogueId == 0 || item.Location != 0 || item.Kind != kJetKind) continue;
    if (item.SubKind == kPassengerJet) {
      ++planes.jets;
    } else if (item.SubKind != kCargoJet) {
      ++planes.others;
    }
  }
  // The cap comes after the whole count, so 7 passenger jets and 2 others give 5 and 2.
  planes.jets = std::min(planes.jets, kMostPlanesShown);
  planes.others = std::min(planes.others, kMostPlanesShown);
  return planes;
}

std::string FlightSpriteFile(const EscortPlanes& planes) {
  return game_files::FlightSpritePath(planes.jets, planes.others);
}

FlightPlan PlanFlight(int mode, int phase) {
  FlightPlan plan;
  if (mode != 1 || phase != 4) return plan;
  plan.y = 20;
  plan.width = game_files::kFlightSpriteWidth;
  plan.height = game_files::kFlightSpriteHeight;
  plan.stepWaitMs = 40;
  // Both ends count: 31 positions from x = 20 to 320, the first drawing and 30 moves of 10.
  for (int k = 0; k <= 30; ++k) plan.xs.push_back(20 + 10 * k);
  return plan;
}

}  // namespace vantor
