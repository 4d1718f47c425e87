#pragma once
// Building the catalogue of every person, jet and company object, computing
// its strengths and prices, and placing its persons in the world.

#include <cstdint>

namespace vantor {

// Rewrites RO rows 1..1000 and the rows-in-use count, PlayerCharacterCount,
// FirstHireableRow and the kind table's LastObjectRow values.
void BuildCatalogue();

// Computes the strengths, prices and seats of the rows in use. It adds the
// kind table's strengths to the persons', so it works on a fresh build only:
// called again before the next build it changes nothing.
void DeriveCatalogueValues();

// Gives every free individual person, and every jet, a country of its place code.
void PlacePersons();

// The wait between two placements, so that the next clock-seeded draw differs.
// FF_WAIT_MS by default; tests and the bench put in their own, nullptr restores it.
using PlacementWait = void (*)(std::int32_t ms);
void SetPlacementWait(PlacementWait wait);

}  // namespace vantor
