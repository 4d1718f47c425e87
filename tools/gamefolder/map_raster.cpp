#include "gamefolder/map_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>

#include "gamefolder/map_ground.h"
#include "gamefolder/map_noise.h"
#include "gamefolder/map_shapes.h"

namespace vantor::gamefolder {
namespace {

constexpr int W = kMapWidth;
constexpr int H = kMapHeight;
constexpr std::size_t kPixels = static_cast<std::size_t>(W) * H;
constexpr std::size_t kLargestCrumb = 40;  // smaller pieces cut off by a border are closed up
constexpr std::size_t kSmallestArea = 12;  // an area the player can see and click

[[noreturn]] void Broken(std::uint8_t view, const std::string& rule) {
  throw std::logic_error("map K" + std::to_string(view) + ": " + rule);
}

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// How far round a seed its country is sure to reach: half the way to the
// nearest point of another country.
int SeedRadius(const MapSeed& seed, const std::vector<MapSeed>& seeds) {
  double nearest = 1e9;
  for (const MapSeed& other : seeds) {
    if (other.country != seed.country) nearest = std::min(nearest, Distance(seed.at, other.at));
  }
  return std::clamp(static_cast<int>(nearest / 2) - 1, 1, 3);
}

template <typename Visit>
void ForDisc(Point centre, int radius, Visit visit) {
  for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
    for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
      if (x < 0 || y < 0 || x >= W || y >= H) continue;
      if ((x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y) <= radius * radius) visit(x, y);
    }
  }
}

// The way from a country's nearest fill point to its second point, kept in
// the country so that its name and markers stand on its coloured area.
template <typename Visit>
void ForCorridor(const MapSeed& second, const std::vector<MapSeed>& seeds, Visit visit) {
  const MapSeed* from = nullptr;
  for (const MapSeed& seed : seeds) {
    if (seed.fills && seed.country == second.country &&
        (from == nullptr || Distance(seed.at, second.at) < Distance(from->at, second.at))) {
      from = &seed;
    }
  }
  if (from == nullptr) return;
  const int left = std::min(from->at.x, second.at.x) - 2;
  const int right = std::max(from->at.x, second.at.x) + 2;
  const int top = std::min(from->at.y, second.at.y) - 2;
  const int bottom = std::max(from->at.y, second.at.y) + 2;
  for (int y = std::max(top, 0); y <= std::min(bottom, H - 1); ++y) {
    for (int x = std::max(left, 0); x <= std::min(right, W - 1); ++x) {
      if (SegmentDistance(x, y, from->at, second.at) <= 1.5) visit(x, y);
    }
  }
}

// The four-way connected pieces of the pixels `same` joins; answers each
// pixel's piece number (or -1) and fills `sizes`.
template <typename Same>
std::vector<int> Pieces(Same same, std::vector<std::size_t>& sizes) {
  std::vector<int> piece(kPixels, -1);
  std::vector<std::size_t> stack;
  sizes.clear();
  for (std::size_t start = 0; start < kPixels; ++start) {
    if (piece[start] >= 0 || !same(start, start)) continue;
    const int number = static_cast<int>(sizes.size());
    sizes.push_back(0);
    piece[start] = number;
    stack.push_back(start);
    while (!stack.empty()) {
      const std::size_t at = stack.back();
      stack.pop_back();
      ++sizes.back();
      const int x = static_cast<int>(at % W);
      const int y = static_cast<int>(at / W);
      const auto step = [&](int nx, int ny) {
        if (nx < 0 || ny < 0 || nx >= W || ny >= H) return;
        const std::size_t next = MapAreas::Index(nx, ny);
        if (piece[next] < 0 && same(at, next)) {
          piece[next] = number;
          stack.push_back(next);
        }
      };
      step(x - 1, y);
      step(x + 1, y);
      step(x, y - 1);
      step(x, y + 1);
    }
  }
  return piece;
}

struct Site {
  std::uint8_t country;
  Point at;
  double weight;
};

