#include "platform/sys/class_random.h"

#include "platform/sys/time_source.h"

namespace vantor::platform {

std::uint32_t RandSeed = 0;

void Randomize() { RandSeed = static_cast<std::uint32_t>(Now().MillisecondsSinceMidnight()) ^ (TickCount() << 10); }

std::uint32_t Random(std::uint32_t n) {
  // A linear congruential step; the high bits of the product scale it to 0..n-1.
  RandSeed = RandSeed * 134775813u + 1u;
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(RandSeed) * n) >> 32);
}

}  // namespace vantor::platform
