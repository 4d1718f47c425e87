#pragma once
// Smooth noise for coasts and borders, from integer hashing only, so the
// same map comes out on every run.

#include <cstdint>

namespace vantor::gamefolder {

// Value noise in -1..1 with features about `scale` pixels apart, summed over
// `octaves` halvings of the scale. Each stream gives unrelated noise.
double MapNoise(double x, double y, double scale, int octaves, std::uint32_t stream);

}  // namespace vantor::gamefolder
