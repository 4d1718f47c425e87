// The map's country fill: bounded by the exact border colour, 4-connected,
// stopped by the picture's edge.

#include <gtest/gtest.h>

#include <QImage>
#include <random>
#include <string>
#include <vector>

#include "canvas_support.h"
#include "platform/ui/bitmap.h"

namespace vantor::platform {
namespace {

using testing::Filled;
using testing::PixelsOf;
using testing::RectPixels;

constexpr Colour kBorder = colours::kBlack;
constexpr Colour kSea = colours::kWhite;
constexpr Colour kLevel = Rgb(0, 128, 0);

// A 20 x 10 picture split by a black wall at x = 10 into two countries.
Bitmap TwoCountries() {
  Bitmap map = Filled(20, 10, kSea);
  Canvas& canvas = map.Canvas();
  canvas.pen.colour = kBorder;
  canvas.MoveTo(10, 0);
  canvas.LineTo(10, 10);
  canvas.brush.colour = kLevel;
  return map;
}

TEST(FloodFillTest, FillsTheAreaUpToTheBorderAndTheEdge) {
  Bitmap map = TwoCountries();
  map.Canvas().FloodFill(3, 4, kBorder);
  EXPECT_EQ(PixelsOf(map.Canvas(), kLevel), RectPixels(0, 0, 10, 10));
  EXPECT_EQ(PixelsOf(map.Canvas(), kSea), RectPixels(11, 0, 20, 10));
}

TEST(FloodFillTest, LeaksThroughAGapInTheBorder) {
  Bitmap map = TwoCountries();
  map.Canvas().SetPixel(10, 7, kSea);
  map.Canvas().FloodFill(3, 4, kBorder);
  EXPECT_TRUE(PixelsOf(map.Canvas(), kSea).empty());
  EXPECT_EQ(PixelsOf(map.Canvas(), kLevel).size(), 20u * 10u - 9u);
}

TEST(FloodFillTest, DoesNotLeakThroughADiagonalGap) {
  Bitmap map = Filled(10, 10, kSea);
  Canvas& canvas = map.Canvas();
  canvas.pen.colour = kBorder;
  canvas.MoveTo(0, 9);
  canvas.LineTo(10, -1);  // a diagonal wall of single pixels
  canvas.brush.colour = kLevel;
  canvas.FloodFill(0, 0, kBorder);
  EXPECT_EQ(PixelsOf(canvas, kLevel).size(), 45u);  // the triangle above the wall
  EXPECT_EQ(canvas.Pixel(9, 9), kSea);
}

TEST(FloodFillTest, FillsThroughEveryOtherColourIncludingItsOwn) {
  Bitmap map = TwoCountries();
  Canvas& canvas = map.Canvas();
  canvas.SetPixel(2, 2, colours::kRed);
  canvas.SetPixel(5, 0, Rgb(1, 0, 0));  // close to the border colour is not the border
  canvas.brush.colour = colours::kRed;
  for (int y = 0; y < 10; ++y) canvas.SetPixel(4, y, colours::kRed);  // a stripe of the fill colour
  canvas.FloodFill(1, 1, kBorder);
  EXPECT_EQ(PixelsOf(canvas, colours::kRed), RectPixels(0, 0, 10, 10));
}

TEST(FloodFillTest, BorderColouredOutsideSeedOrClearBrushDoNothing) {
  struct Case {
    int x, y;
    BrushStyle style;
  };
  const Case cases[] = {
      {10, 5, BrushStyle::Solid}, {-1, 5, BrushStyle::Solid}, {3, 10, BrushStyle::Solid}, {3, 3, BrushStyle::Clear}};
  for (const Case& c : cases) {
    Bitmap map = TwoCountries();
    const QImage before = map.Image();
    map.Canvas().brush.style = c.style;
    map.Canvas().FloodFill(c.x, c.y, kBorder);
    EXPECT_EQ(map.Image(), before) << c.x << "," << c.y;
  }
}

TEST(FloodFillTest, NestedAreaStaysUnfilled) {
  // An enclave: a black ring inside a country keeps its own colour.
  Bitmap map = Filled(30, 30, kSea);
  Canvas& canvas = map.Canvas();
  canvas.pen.colour = kBorder;
  canvas.brush.style = BrushStyle::Clear;
  canvas.Ellipse(8, 8, 22, 22);
  canvas.brush = {kLevel, BrushStyle::Solid};
  canvas.FloodFill(1, 1, kBorder);
  EXPECT_EQ(canvas.Pixel(15, 15), kSea);
  EXPECT_EQ(canvas.Pixel(29, 29), kLevel);
  canvas.brush.colour = colours::kYellow;
  canvas.FloodFill(15, 15, kBorder);
  EXPECT_EQ(canvas.Pixel(15, 15), colours::kYellow);
  EXPECT_EQ(canvas.Pixel(0, 0), kLevel);
}

// The fill as its definition says: every pixel reachable from the seed
// through the four neighbours without crossing the border, searched one
// pixel at a time.
void ReferenceFill(Canvas& canvas, int x, int y, Colour border) {
  const int w = canvas.Width();
  const int h = canvas.Height();
  if (x < 0 || y < 0 || x >= w || y >= h || canvas.Pixel(x, y) == border) return;
  std::vector<bool> seen(static_cast<std::size_t>(w) * h);
  std::vector<std::pair<int, int>> todo = {{x, y}};
  seen[static_cast<std::size_t>(y) * w + x] = true;
  while (!todo.empty()) {
    const auto [px, py] = todo.back();
    todo.pop_back();
    canvas.SetPixel(px, py, canvas.brush.colour);
    for (const auto& [nx, ny] : {std::pair{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}}) {
      if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
      const std::size_t i = static_cast<std::size_t>(ny) * w + nx;
      if (seen[i] || canvas.Pixel(nx, ny) == border) continue;
      seen[i] = true;
      todo.push_back({nx, ny});
    }
  }
}

// The same seed filled again after the picture changed between the fills:
// what the fill remembers of the first must never stand in for the second.
TEST(FloodFillTest, AFillAgainFromTheSameSeedFollowsThePictureAsItIsNow) {
  struct Change {
    const char* what;
    int x, y;
    Colour colour;
  };
  const Change changes[] = {
      {"nothing", 0, 0, kSea},
      {"a gap in the wall", 10, 7, kSea},
      {"a border pixel inside the area", 5, 5, kBorder},
      {"the seed itself made border", 3, 4, kBorder},
      {"a border pixel on the far side", 15, 5, kBorder},
      {"a wall pixel recoloured close to black", 10, 2, Rgb(1, 0, 0)},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    ForgetFloodFillShapes();
    Bitmap map = TwoCountries();
    Bitmap expected = TwoCountries();
    map.Canvas().FloodFill(3, 4, kBorder);  // remembered
    ReferenceFill(expected.Canvas(), 3, 4, kBorder);
    map.Canvas().SetPixel(c.x, c.y, c.colour);
    expected.Canvas().SetPixel(c.x, c.y, c.colour);
    for (Bitmap* b : {&map, &expected}) b->Canvas().brush.colour = colours::kRed;
    map.Canvas().FloodFill(3, 4, kBorder);
    ReferenceFill(expected.Canvas(), 3, 4, kBorder);
    EXPECT_EQ(map.Image(), expected.Image());
  }
}

// Walls of random pixels changed a little between rounds of fills from the
// same seeds, in two brush colours in turn, as the map redraws its views.
TEST(FloodFillTest, RepeatedFillsOfAChangingPictureMatchASearchOfEachPixel) {
  constexpr int kW = 61;
  constexpr int kH = 47;
  std::mt19937 random(1234);
  std::uniform_int_distribution<int> col(0, kW - 1);
  std::uniform_int_distribution<int> row(0, kH - 1);
  Bitmap map = Filled(kW, kH, kSea);
  for (int i = 0; i < 900; ++i) map.Canvas().SetPixel(col(random), row(random), kBorder);
  for (int i = 0; i < 6; ++i) {  // a few long walls, so the areas have shapes
    map.Canvas().pen.colour = kBorder;
    map.Canvas().MoveTo(col(random), row(random));
    map.Canvas().LineTo(col(random), row(random));
  }
  const std::vector<std::pair<int, int>> seeds = {{0, 0}, {30, 20}, {60, 46}, {5, 40}, {45, 10}, {20, 30}};
  Bitmap expected = Filled(kW, kH, kSea);
  ForgetFloodFillShapes();
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    expected.Canvas().CopyRect(Bounds(0, 0, kW, kH), map.Canvas(), Bounds(0, 0, kW, kH));
    const Colour brush = round % 2 == 0 ? kLevel : colours::kYellow;
    for (const auto& [x, y] : seeds) {
      map.Canvas().brush = {brush, BrushStyle::Solid};
      expected.Canvas().brush = {brush, BrushStyle::Solid};
      map.Canvas().FloodFill(x, y, kBorder);
      ReferenceFill(expected.Canvas(), x, y, kBorder);
    }
    ASSERT_EQ(map.Image(), expected.Image());
    // Some rounds leave the picture alone; the others open or close a few pixels.
    if (round % 3 == 0) continue;
    for (int i = 0; i < 3; ++i) {
      const int x = col(random);
      const int y = row(random);
      map.Canvas().SetPixel(x, y, map.Canvas().Pixel(x, y) == kBorder ? kSea : kBorder);
    }
  }
}

}  // namespace
}  // namespace vantor::platform
