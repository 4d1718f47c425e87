/*
 * Holds the map of the game world: forty countries with their economy, neighbours, map points and
 * flag, and thirteen region sets that group countries by number. Countries are sorted by number
 * and run continent by continent, so number n sits at index n - 1. Neighbours and region sets
 * refer to countries by that number, which means that renumbering a country has to be carried
 * through both tables. Both are constant and are handed out as spans that stay valid for the whole
 * run.
 */
#include "core/content/world_data.h"

namespace vantor::content {
namespace {

// no., name, capital, continent, economy, neighbours, continent point,
// second continent point, world point, flag
constexpr CountryRow kCountries[] = {
    {1, "Spain", "Madrid", 1, 4, {2, 6}, {111, 471}, {0, 0}, {262, 223}, 8},
    {2, "France", "Paris", 1, 5, {1, 3, 6, 6}, {188, 334}, {0, 0}, {282, 198}, 10},
    {3, "Germany", "Berlin", 1, 5, {2, 4, 5, 7, 6}, {310, 263}, {0, 0}, {308, 176}, 47},
    {4, "Italy", "Rome", 1, 4, {2, 3, 7}, {331, 429}, {376, 444}, {326, 219}, 52},
    {5, "Scandinavia", "Stockholm", 1, 5, {3, 7}, {343, 109}, {0, 0}, {312, 130}, 24},
    {6, "Britain&Ireland", "London", 1, 5, {2, 3, 1}, {134, 239}, {0, 0}, {258, 162}, 11},
    {7, "Central Europe", "Prague", 1, 3, {3, 5, 4}, {475, 265}, {0, 0}, {343, 188}, 20},
    {8, "Canada", "Toronto", 2, 5, {9, 10}, {416, 34}, {0, 0}, {50, 168}, 7},
    {9, "US West Coast", "Los Angeles", 2, 5, {8, 10, 11}, {88, 172}, {0, 0}, {37, 234}, 29},
    {10, "US East Coast", "New York", 2, 5, {8, 9, 12}, {388, 172}, {0, 0}, {97, 234}, 29},
    {11, "Mexico", "Mexico City", 2, 3, {9, 12, 13}, {180, 355}, {0, 0}, {57, 281}, 42},
    {12, "Central America", "Panama City", 2, 2, {11, 13}, {357, 453}, {0, 0}, {100, 309}, 64},
    {13, "Caribiens", "Nassau", 2, 2, {8, 12, 11}, {462, 398}, {0, 0}, {127, 285}, 45},
    {14, "Venezuela", "Caracas", 3, 3, {15, 16}, {294, 38}, {0, 0}, {145, 323}, 34},
    {15, "Peru", "Lima", 3, 2, {14, 16, 17, 18}, {213, 185}, {0, 0}, {127, 368}, 75},
    {16, "Brazil", "Rio de Janeiro", 3, 4, {14, 15, 17}, {435, 213}, {0, 0}, {188, 371}, 6},
    {17, "Argentina", "Buenos Aires", 3, 4, {15, 16, 18}, {308, 410}, {0, 0}, {153, 438}, 2},
    {18, "New Zealend", "Auckland", 3, 4, {17, 15}, {50, 484}, {0, 0}, {24, 479}, 17},
    {19, "Middle tURKEY", "Istanbul", 4, 2, {20, 22}, {95, 155}, {0, 0}, {364, 231}, 51},
    {20, "Saudi Arabia", "Kuwait City", 4, 3, {19, 21, 22}, {145, 340}, {0, 0}, {380, 266}, 23},
    {21, "Iran", "Teheran", 4, 2, {20, 22, 23}, {315, 245}, {0, 0}, {410, 252}, 81},
    {22, "Emirates", "Dubai", 4, 3, {21, 23, 20}, {270, 460}, {0, 0}, {406, 288}, 1},
    {23, "Pakistan", "Islamabad", 4, 1, {21, 22}, {488, 199}, {0, 0}, {449, 248}, 41},
    {24, "India", "New Delhi", 5, 2, {25, 26}, {58, 176}, {0, 0}, {470, 279}, 88},
    {25, "Thailand", "Bangkok", 5, 2, {24, 26, 29}, {261, 254}, {0, 0}, {522, 300}, 25},
    {26, "Singapore", "Singapore", 5, 3, {25, 27, 29}, {366, 415}, {332, 399}, {544, 335}, 96},
    {27, "Australia", "Sydney", 5, 4, {26, 25}, {545, 516}, {0, 0}, {577, 412}, 4},
    {28, "Japan", "Tokyo", 5, 5, {25, 29, 29}, {561, 120}, {561, 159}, {582, 249}, 53},
    {29, "China", "Beijing", 5, 3, {28, 30, 25}, {349, 120}, {0, 0}, {520, 235}, 44},
    {30, "South Korea", "Seoul", 5, 4, {28, 29, 25}, {507, 85}, {0, 0}, {567, 218}, 54},
    {31, "West Africa", "Casablanca", 6, 1, {32, 33}, {157, 153}, {0, 0}, {268, 287}, 103},
    {32, "Egypt", "Cairo", 6, 2, {31, 33, 34}, {380, 95}, {0, 0}, {337, 273}, 49},
    {33, "Congo", "Congo", 6, 1, {31, 32, 34, 35}, {340, 304}, {0, 0}, {330, 340}, 112},
    {34, "Kenya", "Kenya", 6, 1, {32, 33, 35}, {440, 284}, {0, 0}, {364, 330}, 39},
    {35, "South Africa", "Johannesburg", 6, 4, {33, 34}, {341, 445}, {0, 0}, {331, 390}, 116},
    {36, "Kiev", "Kiev", 7, 3, {37, 38, 39}, {165, 385}, {0, 0}, {418, 190}, 22},
    {37, "Moscow", "Moscow", 7, 4, {36, 38}, {120, 240}, {0, 0}, {390, 135}, 22},
    {38, "Ural", "Ural", 7, 3, {36, 37, 39}, {318, 208}, {0, 0}, {478, 106}, 22},
    {39, "Siberia", "Siberia", 7, 2, {36, 38, 40}, {415, 340}, {0, 0}, {545, 160}, 22},
    {40, "Kamchatka", "Kamchatka", 7, 2, {38, 39}, {512, 200}, {0, 0}, {560, 88}, 22},
};

// Region sets count in a larger numbering of countries: numbers above 40 name no country.
constexpr std::uint8_t k151[] = {16, 17, 21, 22, 23, 24, 25, 27, 28};
// A set may cross continents: 4..7 lie in continent 1, 8..13 in continent 2 and 14 in continent 3.
// Sets may also overlap, as 4 is in 154 too.
constexpr std::uint8_t k152[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr std::uint8_t k153[] = {6, 9, 11, 13};
constexpr std::uint8_t k154[] = {1, 2, 3, 4};
// The lowest number here is 68, so this set names no country at all. The same holds for 158 to
// 162; whoever picks a country from a set has to expect an empty choice.
constexpr std::uint8_t k155[] = {68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 89, 90};
// A mixed set: 30..38 and 40 name countries, while 41, 42 and 43 do not. That leaves ten of the
// thirteen entries, and 39 is not among them.
constexpr std::uint8_t k156[] = {30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 41, 42, 43};
constexpr std::uint8_t k157[] = {29, 39, 48, 54, 55, 56, 91};
constexpr std::uint8_t k158[] = {78, 79, 82, 85, 86};
constexpr std::uint8_t k159[] = {44, 49, 50, 52, 53, 54, 55};
constexpr std::uint8_t k160[] = {58, 64, 68, 69, 70, 71, 72, 73};
constexpr std::uint8_t k161[] = {105, 106, 109, 110, 113, 117};
constexpr std::uint8_t k162[] = {80, 81, 84, 87, 101, 102, 103, 112, 115};
// Only 38 names a country here, so a pick limited to real countries has a single outcome.
constexpr std::uint8_t k163[] = {38, 57, 58, 61, 66, 83, 87, 95};

// Set numbers run from 151 without a gap, so set n is at index n - 151. The arrays differ in
// length, from 4 to 13 entries, and each number must stay paired with the array of the same
// number.
constexpr RegionSetRow kRegionSets[] = {
    {151, k151}, {152, k152}, {153, k153}, {154, k154}, {155, k155}, {156, k156}, {157, k157},
    {158, k158}, {159, k159}, {160, k160}, {161, k161}, {162, k162}, {163, k163},
};

}  // namespace

// Neighbour lists stay within the country's own continent. A list can name a country twice, as row
// 2 does with 6, and a link can run one way: 13 lists 8, but 8 lists only 9 and 10. Flags are
// shared too, as 36..40 all use 22, so a flag does not identify a country.
std::span<const CountryRow> CountryRows() { return kCountries; }
// The numbers are passed on as they stand, including those above 40, so the reader has to check
// them before using one as a country index.
std::span<const RegionSetRow> RegionSetRows() { return kRegionSets; }

}  // namespace vantor::content
