#include "gamefolder/map_layout.h"

#include <algorithm>

#include "core/draw/map_legend.h"
#include "core/state/game_state.h"

namespace vantor::gamefolder {
namespace {

constexpr bool kWorld = true;
constexpr bool kContinent = false;

// view, country, extra seed point; a row for each country's seeds
// clang-format off
constexpr ExtraSeed kExtraSeeds[] = {
    {kWorld, 13, {120, 292}}, {kWorld, 13, {140, 290}}, {kWorld, 13, {122, 270}},
    {kWorld, 6, {251, 177}},
    {kWorld, 34, {390, 384}},
    {kWorld, 4, {297, 226}},
    {kWorld, 2, {297, 222}},
    {kWorld, 29, {566, 277}},
    {kWorld, 24, {482, 318}},
    {kWorld, 26, {524, 328}}, {kWorld, 26, {548, 360}},
    {kContinent, 13, {456, 434}}, {kContinent, 13, {511, 431}}, {kContinent, 13, {462, 337}},
    {kContinent, 6, {40, 240}},
    {kContinent, 34, {500, 440}},
    {kContinent, 24, {86, 326}},
    {kContinent, 26, {277, 380}}, {kContinent, 26, {291, 447}},
    {kContinent, 29, {452, 182}},
    {kContinent, 4, {353, 521}}, {kContinent, 4, {279, 481}},
    {kContinent, 2, {278, 444}},
    {kContinent, 5, {500, 18}},
};
// clang-format on

constexpr std::uint8_t kLeft = 1, kUp = 2, kRight = 3, kDown = 4;

// view: arrows 1..5 {x, y, direction, target continent}
// clang-format off
constexpr RegionArrow kArrows[7][5] = {
    {{12, 353, kLeft, 2}, {586, 419, kRight, 4}, {229, 527, kDown, 6}, {586, 33, kRight, 7}, {}},
    {{586, 200, kRight, 1}, {183, 529, kDown, 3}, {12, 372, kLeft, 5}, {586, 500, kRight, 6}, {}},
    {{12, 273, kLeft, 5}, {427, 12, kUp, 2}, {586, 88, kRight, 1}, {586, 392, kRight, 6}, {}},
    {{12, 45, kLeft, 1}, {586, 511, kRight, 5}, {12, 517, kLeft, 6}, {300, 12, kUp, 7}, {}},
    {{12, 407, kLeft, 6}, {12, 52, kLeft, 4}, {586, 385, kRight, 3}, {586, 220, kRight, 2}, {300, 12, kUp, 7}},
    {{586, 20, kRight, 4}, {326, 12, kUp, 1}, {12, 350, kLeft, 3}, {12, 64, kLeft, 2}, {586, 515, kRight, 5}},
    {{12, 60, kLeft, 1}, {440, 526, kDown, 5}, {80, 526, kDown, 4}, {586, 116, kRight, 2}, {}},
};
// clang-format on

// continent: label left, top, width, height
constexpr ContinentLabel kLabels[] = {
    {1, platform::Bounds(233, 130, 47, 17)}, {2, platform::Bounds(128, 233, 46, 23)},
    {3, platform::Bounds(79, 396, 49, 20)},  {4, platform::Bounds(411, 303, 38, 20)},
    {5, platform::Bounds(500, 365, 33, 15)}, {6, platform::Bounds(257, 340, 36, 15)},
    {7, platform::Bounds(442, 42, 49, 20)},
};

// The widest and tallest arrow name the game's fonts give ("Middle East"
// in 8-point Arial is 54 x 12), with room to spare.
constexpr int kArrowNameWidth = 64;
constexpr int kArrowNameHeight = 14;

Rect Clipped(Rect r) {
  return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, kMapWidth), std::min(r.bottom, kMapHeight)};
}

Point ToPoint(const MapPoint& p) { return {p.x, p.y}; }

}  // namespace

std::string MapPictureName(std::uint8_t view) { return "SLI/SCR/K" + std::to_string(view) + ".BMP"; }

std::span<const ExtraSeed> ExtraSeeds() { return kExtraSeeds; }

std::array<RegionArrow, 5> RegionArrowsOf(std::uint8_t view) {
  std::array<RegionArrow, 5> arrows{};
  if (view >= 1 && view <= 7) std::copy(std::begin(kArrows[view - 1]), std::end(kArrows[view - 1]), arrows.begin());
  return arrows;
}

// The legend sits where the game draws it.
Point LegendPosition(std::uint8_t view) {
  const LegendCorner corner = vantor::LegendPosition(view);
  return {corner.x, corner.y};
}

std::span<const ContinentLabel> ContinentLabels() { return kLabels; }

std::vector<MapSeed> MapSeeds(std::uint8_t view) {
  const bool world = view == kWorldView;
  std::vector<MapSeed> seeds;
  for (int c = 1; c <= GameStatus.CountryCount && c <= CountryTable::kLast; ++c) {
    const Country& country = zm[c];
    if (!world && country.Continent != view) continue;
    const auto number = static_cast<std::uint8_t>(c);
    seeds.push_back({number, ToPoint(world ? country.WorldPoint : country.ContinentPoint), true});
    for (const ExtraSeed& extra : kExtraSeeds) {
      if (extra.world == world && extra.country == number) seeds.push_back({number, extra.at, true});
    }
    if (!world && country.SecondContinentPoint.x > 0) {
      seeds.push_back({number, ToPoint(country.SecondContinentPoint), false});
    }
  }
  return seeds;
}

Rect ArrowNameBox(const RegionArrow& arrow, int textWidth, int textHeight) {
  const int shift = arrow.direction == kRight ? textWidth - 20 : 0;
  const int left = arrow.x - shift - 10;
  return {left, arrow.y + 10, left + textWidth, arrow.y + 10 + textHeight};
}

std::vector<Rect> OpenSeaBoxes(std::uint8_t view) {
  std::vector<Rect> boxes;
  const Point legend = LegendPosition(view);
  // "Economy Status:" reaches a little past the rows.
  boxes.push_back(Clipped({legend.x, legend.y - 1, legend.x + kLegendWidth + 6, legend.y + kLegendHeight + 1}));
  for (const RegionArrow& arrow : RegionArrowsOf(view)) {
    if (arrow.x == 0) continue;
    boxes.push_back(Clipped({arrow.x - 10, arrow.y - 10, arrow.x + 10, arrow.y + 10}));
    boxes.push_back(Clipped(ArrowNameBox(arrow, kArrowNameWidth, kArrowNameHeight)));
  }
  if (view == kWorldView) {
    for (const ContinentLabel& label : kLabels) boxes.push_back(label.bounds);
  }
  return boxes;
}

}  // namespace vantor::gamefolder
