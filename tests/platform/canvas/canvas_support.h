#pragma once
// Small readings of a picture's pixels for the canvas tests.

#include <QImage>
#include <set>
#include <utility>

#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"

namespace vantor::testing {

using platform::Bitmap;
using platform::Bounds;
using platform::Canvas;

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel of the canvas that has the colour.
inline PixelSet PixelsOf(const Canvas& canvas, Colour colour) {
  PixelSet found;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (canvas.Pixel(x, y) == colour) found.insert({x, y});
    }
  }
  return found;
}

inline PixelSet RectPixels(int left, int top, int right, int bottom) {
  PixelSet pixels;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) pixels.insert({x, y});
  }
  return pixels;
}

// A bitmap filled with one colour.
inline Bitmap Filled(int width, int height, Colour colour) {
  Bitmap bitmap(width, height);
  bitmap.Canvas().brush.colour = colour;
  bitmap.Canvas().FillRect(Bounds(0, 0, width, height));
  return bitmap;
}

// A bitmap whose every pixel is distinct: red = x, green = y.
inline Bitmap Gradient(int width, int height) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.Canvas().SetPixel(x, y, Rgb(x, y, 7));
  }
  return bitmap;
}

}  // namespace vantor::testing