// How far apart the nearest site is from the nearest site of another country.
double Rivalry(const std::vector<Site>& sites, int x, int y) {
  const Site* nearest = nullptr;
  double best = std::numeric_limits<double>::max();
  for (const Site& site : sites) {
    const double d = std::hypot(x - site.at.x, y - site.at.y) / site.weight;
    if (d < best) {
      best = d;
      nearest = &site;
    }
  }
  double rival = std::numeric_limits<double>::max();
  for (const Site& site : sites) {
    if (site.country != nearest->country) rival = std::min(rival, Distance(site.at, nearest->at));
  }
  return rival;
}

// Shares the land out: each pixel goes to the nearest site on its own land,
// measured from a point the border noise has moved a little.
void ShareOutLand(const ViewShapes& shapes, const std::vector<MapSeed>& seeds, const GroundMap& ground,
                  std::vector<std::uint8_t>& area) {
  std::vector<std::size_t> sizes;
  const std::vector<int> land = Pieces(
      [&](std::size_t a, std::size_t b) { return ground[a] == Ground::kLand && ground[b] == Ground::kLand; }, sizes);
  std::vector<std::vector<Site>> sites(sizes.size());
  std::vector<bool> seeded(sizes.size(), false);
  for (const MapSeed& seed : seeds) {
    const int piece = land[MapAreas::Index(seed.at.x, seed.at.y)];
    if (piece < 0) continue;
    sites[static_cast<std::size_t>(piece)].push_back({seed.country, seed.at, 1.0});
    if (seed.fills) seeded[static_cast<std::size_t>(piece)] = true;
  }
  for (const CountryHint& hint : shapes.hints) {
    const int piece = land[MapAreas::Index(hint.at.x, hint.at.y)];
    if (piece >= 0) sites[static_cast<std::size_t>(piece)].push_back({hint.country, hint.at, hint.weight});
  }
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      const std::size_t at = MapAreas::Index(x, y);
      if (ground[at] == Ground::kForeign) area[at] = kForeignArea;
      if (land[at] < 0) continue;
      const auto piece = static_cast<std::size_t>(land[at]);
      if (!seeded[piece]) {
        // Land without a country: an unclaimed island, or a speck of noise.
        area[at] = sizes[piece] >= kLargestCrumb ? kForeignArea : kSeaArea;
        continue;
      }
      // Borders wander less between points close together, so that small
      // islands shared by two countries are shared fairly.
      const double wander = shapes.borderWander * std::clamp((Rivalry(sites[piece], x, y) - 8) / 60, 0.0, 1.0);
      const double wx = x + wander * MapNoise(x, y, 36, 4, shapes.stream + 101);
      const double wy = y + wander * MapNoise(x, y, 36, 4, shapes.stream + 202);
      double best = std::numeric_limits<double>::max();
      for (const Site& site : sites[piece]) {
        const double d = std::hypot(wx - site.at.x, wy - site.at.y) / site.weight;
        if (d < best) {
          best = d;
          area[at] = site.country;
        }
      }
    }
  }
}

bool IsCountry(std::uint8_t area) { return area != kSeaArea && area != kForeignArea; }

// A piece of a country that holds none of its fill points would stay
// uncoloured: it joins the area it borders most.
void JoinStrayPieces(const std::vector<MapSeed>& seeds, std::vector<std::uint8_t>& area) {
  for (int round = 0; round < 64; ++round) {
    std::vector<std::size_t> sizes;
    const std::vector<int> piece =
        Pieces([&](std::size_t a, std::size_t b) { return IsCountry(area[a]) && area[a] == area[b]; }, sizes);
    std::vector<bool> seeded(sizes.size(), false);
    for (const MapSeed& seed : seeds) {
      const int p = piece[MapAreas::Index(seed.at.x, seed.at.y)];
      if (p >= 0 && seed.fills && area[MapAreas::Index(seed.at.x, seed.at.y)] == seed.country) {
        seeded[static_cast<std::size_t>(p)] = true;
      }
    }
    std::vector<std::map<std::uint8_t, int>> neighbours(sizes.size());
    bool stray = false;
    for (int y = 0; y < H; ++y) {
      for (int x = 0; x < W; ++x) {
        const int p = piece[MapAreas::Index(x, y)];
        if (p < 0 || seeded[static_cast<std::size_t>(p)]) continue;
        stray = true;
        const auto look = [&](int nx, int ny) {
          const std::uint8_t other = nx < 0 || ny < 0 || nx >= W || ny >= H ? kSeaArea : area[MapAreas::Index(nx, ny)];
          if (other != area[MapAreas::Index(x, y)]) ++neighbours[static_cast<std::size_t>(p)][other];
        };
        look(x - 1, y);
        look(x + 1, y);
        look(x, y - 1);
        look(x, y + 1);
      }
    }
    if (!stray) return;
    std::vector<std::uint8_t> joins(sizes.size(), 0);
    for (std::size_t p = 0; p < sizes.size(); ++p) {
      int most = -1;
      for (const auto& [other, count] : neighbours[p]) {
        if (count > most) {
          most = count;
          joins[p] = other;
        }
      }
    }
    for (std::size_t at = 0; at < kPixels; ++at) {
      const int p = piece[at];
      if (p >= 0 && !seeded[static_cast<std::size_t>(p)]) area[at] = joins[static_cast<std::size_t>(p)];
    }
  }
}

