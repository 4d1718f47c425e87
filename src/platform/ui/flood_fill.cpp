// The map colours its countries with this fill: every pixel reachable from
// the seed through its four neighbours without crossing the border colour.
// The fill keeps its own record of visited pixels, so an area that already
// holds pixels of the brush colour is still filled through.
//
// A span fill: each run of a row is filled in one sweep, and the row beyond
// it is searched only where the run reaches past its parent, so every pixel
// is read about once and written once. The map recolours its countries at
// every redraw, so this is the redraw's largest part.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/ui/canvas.h"

namespace vantor::platform {
namespace {

// The visited marks, one byte a pixel: a pixel is visited when its mark
// equals the current fill's number, so the marks are cleared only once in
// 255 fills.
class VisitMarks {
 public:
  std::uint8_t* Begin(std::size_t pixels) {
    if (marks_.size() < pixels || fill_ == 255) {
      marks_.assign(std::max(pixels, marks_.size()), 0);
      fill_ = 0;
    }
    ++fill_;
    return marks_.data();
  }
  std::uint8_t Fill() const { return fill_; }

 private:
  std::vector<std::uint8_t> marks_;
  std::uint8_t fill_ = 0;
};

// A run [left, right] of row y - dy that was filled; row y is to be searched.
struct Segment {
  int y;
  int left;
  int right;
  int dy;
};

}  // namespace

void Canvas::FloodFill(int x, int y, Colour border) {
  const int w = Width();
  const int h = Height();
  if (brush.style == BrushStyle::Clear || x < 0 || y < 0 || x >= w || y >= h) return;
  const QRgb stop = ToQRgb(border) & 0x00FFFFFFu;
  const QRgb colour = ToQRgb(brush.colour);
  thread_local VisitMarks visits;
  std::uint8_t* const marks = visits.Begin(static_cast<std::size_t>(w) * h);
  const std::uint8_t fill = visits.Fill();
  QRgb* const pixels = reinterpret_cast<QRgb*>(image_->bits());
  const std::size_t stride = static_cast<std::size_t>(image_->bytesPerLine()) / sizeof(QRgb);

  QRgb* row = nullptr;
  std::uint8_t* markRow = nullptr;
  const auto open = [&](int col) { return markRow[col] != fill && (row[col] & 0x00FFFFFFu) != stop; };
  // Fills [from, to) of the current row: found first, then written in one go.
  const auto fillRun = [&](int from, int to) {
    std::fill(row + from, row + to, colour);
    std::memset(markRow + from, fill, static_cast<std::size_t>(to - from));
  };
  const auto useRow = [&](int r) {
    row = pixels + static_cast<std::size_t>(r) * stride;
    markRow = marks + static_cast<std::size_t>(r) * w;
  };

  useRow(y);
  if (!open(x)) return;

  thread_local std::vector<Segment> stack;
  stack.clear();
  const auto push = [&](int r, int left, int right, int dy) {
    if (r + dy >= 0 && r + dy < h) stack.push_back({r + dy, left, right, dy});
  };
  // The seed's own row, searched from the seed as if from a parent run.
  stack.push_back({y, x, x, 1});
  push(y, x, x, -1);

  while (!stack.empty()) {
    const Segment s = stack.back();
    stack.pop_back();
    useRow(s.y);
    int col = s.left;
    // The run through the parent's left end, as far left as it goes.
    while (col >= 0 && open(col)) --col;
    int left = col + 1;
    if (left <= s.left) fillRun(left, s.left + 1);
    bool closedAtLeftEnd = col >= s.left;
    if (!closedAtLeftEnd) {
      if (left < s.left) push(s.y, left, s.left - 1, -s.dy);  // it goes on back beside the parent
      col = s.left + 1;
    }
    do {
      if (!closedAtLeftEnd) {
        const int from = col;
        while (col < w && open(col)) ++col;
        fillRun(from, col);
        push(s.y, left, col - 1, s.dy);
        if (col > s.right + 1) push(s.y, s.right + 1, col - 1, -s.dy);
      }
      closedAtLeftEnd = false;
      // The next open pixel over the parent run starts the next run.
      for (++col; col <= s.right && !open(col); ++col) {
      }
      left = col;
    } while (col <= s.right);
  }
}

}  // namespace vantor::platform
