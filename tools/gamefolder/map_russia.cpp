// Russia: the view of continent 7, from the Ukraine to Kamchatka, the Arctic
// along the top and the Black Sea and the Sea of Japan below; Europe, the
// steppes and Japan round the edges.

#include "gamefolder/map_shapes.h"

namespace vantor::gamefolder {
namespace {

constexpr auto kLand = ShapeKind::Land;
constexpr auto kForeign = ShapeKind::Foreign;
constexpr auto kSea = ShapeKind::Sea;

constexpr Point kRussia[] = {
    {80, 104},  {100, 92},  {160, 80},  {200, 70},  {260, 50},  {270, 70},  {300, 60},  {340, 40},  {380, 30},
    {420, 36},  {460, 44},  {490, 48},  {512, 56},  {510, 80},  {506, 104}, {514, 140}, {550, 160}, {566, 200},
    {556, 240}, {540, 270}, {530, 250}, {524, 226}, {500, 236}, {470, 250}, {450, 280}, {452, 320}, {470, 350},
    {480, 390}, {470, 420}, {450, 440}, {420, 450}, {380, 440}, {340, 450}, {300, 440}, {260, 446}, {220, 440},
    {190, 430}, {170, 440}, {150, 450}, {140, 470}, {120, 450}, {90, 430},  {70, 400},  {60, 360},  {64, 320},
    {60, 280},  {56, 240},  {60, 200},  {64, 160},  {66, 120},
};
// Europe and the steppes reach under the borders so that no water opens along them.
constexpr Point kEurope[] = {{-10, 96}, {20, 92},  {48, 104}, {80, 112}, {76, 160},  {72, 240},
                             {76, 280}, {80, 320}, {76, 360}, {86, 400}, {106, 426}, {112, 460},
                             {90, 470}, {64, 462}, {40, 474}, {10, 468}, {-10, 470}};
constexpr Point kSteppes[] = {{176, 420}, {436, 430}, {440, 470}, {430, 490}, {436, 512}, {424, 530},
                              {420, 560}, {150, 560}, {156, 520}, {166, 500}, {160, 480}, {150, 446}};

constexpr Outline kOutlines[] = {
    {kLand, kRussia, 0, 10},
    {kForeign, kEurope, 0, 6},
    {kForeign, kSteppes, 0, 6},
};

constexpr Blob kBlobs[] = {
    {kSea, {116, 60}, {140, 140}, 10, 3},      // the White Sea
    {kForeign, {530, 396}, {556, 420}, 9, 2},  // Japan
};

}  // namespace

ViewShapes RussiaShapes() { return {kOutlines, kBlobs, {}, 22, 1007}; }

}  // namespace vantor::gamefolder