// The border runs on the side of the higher area number wherever two areas
// meet side by side, so a four-way fill can never pass from one to the other.
// Only foreign land reaches the picture's edge, and needs no border there.
std::vector<std::uint8_t> BordersOf(const std::vector<std::uint8_t>& area) {
  std::vector<std::uint8_t> border(kPixels, 0);
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      const std::uint8_t own = area[MapAreas::Index(x, y)];
      if (own == kSeaArea) continue;
      const auto lower = [&](int nx, int ny) {
        return nx >= 0 && ny >= 0 && nx < W && ny < H && area[MapAreas::Index(nx, ny)] < own;
      };
      if (lower(x - 1, y) || lower(x + 1, y) || lower(x, y - 1) || lower(x, y + 1)) {
        border[MapAreas::Index(x, y)] = 1;
      }
    }
  }
  return border;
}

// The pieces of open ground that the border leaves: fills run within one.
std::vector<int> OpenPieces(const MapAreas& map, std::vector<std::size_t>& sizes) {
  return Pieces([&](std::size_t a,
                    std::size_t b) { return map.border[a] == 0 && map.border[b] == 0 && map.area[a] == map.area[b]; },
                sizes);
}

// A border along a sliver of a country can cut off the land beyond it; that
// land joins the area that lies nearest across the border. Answers whether
// any piece was cut off.
bool JoinCutOffPieces(const std::vector<MapSeed>& seeds, MapAreas& map) {
  std::vector<std::size_t> sizes;
  const std::vector<int> piece = OpenPieces(map, sizes);
  std::vector<bool> seeded(sizes.size(), false);
  for (const MapSeed& seed : seeds) {
    const int p = piece[MapAreas::Index(seed.at.x, seed.at.y)];
    if (p >= 0 && seed.fills) seeded[static_cast<std::size_t>(p)] = true;
  }
  std::vector<std::map<std::uint8_t, int>> across(sizes.size());
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      const std::size_t at = MapAreas::Index(x, y);
      const int p = piece[at];
      if (p < 0 || seeded[static_cast<std::size_t>(p)] || !IsCountry(map.area[at])) continue;
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
          const std::uint8_t other = map.area[MapAreas::Index(nx, ny)];
          if (other != map.area[at]) ++across[static_cast<std::size_t>(p)][other];
        }
      }
    }
  }
  bool cutOff = false;
  std::vector<int> joins(sizes.size(), -1);
  for (std::size_t p = 0; p < sizes.size(); ++p) {
    int most = 0;
    for (const auto& [other, count] : across[p]) {
      if (count > most) {
        most = count;
        joins[p] = other;
      }
    }
  }
  for (std::size_t at = 0; at < kPixels; ++at) {
    const int p = piece[at];
    if (p < 0 || joins[static_cast<std::size_t>(p)] < 0) continue;
    map.area[at] = static_cast<std::uint8_t>(joins[static_cast<std::size_t>(p)]);
    cutOff = true;
  }
  return cutOff;
}

