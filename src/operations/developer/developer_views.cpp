#include "operations/developer/developer_views.h"

#include <algorithm>
#include <utility>

#include "core/content/world_tables.h"
#include "core/rules/money.h"
#include "core/rules/text_helpers.h"
#include "core/state/catalogue_rows.h"
#include "core/state/data_limits.h"
#include "core/state/game_state.h"

namespace vantor {
namespace {

std::string Money(std::int32_t value) { return std::string(FF_FORMAT_MONEY(value).view()); }

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text += FF_SPACES(static_cast<std::int8_t>(width - text.size()));
  return text;
}

int CountriesInUse() { return std::min<int>(GameStatus.CountryCount, CountryTable::kLast); }

template <typename Visit>
void ForEachCatalogueRow(Visit visit) {
  const int rows = CatalogueRowsInUse();
  for (int r = 1; r <= rows; ++r) {
    if (RO[r].id != 0) visit(static_cast<std::uint16_t>(r), RO[r]);
  }
}

// The kind table's pairs the price list shows, (2, 1) twice as it was laid down.
// clang-format off
constexpr std::pair<std::uint8_t, std::uint8_t> kPricedPairs[] = {
    {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8},
    {2, 1}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 1},
    {3, 2}, {3, 4}, {3, 5}, {3, 6}, {3, 7},
};
// clang-format on

}  // namespace

std::vector<BrowserCell> CatalogueBrowserCells(std::uint8_t kind, std::uint8_t subKind) {
  std::vector<BrowserCell> cells;
  const int most = kBrowserColumns * kBrowserRowsPerColumn;
  ForEachCatalogueRow([&](std::uint16_t r, const CatalogueEntry& row) {
    if (row.CatalogueKind != kind || (subKind != 0 && row.SubKind != subKind)) return;
    const int n = static_cast<int>(cells.size());
    if (n >= most) return;
    BrowserCell cell;
    cell.row = r;
    cell.x = kBrowserColumnX[static_cast<std::size_t>(n / kBrowserRowsPerColumn)];
    cell.y = (n % kBrowserRowsPerColumn) * kBrowserRowHeight;
    cell.index = std::to_string(r);
    cell.nameLine =
        std::string(row.Name.view()) + " T" + std::to_string(row.CatalogueKind) + "PT" + std::to_string(row.SubKind);
    cell.price = Money(row.CENA).substr(0, 4);
    cell.level = std::to_string(row.ZV) + "*";
    cell.location = row.Location > GameStatus.CountryCount ? std::to_string(row.Location)
                                                           : std::string(CountryShownName(row.Location).substr(0, 6));
    if (row.CatalogueState == CatalogueState::kWithdrawn) {
      cell.withdrawn = "STT100,zem:" + std::to_string(row.Location);
    }
    cells.push_back(std::move(cell));
  });
  return cells;
}

int HqBoxOf(std::uint8_t kind, std::uint8_t subKind) {
  const int key = kind * 10 + subKind;
  if (key >= 21 && key <= 23) return 4;
  if (key == 24 || key == 25) return 2;
  if (key == 26) return 1;
  if (key == 34) return 5;
  if (key == 35) return 6;
  if (key == 36 || key == 37) return 7;
  if (key == 41 || key == 42) return 11;
  if (key == 43) return 10;
  if ((key >= 51 && key <= 54) || key == 57) return 9;
  if (key == 55 || key == 56) return 3;
  return 8;
}

HqBoxFill SortItemsIntoHqBoxes() {
  HqBoxFill fill;
  for (int s = 1; s <= MoPRCapacity; ++s) {
    const OwnedItem& item = MoPR[s];
    if (item.CatalogueId == 0) continue;
    const auto box = static_cast<std::size_t>(HqBoxOf(item.Kind, item.SubKind) - 1);
    int& count = fill.count[box];
    if (count >= kHqCellsPerBox) continue;  // a full box takes no more
    fill.cells[box][static_cast<std::size_t>(count)] = static_cast<std::uint16_t>(s);
    ++count;
  }
  return fill;
}

