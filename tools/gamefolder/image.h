#pragma once
// A plain picture in memory, the form every generated picture takes before
// it is written: width x height colours, row by row from the top.

#include <cstdint>
#include <vector>

#include "platform/sys/colour.h"

namespace vantor::gamefolder {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;

  Image() = default;
  Image(int w, int h, Colour fill = colours::kBlack)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

  Colour& At(int x, int y) {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
  Colour At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
  bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  // Copies `part` with its top-left at (x, y); pixels of `key` are left out when `keyed`.
  void Paste(const Image& part, int x, int y, bool keyed = false, Colour key = 0);
};

constexpr std::uint8_t Red(Colour c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t Green(Colour c) { return static_cast<std::uint8_t>(c >> 8 & 0xFF); }
constexpr std::uint8_t Blue(Colour c) { return static_cast<std::uint8_t>(c >> 16 & 0xFF); }

// a + (b - a) * t for t in 0..1.
Colour Mix(Colour a, Colour b, double t);
// Brighter above 1, darker below.
Colour Shade(Colour c, double factor);
// Never pure white: keeps a picture's light parts apart from a white key.
Colour AvoidWhite(Colour c);

// Repeatable noise: the same inputs give the same value, 0..1.
double Hash01(int x, int y, std::uint32_t seed);
// Smooth value noise over cells of `cell` pixels, 0..1.
double SmoothNoise(double x, double y, double cell, std::uint32_t seed);
// Several octaves of SmoothNoise, 0..1.
double Fractal(double x, double y, double cell, int octaves, std::uint32_t seed);
// A seed from a name, so each picture code gets its own look.
std::uint32_t SeedOf(const char* text, std::size_t size);

// Fills top to bottom from `top` to `bottom` colour.
void VerticalGradient(Image& image, Colour top, Colour bottom);
// Darkens towards the edges by up to `strength`.
void Vignette(Image& image, double strength);
// Adds a grain of +-amount in each channel.
void Grain(Image& image, int amount, std::uint32_t seed);

}  // namespace vantor::gamefolder
