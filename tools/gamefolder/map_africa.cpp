// Africa: the view of continent 6, from the Mediterranean to the Cape, with
// Madagascar; the shores of Europe and Arabia along the top.

#include "gamefolder/map_shapes.h"

namespace vantor::gamefolder {
namespace {

constexpr auto kLand = ShapeKind::Land;
constexpr auto kForeign = ShapeKind::Foreign;

// The points follow the coast in order, and PolygonDistance joins the last to the first, so the
// first is not repeated.
constexpr Point kContinent[] = {
    {110, 100}, {150, 90},  {200, 84},  {250, 80},  {280, 70},  {290, 90},  {300, 104}, {320, 100}, {340, 84},
    {350, 72},  {370, 70},  {384, 70},  {400, 72},  {410, 90},  {420, 110}, {430, 140}, {444, 170}, {460, 200},
    {474, 220}, {490, 236}, {510, 240}, {540, 236}, {560, 240}, {556, 260}, {540, 290}, {520, 320}, {500, 350},
    {480, 380}, {460, 410}, {450, 440}, {430, 470}, {400, 500}, {370, 520}, {340, 526}, {320, 516}, {316, 490},
    {300, 450}, {290, 410}, {286, 370}, {290, 330}, {294, 314}, {280, 300}, {270, 286}, {240, 284}, {200, 286},
    {160, 284}, {130, 270}, {110, 250}, {86, 230},  {84, 206},  {92, 180},  {100, 150}, {104, 120},
};
constexpr Point kArabia[] = {{420, 64},  {610, 64},  {610, 240}, {560, 228}, {530, 222},
                             {500, 214}, {480, 190}, {466, 150}, {456, 110}, {436, 86}};
// The points at y = -10 lie above the picture, which hides the straight closing side. Only foreign
// land can meet the edge like this: KeepWaterOpen turns the view's own land to water within 4
// pixels of it.
constexpr Point kSpain[] = {{40, -10}, {190, -10}, {190, 20}, {170, 36}, {120, 44}, {80, 40}, {50, 30}};
constexpr Point kItaly[] = {{230, -10}, {280, -10}, {300, 20}, {290, 34}, {262, 30}, {240, 14}};
constexpr Point kGreece[] = {{400, -10}, {520, -10}, {516, 30}, {480, 38}, {440, 34}, {410, 20}};

// The order of the entries does not matter: ShapesGround checks them all for a pixel, then lets
// water win over land and land over foreign.
constexpr Outline kOutlines[] = {
    {kLand, kContinent, 0, 10}, {kForeign, kArabia, 0, 6}, {kForeign, kSpain, 0, 6},
    {kForeign, kItaly, 0, 5},   {kForeign, kGreece, 0, 6},
};

// With a radius of 12 and a roughness of 3, ShapeCells has a reach of 3 + 4 + 5 = 12, so cells
// whose middle is over 24 pixels from the line are skipped.
constexpr Blob kBlobs[] = {
    {kLand, {505, 400}, {490, 476}, 12, 3},  // Madagascar
};

// Angola goes with the Congo.
constexpr CountryHint kHints[] = {
    {33, {320, 370}, 1},
};

}  // namespace

ViewShapes AfricaShapes() { return {kOutlines, kBlobs, kHints, 22, 1006}; }

}  // namespace vantor::gamefolder