HqHit HitHqBox(int x, int y) {
  for (int b = 0; b < kHqBoxCount; ++b) {
    const HqBox& box = kHqBoxes[static_cast<std::size_t>(b)];
    const int dx = x - box.left;
    const int dy = y - box.top;
    if (dx < 0 || dy < 0 || dx >= kHqBoxColumns * kHqCellSize || dy >= kHqBoxRows * kHqCellSize) continue;
    return {b + 1, dx / kHqCellSize + 1 + kHqBoxColumns * (dy / kHqCellSize)};
  }
  return {};
}

std::string HqHitMessage(const HqHit& hit) {
  return "KUTIJA, POZICI : " + std::to_string(hit.box) + " " + std::to_string(hit.cell);
}

std::vector<WorldStatsRow> WorldStatsRows() {
  std::vector<WorldStatsRow> rows;
  constexpr int kPerColumn = 39;
  constexpr int kColumnX[] = {0, 250, 500};
  for (int r = 1; r <= kWorldStatsRecords; ++r) {
    WorldStatsRow row;
    row.country = static_cast<std::uint8_t>(r);
    row.x = kColumnX[(r - 1) / kPerColumn];
    row.y = 24 + 14 * ((r - 1) % kPerColumn);
    row.empty = r > CountriesInUse();
    if (!row.empty) {
      const Country& c = zm[r];
      row.flagIndex = c.FlagIndex;
      row.name = std::string(CountryShownName(row.country));
      // The record's byte after the base slots, read without its sign.
      row.byteAfterSlots = std::to_string(static_cast<std::uint8_t>(c.BaseBrandPoints));
      row.brandPoints = std::to_string(static_cast<int>(c.BaseBrandPoints));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

RowLists BuildRowLists() {
  RowLists lists;
  lists.lb2.push_back("RO LISTA");
  ForEachCatalogueRow([&](std::uint16_t, const CatalogueEntry& row) { lists.lb2.emplace_back(row.Name.view()); });
  ForEachCatalogueRow([&](std::uint16_t, const CatalogueEntry& row) {
    const std::uint8_t kind = row.CatalogueKind;
    if (kind == 1 || kind == 4 || kind == 5 || row.ZV != 0 || row.Location > GameStatus.CountryCount) return;
    lists.lb3.push_back("UNIT " + std::string(row.Name.view()) + " IDE U " +
                        std::string(CountryShownName(row.Location)));
  });
  lists.lb3.push_back("RZ LISTA");
  const int offers = std::min<int>(RZ[0].id, OfferTable::kLast);
  for (int r = 1; r <= offers; ++r) {
    const CatalogueEntry& offer = RZ[r];
    lists.LB5.push_back(std::string(offer.Name.view()) + " ZV:" + std::to_string(offer.ZV) +
                        " $: " + std::to_string(offer.CENA));
  }
  return lists;
}

std::vector<std::string> BuildPriceList() {
  std::vector<std::string> lines;
  for (const auto& [kind, subKind] : kPricedPairs) {
    const SubKindEntry& entry = KindTable[kind].SubKinds[subKind];
    std::string line = Padded(std::string(entry.Name.view().substr(0, 15)), 20);
    for (int level = 0; level <= 3; ++level) {
      line += std::to_string(level) + "*" + Padded(Money(entry.PriceByLevel[level]), 14);
    }
    line += "4*" + Money(0);  // the kind table keeps four prices: there is no fifth
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<GroupNumberMark> GroupNumberMarks() {
  std::vector<GroupNumberMark> marks;
  for (int g = 1; g <= GroupCount; ++g) {
    const CompetitorGroup& group = Groups[g];
    if (group.Leader == 0 || group.Location == 0 || !CountryTable::Holds(group.Location)) continue;
    const MapPoint at = zm[group.Location].WorldPoint;
    marks.push_back({g, at.x, at.y});
  }
  return marks;
}

std::string MouseCoordinatesText(int x, int y) { return "X:" + std::to_string(x) + " Y:" + std::to_string(y); }

}  // namespace vantor
