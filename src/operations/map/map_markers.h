#pragma once
// Where the markers of a country stand on the map: the player's people as
// small squares (world view) or portraits (continent view) in up to two
// rows, and the company objects of its base slots as icons.

#include <cstdint>
#include <vector>

namespace vantor {

// Covers x left..right-1 and y top..bottom-1.
struct MapRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const MapRect&, const MapRect&) = default;
};

// Mode 1 the world view's markers, 0 the continent view's.
inline constexpr std::uint8_t kWorldMarkers = 1;
inline constexpr std::uint8_t kContinentMarkers = 0;

// The MoPR slots of the player's people standing in the country, in slot
// order, at most the six there is room for.
std::vector<std::uint16_t> CountryUnitSlots(std::uint8_t country);

// The cells of n units around the top middle (x, y): 6 x 6 squares three a
// row in the world view, 15 x 15 portraits six a row in a continent view.
std::vector<MapRect> UnitCells(std::uint8_t mode, int count, int x, int y);

// The MoPR slots held in the country's base slots, in slot order 1..3.
std::vector<std::uint16_t> CountryBaseSlots(std::uint8_t country);

// The places of k base icons centred on x: in the world view 12 x 12 icons
// touching at y - 5, in a continent view 27 x 27 portraits 2 apart at y.
std::vector<MapRect> BaseCells(std::uint8_t mode, int count, int x, int y);

// The small base icon of a company object: three brand objects (kind 6),
// three stores (kind 8), three factories (kind 7); -1 for anything else.
int BaseIconIndex(std::uint8_t kind, std::uint8_t subKind);

}  // namespace vantor
