#include "operations/map/map_markers.h"

#include "core/state/game_state.h"

namespace vantor {
namespace {

struct UnitGrid {
  int cell;
  int gap;
  int perRow;
};

constexpr UnitGrid GridOf(std::uint8_t mode) { return mode == kWorldMarkers ? UnitGrid{6, 2, 3} : UnitGrid{15, 2, 6}; }

constexpr int kSmallBaseIcon = 12;
constexpr int kBasePortrait = 27;
constexpr int kBaseGap = 2;

// "div" truncates toward zero, as C++ division does.
int RowLeft(int x, int cell, int gap, int n) { return x - ((cell + gap) * n - gap) / 2; }

}  // namespace

std::vector<std::uint16_t> CountryUnitSlots(std::uint8_t country) {
  std::vector<std::uint16_t> held;
  for (int s = 1; s <= MoPRCapacity && held.size() < StaffPerCountry; ++s) {
    const OwnedItem& item = MoPR[s];
    if (item.CatalogueId != 0 && item.Location == country && !IsObjectKind(item.Kind)) {
      held.push_back(static_cast<std::uint16_t>(s));
    }
  }
  return held;
}

std::vector<MapRect> UnitCells(std::uint8_t mode, int count, int x, int y) {
  std::vector<MapRect> cells;
  if (count <= 0) return cells;
  const UnitGrid grid = GridOf(mode);
  const int gap = count == 1 ? 0 : grid.gap;
  const int step = grid.cell + gap;
  const int firstRow = count <= grid.perRow ? count : grid.perRow;
  const int left1 = RowLeft(x, grid.cell, gap, firstRow);
  const int left2 = RowLeft(x, grid.cell, gap, count - firstRow);
  for (int j = 1; j <= count; ++j) {
    const bool first = j <= grid.perRow;
    const int column = first ? j : j - grid.perRow;
    const int left = (first ? left1 : left2) + step * (column - 1);
    const int top = first ? y : y + grid.cell + gap;
    cells.push_back({left, top, left + grid.cell, top + grid.cell});
  }
  return cells;
}

std::vector<std::uint16_t> CountryBaseSlots(std::uint8_t country) {
  std::vector<std::uint16_t> held;
  for (int b = 1; b <= BaseSlotsPerCountry; ++b) {
    if (const std::uint8_t s = zm[country].BaseSlots[b]; s != 0) held.push_back(s);
  }
  return held;
}

std::vector<MapRect> BaseCells(std::uint8_t mode, int count, int x, int y) {
  std::vector<MapRect> cells;
  const int w = mode == kWorldMarkers ? kSmallBaseIcon : kBasePortrait;
  const int x0 = x - ((w + kBaseGap) * count - kBaseGap) / 2;
  for (int n = 1; n <= count; ++n) {
    if (mode == kWorldMarkers) {
      const int left = x0 + w * (n - 1);  // the icons touch; the centring counts the gap
      cells.push_back({left, y - 5, left + w, y - 5 + w});
    } else {
      const int left = x0 + (w + kBaseGap) * (n - 1);
      cells.push_back({left, y, left + w, y + w});
    }
  }
  return cells;
}

int BaseIconIndex(std::uint8_t kind, std::uint8_t subKind) {
  if (subKind < 1 || subKind > 3) return -1;
  switch (kind) {
    case 6:
      return subKind - 1;
    case 8:
      return subKind + 2;
    case 7:
      return subKind + 5;
    default:
      return -1;
  }
}

}  // namespace vantor
