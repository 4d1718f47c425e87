/*
 * Pixel arithmetic for generated pictures: mixing colours, making repeatable noise and running
 * passes over a whole Image. Fractal adds up layers of SmoothNoise, which blends Hash01 values
 * from the corners of a cell; Grain takes Hash01 directly, and Vignette darkens through Shade. No
 * state is kept between calls, so equal arguments give equal pictures. The passes change the image
 * in place, and VerticalGradient overwrites every pixel, so it has to come before whatever should
 * stay visible.
 */
#include "image.h"

#include <algorithm>
#include <cmath>

namespace vantor::gamefolder {
namespace {

// Rounds before limiting, so 127.6 gives 128 and -3 gives 0 instead of wrapping round to 253.
std::uint8_t Clamp(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

void Image::Paste(const Image& part, int x, int y, bool keyed, Colour key) {
  for (int py = 0; py < part.height; ++py) {
    for (int px = 0; px < part.width; ++px) {
      const Colour c = part.At(px, py);
      if (keyed && c == key) continue;
      // Parts hanging over an edge are cut off pixel by pixel, so x and y may be negative.
      if (Holds(x + px, y + py)) At(x + px, y + py) = c;
    }
  }
}

Colour Mix(Colour a, Colour b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  const auto mix = [t](int u, int v) { return Clamp(u + (v - u) * t); };
  return Rgb(mix(Red(a), Red(b)), mix(Green(a), Green(b)), mix(Blue(a), Blue(b)));
}

Colour Shade(Colour c, double factor) {
  if (factor <= 1.0) return Rgb(Clamp(Red(c) * factor), Clamp(Green(c) * factor), Clamp(Blue(c) * factor));
  // A factor of 1.25 mixes in a quarter of white; 2 and above give plain white.
  return Mix(c, colours::kWhite, std::min(1.0, factor - 1.0));
}

Colour AvoidWhite(Colour c) { return c == colours::kWhite ? Rgb(254, 254, 254) : c; }

double Hash01(int x, int y, std::uint32_t seed) {
  std::uint32_t h =
      seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^ static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  // Dividing by 2 to the 32nd keeps the result below 1.
  return static_cast<double>(h) / 4294967296.0;
}

double SmoothNoise(double x, double y, double cell, std::uint32_t seed) {
  const double gx = x / cell;
  const double gy = y / cell;
  // floor, not a plain cast: -0.5 must fall in cell -1, or the cells on both sides of zero would
  // mirror each other.
  const int x0 = static_cast<int>(std::floor(gx));
  const int y0 = static_cast<int>(std::floor(gy));
  const double fx = gx - x0;
  const double fy = gy - y0;
  // The curve is flat at both ends, so neighbouring cells meet without a crease; 0.25 becomes
  // 0.15625.
  const double sx = fx * fx * (3 - 2 * fx);
  const double sy = fy * fy * (3 - 2 * fy);
  const double a = Hash01(x0, y0, seed);
  const double b = Hash01(x0 + 1, y0, seed);
  const double c = Hash01(x0, y0 + 1, seed);
  const double d = Hash01(x0 + 1, y0 + 1, seed);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

double Fractal(double x, double y, double cell, int octaves, std::uint32_t seed) {
  double sum = 0;
  double weight = 1;
  double total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += SmoothNoise(x, y, cell, seed + static_cast<std::uint32_t>(o) * 1013u) * weight;
    total += weight;
    weight *= 0.5;
    cell *= 0.5;
  }
  // Three octaves weigh 1 + 0.5 + 0.25 = 1.75, and dividing by that brings the sum back to 0..1.
  // At least one octave is needed, or this is 0 / 0.
  return sum / total;
}

std::uint32_t SeedOf(const char* text, std::size_t size) {
  std::uint32_t h = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) {
    h ^= static_cast<unsigned char>(text[i]);
    h *= 16777619u;
  }
  return h;
}

void VerticalGradient(Image& image, Colour top, Colour bottom) {
  for (int y = 0; y < image.height; ++y) {
    const Colour c = Mix(top, bottom, image.height > 1 ? static_cast<double>(y) / (image.height - 1) : 0.0);
    for (int x = 0; x < image.width; ++x) image.At(x, y) = c;
  }
}

void Vignette(Image& image, double strength) {
  const double cx = (image.width - 1) / 2.0;
  const double cy = (image.height - 1) / 2.0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const double dx = (x - cx) / (cx + 1);
      const double dy = (y - cy) / (cy + 1);
      // A corner lies nearly the square root of 2 from the middle, so d is about 1 there.
      const double d = std::min(1.0, std::sqrt(dx * dx + dy * dy) / 1.41421356);
      image.At(x, y) = Shade(image.At(x, y), 1.0 - strength * d * d);
    }
  }
}

void Grain(Image& image, int amount, std::uint32_t seed) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // One n serves all three channels, so the grain changes brightness and leaves the tint
      // nearly alone.
      const double n = (Hash01(x, y, seed) - 0.5) * 2 * amount;
      const Colour c = image.At(x, y);
      image.At(x, y) = Rgb(Clamp(Red(c) + n), Clamp(Green(c) + n), Clamp(Blue(c) + n));
    }
  }
}

}  // namespace vantor::gamefolder
