#pragma once
// A small repeatable random source for the drawings: the same seed always
// gives the same picture.

#include <cstdint>

namespace vantor::gamefolder {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 0x6D2B79F5u) {}
  std::uint32_t Next() {
    std::uint32_t z = (state_ += 0x6D2B79F5u);
    z = (z ^ (z >> 15)) * (z | 1u);
    z ^= z + (z ^ (z >> 7)) * (z | 61u);
    return z ^ (z >> 14);
  }
  double Unit() { return static_cast<double>(Next()) / 4294967296.0; }                          // 0..1
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }                        // lo..hi
  int Pick(int count) { return static_cast<int>(Next() % static_cast<std::uint32_t>(count)); }  // 0..count-1
  bool Chance(double p) { return Unit() < p; }

 private:
  std::uint32_t state_;
};

}  // namespace vantor::gamefolder
