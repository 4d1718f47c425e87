// The Middle East: the view of continent 4, from Anatolia to the Indus, with
// the Black Sea, the Caspian and the Gulf; the Caucasus, Central Asia, India
// and Africa round the edges.

#include "gamefolder/map_shapes.h"

namespace vantor::gamefolder {
namespace {

constexpr auto kLand = ShapeKind::Land;
constexpr auto kForeign = ShapeKind::Foreign;

constexpr Point kAnatolia[] = {{10, 110},  {40, 100},  {80, 100},  {120, 98},  {160, 104}, {190, 110},
                               {215, 120}, {236, 140}, {236, 180}, {190, 196}, {150, 196}, {120, 206},
                               {90, 208},  {60, 200},  {30, 206},  {10, 196}};
// The Levant, Iraq, Arabia, Iran and Pakistan, round the Gulf.
constexpr Point kMainland[] = {
    {230, 140}, {256, 110}, {262, 120}, {270, 150}, {290, 165}, {320, 162}, {350, 150}, {364, 124}, {372, 104},
    {400, 140}, {440, 130}, {470, 120}, {500, 110}, {530, 130}, {524, 150}, {520, 200}, {524, 260}, {505, 300},
    {490, 330}, {460, 340}, {430, 345}, {400, 350}, {370, 360}, {345, 372}, {330, 390}, {310, 370}, {290, 340},
    {260, 310}, {230, 290}, {205, 280}, {190, 285}, {185, 300}, {200, 330}, {215, 360}, {230, 380}, {240, 372},
    {246, 392}, {258, 420}, {280, 432}, {300, 430}, {318, 420}, {326, 412}, {330, 430}, {345, 450}, {360, 470},
    {372, 480}, {360, 500}, {340, 515}, {300, 528}, {250, 534}, {200, 536}, {160, 530}, {130, 524}, {120, 500},
    {100, 460}, {84, 420},  {70, 380},  {56, 340},  {44, 300},  {36, 270},  {30, 250},  {20, 230},  {22, 215},
    {30, 204},  {90, 200},  {150, 190}, {200, 180},
};
constexpr Point kCaucasus[] = {{140, -10}, {250, -10}, {256, 10},  {250, 30},  {258, 50}, {262, 70},
                               {256, 90},  {262, 112}, {230, 120}, {200, 104}, {180, 90}, {160, 76},
                               {150, 60},  {146, 40},  {136, 20},  {138, 0}};
constexpr Point kCentralAsia[] = {{378, -10}, {610, -10}, {610, 150}, {530, 145}, {500, 125}, {470, 135}, {440, 145},
                                  {400, 155}, {372, 120}, {388, 88},  {378, 70},  {384, 50},  {376, 30},  {384, 10}};
constexpr Point kIndia[] = {{536, 130}, {610, 130}, {610, 470}, {590, 470}, {576, 446}, {560, 420}, {552, 390},
                            {540, 360}, {526, 344}, {520, 330}, {510, 300}, {508, 260}, {504, 200}};
constexpr Point kAfrica[] = {{-10, 230}, {18, 236}, {22, 256}, {24, 280}, {30, 304}, {34, 330}, {42, 356},
                             {46, 380},  {54, 400}, {52, 420}, {40, 450}, {20, 458}, {-10, 470}};

constexpr Outline kOutlines[] = {
    {kLand, kAnatolia, 0, 8},       {kLand, kMainland, 0, 8}, {kForeign, kCaucasus, 0, 6},
    {kForeign, kCentralAsia, 0, 6}, {kForeign, kIndia, 0, 6}, {kForeign, kAfrica, 0, 6},
};

// Kuwait and Iraq go with Saudi Arabia, and so does Yemen.
constexpr CountryHint kHints[] = {
    {20, {170, 250}, 1},
    {20, {190, 470}, 1},
};

}  // namespace

ViewShapes MiddleEastShapes() { return {kOutlines, {}, kHints, 22, 1004}; }

}  // namespace vantor::gamefolder
