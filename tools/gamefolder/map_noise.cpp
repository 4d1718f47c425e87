/*
 * Builds repeatable noise that varies smoothly from point to point. MapNoise sums octaves of
 * ValueNoise, which blends the hashed values of the four lattice corners around a position. No
 * state is kept, so the result depends on the arguments alone.
 */
#include "gamefolder/map_noise.h"

#include <cmath>

namespace vantor::gamefolder {
namespace {

std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t stream) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^ stream * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

// -1..1 at a lattice corner.
double Corner(std::int32_t x, std::int32_t y, std::uint32_t stream) {
  return static_cast<double>(Hash(x, y, stream) >> 8) / static_cast<double>(1u << 23) - 1.0;
}

// The slope is zero at 0 and 1, so no crease shows where two lattice cells meet.
double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

double ValueNoise(double x, double y, std::uint32_t stream) {
  // A plain cast would turn -0.5 into 0 and leave a negative fraction.
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const auto ix = static_cast<std::int32_t>(fx);
  const auto iy = static_cast<std::int32_t>(fy);
  const double tx = Smooth(x - fx);
  const double ty = Smooth(y - fy);
  const double top = Corner(ix, iy, stream) + (Corner(ix + 1, iy, stream) - Corner(ix, iy, stream)) * tx;
  const double bottom = Corner(ix, iy + 1, stream) + (Corner(ix + 1, iy + 1, stream) - Corner(ix, iy + 1, stream)) * tx;
  return top + (bottom - top) * ty;
}

}  // namespace

double MapNoise(double x, double y, double scale, int octaves, std::uint32_t stream) {
  double sum = 0.0;
  double weight = 1.0;
  double total = 0.0;
  double frequency = 1.0 / scale;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += weight * ValueNoise(x * frequency, y * frequency, stream + static_cast<std::uint32_t>(octave) * 7919u);
    total += weight;
    weight *= 0.7;
    frequency *= 2.0;
  }
  // Dividing by the summed weights, 1 + 0.7 + 0.49 = 2.19 for three octaves, keeps the result in
  // -1..1; octaves must be at least 1.
  return sum / total;
}

}  // namespace vantor::gamefolder
