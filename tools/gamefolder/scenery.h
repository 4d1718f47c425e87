#pragma once
// Pieces of scenery the backgrounds share: skies with clouds, city skylines,
// spotlights, runway floors and soft textures.

#include <cstdint>

#include "image.h"
#include "sketch.h"

namespace vantor::gamefolder {

// A top-to-bottom gradient with a soft cloudy texture of `texture` strength.
Image Backdrop(int width, int height, Colour top, Colour bottom, double texture, std::uint32_t seed);
// Clouds over what is there, denser with `cover` (0..1).
void Clouds(Image& image, double cover, double cell, std::uint32_t seed, Colour tint = Rgb(252, 252, 255));
// Light falling from (x, 0) widening to `spread` at the bottom.
void Spotlight(Image& image, double x, double spread, double strength, Colour light);
// Buildings standing on `base` up to `tallest` pixels high, with lit windows.
void Skyline(Sketch& k, double base, double tallest, Colour body, Colour window, std::uint32_t seed);
// A shiny floor in perspective from `horizon` down.
void Runway(Image& image, int horizon, Colour floor, Colour line);

}  // namespace vantor::gamefolder
