#pragma once
// The sentence that tells the player what a mission asks.

#include <cstdint>
#include <string>

namespace vantor {

// The objective of a goal with its target and parameter, followed, when
// `withTime` is set, by " in <days> days" or " as soon as possible." (days 0).
std::string ObjectiveText(std::uint8_t goal, std::uint16_t target, std::uint16_t parameter, std::uint16_t days,
                          bool withTime);

}  // namespace vantor