// Crumbs of a country that a border cut off from its fill points are closed
// up in black; anything larger is a fault of the view's shapes.
void CloseCrumbs(std::uint8_t view, const std::vector<MapSeed>& seeds, MapAreas& map) {
  std::vector<std::size_t> sizes;
  const std::vector<int> piece = OpenPieces(map, sizes);
  std::vector<bool> seeded(sizes.size(), false);
  for (const MapSeed& seed : seeds) {
    const int p = piece[MapAreas::Index(seed.at.x, seed.at.y)];
    if (p >= 0 && seed.fills) seeded[static_cast<std::size_t>(p)] = true;
  }
  for (std::size_t at = 0; at < kPixels; ++at) {
    const int p = piece[at];
    if (p < 0 || seeded[static_cast<std::size_t>(p)] || !IsCountry(map.area[at])) continue;
    if (sizes[static_cast<std::size_t>(p)] > kLargestCrumb) {
      Broken(view, "a piece of country " + std::to_string(map.area[at]) + " at " + std::to_string(at % W) + "," +
                       std::to_string(at / W) + " holds none of its fill points");
    }
    map.border[at] = 1;
  }
}

void Check(std::uint8_t view, const std::vector<MapSeed>& seeds, const MapAreas& map) {
  std::vector<std::size_t> sizes;
  const std::vector<int> piece = OpenPieces(map, sizes);
  for (const MapSeed& seed : seeds) {
    const std::size_t at = MapAreas::Index(seed.at.x, seed.at.y);
    const std::string where = "country " + std::to_string(seed.country) + " at " + std::to_string(seed.at.x) + "," +
                              std::to_string(seed.at.y);
    if (map.border[at] != 0 || map.area[at] != seed.country) Broken(view, where + " is not in its own area");
    if (sizes[static_cast<std::size_t>(piece[at])] < kSmallestArea) Broken(view, where + " has too small an area");
    if (seed.fills) continue;
    const bool filled = std::any_of(seeds.begin(), seeds.end(), [&](const MapSeed& other) {
      return other.fills && other.country == seed.country &&
             piece[MapAreas::Index(other.at.x, other.at.y)] == piece[at];
    });
    if (!filled) Broken(view, where + " is apart from every fill point of the country");
  }
  for (const Rect& box : OpenSeaBoxes(view)) {
    const Rect grown = Grown(box, 3);
    for (int y = std::max(grown.top, 0); y < std::min(grown.bottom, H); ++y) {
      for (int x = std::max(grown.left, 0); x < std::min(grown.right, W); ++x) {
        const std::size_t at = MapAreas::Index(x, y);
        if (map.border[at] != 0 || map.area[at] != kSeaArea) {
          Broken(view, "the open sea box at " + std::to_string(box.left) + "," + std::to_string(box.top) +
                           " is not open sea");
        }
      }
    }
  }
}

}  // namespace

MapAreas MapAreasOf(std::uint8_t view) {
  const ViewShapes shapes = ShapesOf(view);
  const std::vector<MapSeed> seeds = MapSeeds(view);
  GroundMap ground = GroundOf(view, shapes);

  for (const MapSeed& seed : seeds) {
    ForDisc(seed.at, SeedRadius(seed, seeds), [&](int x, int y) { ground[MapAreas::Index(x, y)] = Ground::kLand; });
    if (!seed.fills) ForCorridor(seed, seeds, [&](int x, int y) { ground[MapAreas::Index(x, y)] = Ground::kLand; });
  }

  MapAreas map;
  map.area.assign(kPixels, kSeaArea);
  ShareOutLand(shapes, seeds, ground, map.area);
  for (const MapSeed& seed : seeds) {
    ForDisc(seed.at, SeedRadius(seed, seeds), [&](int x, int y) { map.area[MapAreas::Index(x, y)] = seed.country; });
    if (!seed.fills) {
      ForCorridor(seed, seeds, [&](int x, int y) { map.area[MapAreas::Index(x, y)] = seed.country; });
    }
  }
  for (int round = 0; round < 16; ++round) {
    JoinStrayPieces(seeds, map.area);
    map.border = BordersOf(map.area);
    if (!JoinCutOffPieces(seeds, map)) break;
  }
  CloseCrumbs(view, seeds, map);
  Check(view, seeds, map);
  return map;
}

}  // namespace vantor::gamefolder
