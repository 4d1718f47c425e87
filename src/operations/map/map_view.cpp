#include "operations/map/map_view.h"

#include <cstdlib>

#include "core/state/game_state.h"

namespace vantor {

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

constexpr int kPickReach = 20;
constexpr int kNoPick = 60000;

bool Within(const MapPoint& p, int x, int y, int reach) {
  return std::abs(p.x - x) <= reach && std::abs(p.y - y) <= reach;
}

bool StrictlyWithin(const MapPoint& p, int x, int y, int r) {
  return p.x - r < x && x < p.x + r && p.y - r < y && y < p.y + r;
}

int LastCountry() {
  return GameStatus.CountryCount < CountryTable::kLast ? GameStatus.CountryCount : CountryTable::kLast;
}

}  // namespace

std::uint8_t NormalMapView(std::uint8_t view) { return IsContinentView(view) ? view : kWorldView; }

bool ShownInView(std::uint8_t country, std::uint8_t view) {
  return view == kWorldView || zm[country].Continent == view;
}

MapPoint ViewPoint(std::uint8_t country, std::uint8_t view) {
  return view == kWorldView ? zm[country].WorldPoint : zm[country].ContinentPoint;
}

MapPoint ContinentAnchor(std::uint8_t country) {
  const Country& c = zm[country];
  return c.SecondContinentPoint.x > 0 ? c.SecondContinentPoint : c.ContinentPoint;
}

std::span<const ExtraSeed> ExtraSeeds() { return kExtraSeeds; }

std::uint8_t NearestCountry(std::uint8_t view, int x, int y) {
  int best = kNoPick;
  std::uint8_t chosen = 0;
  for (int c = 1; c <= LastCountry(); ++c) {
    const auto country = static_cast<std::uint8_t>(c);
    if (!ShownInView(country, view)) continue;
    const MapPoint p = ViewPoint(country, view);
    const MapPoint& q = zm[c].SecondContinentPoint;
    const bool candidate =
        Within(p, x, y, kPickReach) || (view != kWorldView && q.x > 0 && Within(q, x, y, kPickReach));
    if (!candidate) continue;
    const int d = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
    if (d <= best) {
      best = d;
      chosen = country;
    }
  }
  return chosen;
}

int HoverRadius(std::uint8_t country, std::uint8_t view) {
  if (view != kWorldView) return 20;
  return country == 26 || country == 29 || country == 39 ? 20 : 5;
}

bool OverCountry(std::uint8_t view, int x, int y) {
  for (int c = 1; c <= LastCountry(); ++c) {
    const auto country = static_cast<std::uint8_t>(c);
    if (!ShownInView(country, view)) continue;
    const int r = HoverRadius(country, view);
    if (StrictlyWithin(ViewPoint(country, view), x, y, r)) return true;
    const MapPoint& q = zm[c].SecondContinentPoint;
    if (view != kWorldView && q.x > 0 && StrictlyWithin(q, x, y, r)) return true;
  }
  return false;
}

}  // namespace vantor
