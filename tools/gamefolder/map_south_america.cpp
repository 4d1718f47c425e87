// South America: the view of continent 3, from the Caribbean coast to Cape
// Horn, with New Zealand across the Pacific in the corner; the end of
// Central America at the top.

#include "gamefolder/map_shapes.h"

namespace vantor::gamefolder {
namespace {

constexpr auto kLand = ShapeKind::Land;
constexpr auto kForeign = ShapeKind::Foreign;

constexpr Point kContinent[] = {
    {210, 43},  {223, 31},  {232, 25},  {249, 12},  {252, 17},  {259, 12},  {279, 17},  {299, 17},  {312, 17},
    {322, 31},  {338, 55},  {356, 61},  {375, 67},  {384, 73},  {390, 88},  {397, 100}, {400, 110}, {428, 118},
    {450, 121}, {466, 126}, {488, 141}, {490, 157}, {484, 169}, {466, 191}, {463, 203}, {458, 229}, {450, 244},
    {435, 249}, {415, 263}, {400, 311}, {387, 350}, {368, 393}, {351, 409}, {335, 405}, {341, 420}, {341, 430},
    {310, 435}, {299, 449}, {292, 459}, {276, 482}, {274, 504}, {266, 519}, {269, 525}, {282, 540}, {272, 543},
    {253, 535}, {230, 522}, {223, 495}, {233, 469}, {236, 453}, {235, 423}, {249, 383}, {249, 343}, {256, 258},
    {249, 223}, {238, 213}, {202, 195}, {197, 185}, {187, 164}, {173, 140}, {169, 130}, {191, 116}, {190, 104},
    {195, 93},  {201, 88},  {211, 74},  {208, 51},
};
constexpr Point kCentralAmerica[] = {{210, 43}, {206, 50}, {200, 46},  {192, 50}, {186, 47}, {174, 44},
                                     {156, 32}, {150, 14}, {138, -10}, {80, -10}, {100, 10}, {130, 18},
                                     {152, 26}, {170, 36}, {192, 36},  {202, 36}};
constexpr Point kNorthIsland[] = {{46, 458}, {56, 462}, {62, 474}, {70, 478}, {66, 486},
                                  {56, 490}, {50, 500}, {44, 496}, {46, 482}, {40, 470}};
constexpr Point kSouthIsland[] = {{40, 500}, {46, 504}, {38, 520}, {28, 534},
                                  {18, 540}, {14, 532}, {24, 518}, {32, 506}};

constexpr Outline kOutlines[] = {
    {kLand, kContinent, 0, 10},
    {kForeign, kCentralAmerica, 0, 5},
    {kLand, kNorthIsland, 0, 3},
    {kLand, kSouthIsland, 0, 3},
};

constexpr Blob kBlobs[] = {
    {kLand, {46, 497}, {43, 501}, 3, 0.5},     // Cook Strait bridged: New Zealand is one country
    {kForeign, {328, 522}, {338, 524}, 3, 1},  // the Falklands
};

// Brazil holds the Amazon.
constexpr CountryHint kHints[] = {
    {16, {340, 150}, 1},
};

}  // namespace

ViewShapes SouthAmericaShapes() { return {kOutlines, kBlobs, kHints, 22, 1003}; }

}  // namespace vantor::gamefolder
