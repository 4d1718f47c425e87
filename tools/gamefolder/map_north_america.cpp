// North America: the view of continent 2, from Alaska and Labrador down to
// Panama, with the islands of the Caribbean; Greenland and the north of
// South America at the edges.

#include "gamefolder/map_shapes.h"

namespace vantor::gamefolder {
namespace {

constexpr auto kLand = ShapeKind::Land;
constexpr auto kForeign = ShapeKind::Foreign;
constexpr auto kSea = ShapeKind::Sea;

constexpr Point kContinent[] = {
    {10, 60},   {20, 30},   {50, 14},   {100, 12},  {160, 14},  {220, 12},  {280, 10},  {300, 12},  {370, 12},
    {380, 10},  {440, 12},  {500, 16},  {540, 30},  {556, 60},  {548, 90},  {530, 110}, {510, 122}, {496, 134},
    {470, 140}, {440, 150}, {420, 158}, {400, 166}, {398, 180}, {404, 192}, {412, 214}, {404, 236}, {400, 256},
    {410, 270}, {426, 290}, {436, 316}, {440, 340}, {434, 358}, {424, 350}, {414, 326}, {404, 300}, {396, 286},
    {380, 282}, {360, 284}, {340, 290}, {330, 300}, {310, 296}, {290, 300}, {270, 310}, {256, 330}, {254, 350},
    {258, 370}, {264, 386}, {276, 396}, {290, 390}, {300, 376}, {316, 378}, {320, 396}, {312, 410}, {300, 414},
    {310, 420}, {330, 428}, {346, 436}, {360, 440}, {376, 446}, {392, 456}, {398, 466}, {380, 470}, {362, 466},
    {346, 462}, {332, 456}, {318, 448}, {300, 440}, {282, 430}, {266, 420}, {246, 412}, {226, 404}, {206, 392},
    {186, 380}, {170, 368}, {150, 350}, {130, 330}, {120, 320}, {108, 300}, {96, 270},  {84, 240},  {70, 200},
    {62, 172},  {54, 140},  {44, 110},  {36, 90},   {26, 76},   {14, 72},
};
constexpr Point kHudsonBay[] = {{292, -10}, {372, -10}, {380, 30}, {372, 66}, {340, 78}, {310, 70}, {296, 40}};
constexpr Point kGreenland[] = {{570, -10}, {610, -10}, {610, 80}, {592, 86}, {578, 60}, {572, 30}};
constexpr Point kSouthAmerica[] = {{384, 462}, {420, 460}, {470, 466}, {500, 476}, {510, 500},
                                   {512, 560}, {380, 560}, {376, 520}, {370, 490}, {376, 474}};

constexpr Outline kOutlines[] = {
    {kLand, kContinent, 0, 10},
    {kSea, kHudsonBay, 0, 8},
    {kForeign, kGreenland, 0, 8},
    {kForeign, kSouthAmerica, 0, 6},
};

constexpr Blob kBlobs[] = {
    {kSea, {122, 250}, {160, 350}, 6, 3},     // the Gulf of California
    {kLand, {404, 424}, {478, 438}, 6, 2},    // Cuba
    {kLand, {494, 428}, {530, 434}, 6, 2},    // Hispaniola
    {kLand, {462, 398}, {462, 398}, 5, 1.5},  // the Bahamas
    {kLand, {462, 337}, {462, 337}, 5, 1.5},  //
};

// Canada holds the north from Alaska to Labrador, the United States the
// south coast of the Gulf.
constexpr CountryHint kHints[] = {
    {8, {120, 50}, 1}, {8, {250, 45}, 1}, {8, {510, 80}, 1}, {10, {320, 270}, 1}, {9, {160, 250}, 1},
};

}  // namespace

ViewShapes NorthAmericaShapes() { return {kOutlines, kBlobs, kHints, 22, 1002}; }

}  // namespace vantor::gamefolder
