#include "gamefolder/map_ground.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "gamefolder/map_noise.h"

namespace vantor::gamefolder {
namespace {

constexpr int W = kMapWidth;
constexpr int H = kMapHeight;
constexpr std::size_t kPixels = static_cast<std::size_t>(W) * H;
constexpr int kEdgeMargin = 4;      // the countries keep off the picture's edge, so a fill that leaks shows
constexpr int kOpenSeaMargin = 5;   // water round the legend, the arrows and the labels
constexpr double kCoastScale = 48;  // the size of the coast's largest bays and capes
constexpr double kCoastWarp = 4;    // how far the coast's small bays and capes twist

double SegmentDistanceSquared(double px, double py, Point a, Point b) {
  const double ex = b.x - a.x;
  const double ey = b.y - a.y;
  const double wx = px - a.x;
  const double wy = py - a.y;
  const double length = ex * ex + ey * ey;
  const double t = length > 0 ? std::clamp((wx * ex + wy * ey) / length, 0.0, 1.0) : 0.0;
  const double dx = wx - ex * t;
  const double dy = wy - ey * t;
  return dx * dx + dy * dy;
}

// Distance to the polygon's edge, negative inside.
double PolygonDistance(double px, double py, std::span<const Point> points) {
  double nearest = std::numeric_limits<double>::max();
  bool inside = false;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Point a = points[i];
    const Point b = points[j];
    nearest = std::min(nearest, SegmentDistanceSquared(px, py, a, b));
    if ((a.y > py) != (b.y > py) && px < a.x + (py - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y)) {
      inside = !inside;
    }
  }
  return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

// Where a shape surely is or is not, cell by cell: the distance to its edge
// at the middle of each 8-pixel cell, checked against how far the noise can
// move the coast, so that only the cells along the coast are worked out
// pixel by pixel.
class ShapeCells {
 public:
  static constexpr int kCell = 8;
  static constexpr double kCellReach = 5;  // from a cell's middle to its farthest pixel, and a little more

  template <typename Distance>
  ShapeCells(Distance distance, double grow, double roughness) {
    const double reach = roughness + kCoastWarp + kCellReach;
    for (int cy = 0; cy < kRows; ++cy) {
      for (int cx = 0; cx < kColumns; ++cx) {
        const double d = distance(cx * kCell + (kCell - 1) / 2.0, cy * kCell + (kCell - 1) / 2.0) - grow;
        side_[static_cast<std::size_t>(cy * kColumns + cx)] = d < -reach ? -1 : d > reach ? 1 : 0;
      }
    }
  }
  // -1 surely inside, 1 surely outside, 0 along the coast.
  int Side(int x, int y) const { return side_[static_cast<std::size_t>(y / kCell * kColumns + x / kCell)]; }

 private:
  static constexpr int kColumns = (W + kCell - 1) / kCell;
  static constexpr int kRows = (H + kCell - 1) / kCell;
  static constexpr std::size_t kCells = static_cast<std::size_t>(kColumns) * kRows;
  std::array<std::int8_t, kCells> side_{};
};

GroundMap ShapesGround(const ViewShapes& shapes) {
  std::vector<ShapeCells> outlineCells;
  for (const Outline& o : shapes.outlines) {
    outlineCells.emplace_back([&](double x, double y) { return PolygonDistance(x, y, o.points); }, o.grow, o.roughness);
  }
  std::vector<ShapeCells> blobCells;
  for (const Blob& b : shapes.blobs) {
    blobCells.emplace_back([&](double x, double y) { return SegmentDistance(x, y, b.a, b.b); }, b.radius, b.roughness);
  }
  GroundMap ground(kPixels, Ground::kWater);
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      // The noise is worked out only for pixels near some coast.
      bool noisy = false;
      double noise = 0;
      double sx = 0;
      double sy = 0;
      const auto near = [&] {
        if (noisy) return;
        noisy = true;
        noise = MapNoise(x, y, kCoastScale, 6, shapes.stream);
        sx = x + kCoastWarp * MapNoise(x, y, 16, 3, shapes.stream + 11);
        sy = y + kCoastWarp * MapNoise(x, y, 16, 3, shapes.stream + 12);
      };
      bool land = false;
      bool foreign = false;
      bool water = false;
      const auto add = [&](ShapeKind kind, int side, auto distance) {
        if (side > 0 || (side == 0 && distance() >= 0)) return;
        (kind == ShapeKind::Land ? land : kind == ShapeKind::Foreign ? foreign : water) = true;
      };
      for (std::size_t i = 0; i < shapes.outlines.size(); ++i) {
        const Outline& o = shapes.outlines[i];
        add(o.kind, outlineCells[i].Side(x, y), [&] {
          near();
          return PolygonDistance(sx, sy, o.points) - o.grow - o.roughness * noise;
        });
      }
      for (std::size_t i = 0; i < shapes.blobs.size(); ++i) {
        const Blob& b = shapes.blobs[i];
        add(b.kind, blobCells[i].Side(x, y), [&] {
          near();
          return SegmentDistance(sx, sy, b.a, b.b) - b.radius - b.roughness * noise;
        });
      }
      ground[MapIndex(x, y)] = water     ? Ground::kWater
                               : land    ? Ground::kLand
                               : foreign ? Ground::kForeign
                                         : Ground::kWater;
    }
  }
  return ground;
}

bool Inside(const Rect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

}  // namespace

double SegmentDistance(double px, double py, Point a, Point b) {
  return std::sqrt(SegmentDistanceSquared(px, py, a, b));
}

namespace {

// The open water the game's drawings need, and the strip along the edge.
void KeepWaterOpen(std::uint8_t view, GroundMap& ground) {
  const std::vector<Rect> boxes = OpenSeaBoxes(view);
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      Ground& g = ground[MapIndex(x, y)];
      // Foreign land may run off the picture: no fill ever starts there.
      const bool edge = x < kEdgeMargin || y < kEdgeMargin || x >= W - kEdgeMargin || y >= H - kEdgeMargin;
      if (edge && g == Ground::kLand) g = Ground::kWater;
      for (const Rect& box : boxes) {
        if (Inside(Grown(box, kOpenSeaMargin), x, y)) g = Ground::kWater;
      }
    }
  }
}

}  // namespace

GroundMap GroundOf(std::uint8_t view, const ViewShapes& shapes) {
  GroundMap ground = ShapesGround(shapes);
  KeepWaterOpen(view, ground);
  return ground;
}

}  // namespace vantor::gamefolder
