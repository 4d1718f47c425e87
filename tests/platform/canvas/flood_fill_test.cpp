// The map's country fill: bounded by the exact border colour, 4-connected,
// stopped by the picture's edge.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vantor::platform
