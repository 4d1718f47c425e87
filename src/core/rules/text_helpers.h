#pragma once
// Small texts and lists the screens share: points along a line, blanks,
// digits, and the names of continents, regions and levels.

#include <cstdint>
#include <string>

#include "core/state/short_string.h"
#include "core/state/table.h"
#include "core/state/world.h"

namespace vantor {

// Entry 0's x holds the number of points, entries 1..count the points.
using LinePoints = Table<MapPoint, 0, 50>;
using DigitList = Table<std::uint16_t, 1, 3>;

// Points every `step` pixels from (x1, y1) towards (x2, y2), for moving a card.
std::uint8_t FF_LINE_POINTS(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, std::uint8_t step,
                            LinePoints& points);

std::string FF_SPACES(std::int8_t n);
DigitList FF_DIGITS(std::uint16_t value);

// The names of the continents whose numbers are the decimal digits of `code`:
// 346 gives "S.America, Middle East & Africa".
ShortString<65> FF_CONTINENT_NAMES(std::int32_t code);

// Leaves `text` as it was for a code that names no region.
void FF_REGION_NAME(std::uint8_t code, ShortString<30>& text);

ShortString<30> FF_LEVEL_NAME(std::int8_t level, std::uint8_t brand);

// The name of continent 1..7, empty for any other number.
std::string_view ContinentName(int continent);

}  // namespace vantor
