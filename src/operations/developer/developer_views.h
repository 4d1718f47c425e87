#pragma once
// What the developers' inspection screens show, from the game state: the
// catalogue browser's cells, the world statistics with the boxes of the
// player's items, the row lists and the price list of the kind table, and
// the map's developer marks. The screens only lay these out.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// --- the catalogue browser F_ALL -------------------------------------------

inline constexpr int kBrowserColumns = 5;
inline constexpr int kBrowserRowsPerColumn = 24;
inline constexpr int kBrowserRowHeight = 22;
inline constexpr std::array<int, kBrowserColumns> kBrowserColumnX = {2, 160, 320, 480, 640};

// One catalogue row in the browser, at (x, y); the texts go where their names say.
struct BrowserCell {
  std::uint16_t row = 0;
  int x = 0;
  int y = 0;
  std::string index;      // (x + 26, y)
  std::string nameLine;   // (x + 43, y), on yellow
  std::string price;      // (x + 128, y)
  std::string level;      // (x + 90, y + 11)
  std::string location;   // (x + 43, y + 11)
  std::string withdrawn;  // (x + 73, y + 11), for a withdrawn row only
};

// The rows of that kind (and of that sub-kind unless it is 0), in catalogue
// order, as many as the five columns hold.
std::vector<BrowserCell> CatalogueBrowserCells(std::uint8_t kind, std::uint8_t subKind);

// --- the world statistics F_HQ ---------------------------------------------

inline constexpr int kHqBoxCount = 11;
inline constexpr int kHqBoxColumns = 6;
inline constexpr int kHqBoxRows = 4;
inline constexpr int kHqCellsPerBox = kHqBoxColumns * kHqBoxRows;
inline constexpr int kHqCellSize = 30;

struct HqBox {
  std::string_view name;
  int left = 0;
  int top = 0;
};

// clang-format off
inline constexpr std::array<HqBox, kHqBoxCount> kHqBoxes = {{
    {"Tanks", 15, 50},    {"Armor Vehicles", 210, 50}, {"Infantry", 405, 50},       {"Artillery", 600, 50},
    {"Helicopters", 15, 220}, {"Fighters", 210, 220},  {"Attack/Bombers", 405, 220}, {"Cargo", 600, 220},
    {"Urban", 15, 390},   {"Lawyers", 210, 390},       {"Convert", 405, 390},
}};
// clang-format on

// The box 1..11 an item of that kind and sub-kind is sorted into.
int HqBoxOf(std::uint8_t kind, std::uint8_t subKind);

// The player's items (MoPR slots 1..239 with an id) by box and cell; each
// box holds 24 cells and an item beyond them is left out. 0 = an empty cell.
struct HqBoxFill {
  std::array<std::array<std::uint16_t, kHqCellsPerBox>, kHqBoxCount> cells{};
  std::array<int, kHqBoxCount> count{};
};
HqBoxFill SortItemsIntoHqBoxes();

// A press at (x, y): the box 1..11 and the cell 1..24 under it, 0 and 0 outside every box.
struct HqHit {
  int box = 0;
  int cell = 0;
};
HqHit HitHqBox(int x, int y);
std::string HqHitMessage(const HqHit& hit);

// A country record of the list, at (x, y); the texts go to the fixed offsets.
struct WorldStatsRow {
  std::uint8_t country = 0;
  int x = 0;
  int y = 0;
  bool empty = true;  // a record above CountryCount
  std::uint8_t flagIndex = 0;
  std::string name;            // (x + 32, y)
  std::string byteAfterSlots;  // (x + 118, y)
  std::string brandPoints;     // (x + 126, y)
};
inline constexpr int kWorldStatsRecords = 117;
std::vector<WorldStatsRow> WorldStatsRows();

// --- the row lists F2_SERVIS and the price list F_SPY ----------------------

struct RowLists {
  std::vector<std::string> lb2;  // every catalogue row
  std::vector<std::string> lb3;  // the free units placed in a country, then "RZ LISTA"
  std::vector<std::string> LB5;  // the current market
};
RowLists BuildRowLists();

// One line of each of the nineteen (kind, sub-kind) pairs: the name, then the
// price of each level 0..3 and a fifth, which the kind table does not hold (0).
std::vector<std::string> BuildPriceList();

// --- the map while ReleaseFlag is 0 ----------------------------------------

// The number of every competitor group with a leader, at the world point of its country.
struct GroupNumberMark {
  int number = 0;
  int x = 0;
  int y = 0;
};
std::vector<GroupNumberMark> GroupNumberMarks();

// "X:" + x + " Y:" + y, as the map writes it under the pointer.
std::string MouseCoordinatesText(int x, int y);

}  // namespace vantor
