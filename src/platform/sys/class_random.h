#pragma once
// The second random generator, beside the game's own one:
// Randomize seeds it from the clock, Random(n) draws 0..n-1 (Random(0) = 0).

#include <cstdint>

namespace vantor::platform {

extern std::uint32_t RandSeed;

void Randomize();
std::uint32_t Random(std::uint32_t n);

}  // namespace vantor::platform
