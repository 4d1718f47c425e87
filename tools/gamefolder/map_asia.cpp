// Asia: the view of continent 5, from India to Japan and down to Australia,
// with the islands of the south seas; Mongolia and Siberia along the top,
// Lake Baikal among them.

#include "gamefolder/map_shapes.h"

namespace vantor::gamefolder {
namespace {

constexpr auto kLand = ShapeKind::Land;
constexpr auto kForeign = ShapeKind::Foreign;
constexpr auto kSea = ShapeKind::Sea;

// India, China, Indochina and the Malay peninsula.
constexpr Point kMainland[] = {
    {20, 100},  {60, 90},   {120, 72},  {180, 64},  {240, 66},  {280, 70},  {330, 72},  {380, 66},  {420, 58},
    {460, 50},  {490, 44},  {520, 40},  {540, 44},  {530, 60},  {500, 60},  {480, 72},  {470, 90},  {450, 96},
    {440, 88},  {430, 100}, {450, 116}, {466, 122}, {452, 132}, {444, 150}, {436, 162}, {424, 178}, {414, 196},
    {400, 214}, {384, 226}, {370, 232}, {356, 236}, {352, 250}, {344, 270}, {350, 290}, {340, 310}, {322, 318},
    {310, 306}, {296, 290}, {284, 296}, {290, 320}, {306, 350}, {330, 380}, {352, 400}, {372, 410}, {378, 422},
    {360, 426}, {340, 416}, {318, 398}, {296, 366}, {276, 330}, {262, 296}, {250, 280}, {244, 260}, {236, 240},
    {220, 220}, {210, 228}, {196, 214}, {180, 200}, {160, 196}, {150, 210}, {140, 232}, {126, 256}, {112, 276},
    {100, 294}, {92, 304},  {84, 300},  {74, 280},  {60, 256},  {40, 230},  {26, 210},  {20, 190},  {14, 170},
    {18, 140},
};
constexpr Point kKorea[] = {{490, 50}, {520, 60}, {530, 80}, {528, 100}, {516, 116}, {500, 112}, {494, 96}, {488, 70}};
constexpr Point kAustralia[] = {{400, 450}, {430, 436}, {460, 440}, {480, 452}, {500, 440}, {516, 426}, {524, 440},
                                {540, 470}, {566, 490}, {582, 510}, {578, 530}, {560, 542}, {530, 544}, {500, 538},
                                {470, 540}, {440, 544}, {410, 540}, {392, 520}, {386, 490}, {390, 466}};
// Reaching under China's northern border so that no water opens along it.
constexpr Point kNorth[] = {{60, -10}, {610, -10}, {610, 60}, {560, 52}, {540, 50}, {520, 50}, {490, 56}, {460, 62},
                            {420, 70}, {380, 80},  {330, 86}, {280, 84}, {240, 80}, {180, 80}, {120, 86}, {60, 100}};
constexpr Point kBaikal[] = {{272, -10}, {374, -10}, {372, 30}, {360, 46}, {300, 48}, {274, 32}};
constexpr Point kBorneo[] = {{396, 366}, {430, 356}, {456, 366}, {462, 392},
                             {448, 420}, {420, 432}, {400, 420}, {392, 392}};
constexpr Point kNewGuinea[] = {{470, 404}, {500, 396}, {522, 404}, {520, 418}, {498, 420}, {474, 416}};

constexpr Outline kOutlines[] = {
    {kLand, kMainland, 0, 8}, {kLand, kKorea, 0, 4},     {kLand, kAustralia, 0, 8},    {kForeign, kNorth, 0, 6},
    {kSea, kBaikal, 0, 4},    {kForeign, kBorneo, 0, 5}, {kForeign, kNewGuinea, 0, 4},
};

constexpr Blob kBlobs[] = {
    {kLand, {86, 326}, {88, 334}, 8, 2},       // Sri Lanka
    {kLand, {225, 320}, {305, 410}, 8, 2.5},   // Sumatra
    {kLand, {270, 444}, {360, 458}, 6, 2},     // Java
    {kLand, {452, 182}, {452, 188}, 7, 1.5},   // Taiwan
    {kLand, {570, 72}, {562, 96}, 7, 2},       // Japan
    {kLand, {556, 96}, {566, 130}, 8, 2},      //
    {kLand, {566, 130}, {556, 170}, 8, 2},     //
    {kLand, {556, 170}, {536, 190}, 6, 2},     //
    {kForeign, {470, 230}, {478, 280}, 6, 2},  // the Philippines
    {kForeign, {480, 292}, {470, 320}, 5, 2},  //
};

// China holds Tibet and Manchuria.
constexpr CountryHint kHints[] = {
    {29, {180, 100}, 1},
    {29, {250, 90}, 1},
    {29, {470, 62}, 1},
};

}  // namespace

ViewShapes AsiaShapes() { return {kOutlines, kBlobs, kHints, 22, 1005}; }

}  // namespace vantor::gamefolder
