// The map colours its countries with this fill: every pixel reachable from
// the seed through its four neighbours without crossing the border colour.
// The fill keeps its own record of visited pixels, so an area that already
// holds pixels of the brush colour is still filled through.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/ui/canvas.h"

namespace vantor::platform {
namespace {

// The visited marks: a pixel is visited when its mark equals the current
// fill's number, so the marks need no clearing between the fills of a redraw.
class VisitMarks {
 public:
  void Begin(std::size_t pixels) {
    if (marks_.size() < pixels || ++fill_ == 0) {
      marks_.assign(std::max(pixels, marks_.size()), 0);
      fill_ = 1;
    }
  }
  std::uint32_t* Row(std::size_t offset) { return marks_.data() + offset; }
  std::uint32_t Fill() const { return fill_; }

 private:
  std::vector<std::uint32_t> marks_;
  std::uint32_t fill_ = 0;
};

}  // namespace

void Canvas::FloodFill(int x, int y, Colour border) {
  const int w = Width();
  const int h = Height();
  if (brush.style == BrushStyle::Clear || x < 0 || y < 0 || x >= w || y >= h) return;
  const QRgb stop = ToQRgb(border) & 0x00FFFFFFu;
  const QRgb colour = ToQRgb(brush.colour);
  thread_local VisitMarks visits;
  visits.Begin(static_cast<std::size_t>(w) * h);
  const std::uint32_t fill = visits.Fill();
  std::uint32_t* const marks = visits.Row(0);
  QRgb* const pixels = reinterpret_cast<QRgb*>(image_->bits());
  const std::size_t stride = static_cast<std::size_t>(image_->bytesPerLine()) / sizeof(QRgb);
  const auto open = [&](int col, int row) {
    return marks[static_cast<std::size_t>(row) * w + col] != fill && (pixels[row * stride + col] & 0x00FFFFFFu) != stop;
  };
  if (!open(x, y)) return;

  std::vector<Point> seeds{{x, y}};
  while (!seeds.empty()) {
    const Point seed = seeds.back();
    seeds.pop_back();
    if (!open(seed.x, seed.y)) continue;
    int left = seed.x;
    while (left > 0 && open(left - 1, seed.y)) --left;
    int right = seed.x;
    while (right + 1 < w && open(right + 1, seed.y)) ++right;
    std::uint32_t* const markRow = marks + static_cast<std::size_t>(seed.y) * w;
    QRgb* const pixelRow = pixels + seed.y * stride;
    for (int i = left; i <= right; ++i) {
      markRow[i] = fill;
      pixelRow[i] = colour;
    }
    // One seed for each run of open pixels above and below the span.
    for (const int next : {seed.y - 1, seed.y + 1}) {
      if (next < 0 || next >= h) continue;
      bool inRun = false;
      for (int i = left; i <= right; ++i) {
        const bool isOpen = open(i, next);
        if (isOpen && !inRun) seeds.push_back({i, next});
        inRun = isOpen;
      }
    }
  }
}

}  // namespace vantor::platform
