/*
 * Builds the layers that backgrounds are made of. Backdrop creates an image, while Clouds,
 * Spotlight and Runway blend into the pixels of an existing one, so the order of calls decides
 * what covers what. Skyline draws through a Sketch instead. Where chance or noise is involved, the
 * caller's seed fixes the pattern.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>

#include "dice.h"

namespace vantor::gamefolder {

Image Backdrop(int width, int height, Colour top, Colour bottom, double texture, std::uint32_t seed) {
  Image image(width, height);
  VerticalGradient(image, top, bottom);
  if (texture > 0) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Centring the noise on 0.5 lets it lighten and darken: noise 0.7 with texture 0.2 gives a
        // factor of 1.04.
        const double n = Fractal(x, y, 180, 4, seed) - 0.5;
        image.At(x, y) = Shade(image.At(x, y), 1.0 + n * texture);
      }
    }
  }
  return image;
}

void Clouds(Image& image, double cover, double cell, std::uint32_t seed, Colour tint) {
  const double threshold = 1.0 - cover;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Stretching y by 1.8 makes the clouds wider than they are tall.
      const double n = Fractal(x, y * 1.8, cell, 5, seed);
      if (n > threshold) {
        // Edges fade in over 0.18 of noise: cover 0.42 sets the threshold at 0.58, so n = 0.67
        // gives a = 0.5 and a blend of 0.45.
        const double a = std::min(1.0, (n - threshold) / 0.18);
        // The undersides of clouds are a little grey.
        const double under = Fractal(x, y * 1.8 + 6, cell, 3, seed) < n ? 0.92 : 1.0;
        image.At(x, y) = Mix(image.At(x, y), Shade(tint, under), a * 0.9);
      }
    }
  }
}

void Spotlight(Image& image, double x, double spread, double strength, Colour light) {
  for (int y = 0; y < image.height; ++y) {
    const double half = 6 + spread * y / image.height / 2;
    for (int px = std::max(0, static_cast<int>(x - half)); px < std::min(image.width, static_cast<int>(x + half) + 1);
         ++px) {
      const double d = std::abs(px - x) / half;
      const double a = strength * (1 - d * d) * (1.0 - 0.5 * y / image.height);
      if (a > 0) image.At(px, y) = Mix(image.At(px, y), light, a);
    }
  }
}

void Skyline(Sketch& k, double base, double tallest, Colour body, Colour window, std::uint32_t seed) {
  Dice dice(seed);
  // Starting left of the picture and ending beyond its right edge keeps buildings from stopping
  // short at the sides.
  double x = -10;
  while (x < k.Width() + 10) {
    const double w = dice.Range(22, 60);
    const double h = dice.Range(tallest * 0.35, tallest);
    const Colour c = Shade(body, dice.Range(0.8, 1.15));
    k.Rect(x, base - h, x + w, base, c);
    if (dice.Chance(0.3)) k.Rect(x + w * 0.4, base - h - 12, x + w * 0.48, base - h, c);
    if (dice.Chance(0.25)) k.Polygon({{x, base - h}, {x + w / 2, base - h - w * 0.4}, {x + w, base - h}}, c);
    for (double wy = base - h + 6; wy < base - 4; wy += 8) {
      for (double wx = x + 4; wx < x + w - 5; wx += 7) {
        if (dice.Chance(0.35)) k.Rect(wx, wy, wx + 3.5, wy + 4, Mix(window, c, dice.Range(0, 0.4)));
      }
    }
    x += w + dice.Range(-4, 6);
  }
}

void Runway(Image& image, int horizon, Colour floor, Colour line) {
  const double cx = image.width / 2.0;
  for (int y = horizon; y < image.height; ++y) {
    // Depth reaches exactly 1 on the bottom row; a horizon at the image height skips the loop, so
    // nothing divides by zero.
    const double depth = static_cast<double>(y - horizon + 1) / (image.height - horizon);
    const double half = 40 + depth * image.width * 0.45;
    for (int x = 0; x < image.width; ++x) {
      const double d = std::abs(x - cx);
      Colour c = Shade(floor, 0.6 + 0.6 * depth);
      if (d < half) {
        c = Mix(c, Shade(floor, 1.5), 0.35 * (1 - d / half));
        if (std::abs(d - half) < 1.2 + depth * 2) c = line;
      }
      image.At(x, y) = Mix(image.At(x, y), c, 0.85);
    }
  }
}

}  // namespace vantor::gamefolder
