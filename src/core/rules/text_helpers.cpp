#include "core/rules/text_helpers.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/state/game_state.h"

namespace vantor {

std::string_view ContinentName(int continent) {
  static constexpr std::array<std::string_view, 8> kNames = {"",     "Europe", "N.America", "S.America", "Middle East",
                                                             "Asia", "Africa", "Russia"};
  return continent >= 1 && continent <= 7 ? kNames[static_cast<std::size_t>(continent)] : std::string_view();
}

std::uint8_t FF_LINE_POINTS(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2, std::uint8_t step,
                            LinePoints& points) {
  points.Fill(MapPoint{});
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const bool alongX = dx >= dy;
  const int length = std::max(dx, dy);
  if (step == 0) return 0;
  int count = static_cast<std::uint8_t>(length / step);
  if (count == 0 || length <= step) return 0;
  if (length % step < 3) {
    count -= 1;
    if (count == 0) return 0;
  }
  // The table holds 50 points; a longer line stops at the 50th.
  count = std::min(count, LinePoints::kLast);
  const int sx = x2 > x1 ? 1 : x2 < x1 ? -1 : 0;
  const int sy = y2 > y1 ? 1 : y2 < y1 ? -1 : 0;
  const int other = alongX ? dy : dx;
  const int otherStep = other == 0 ? 0 : other * step / length;
  const int xstep = alongX ? step : otherStep;
  const int ystep = alongX ? otherStep : step;
  for (int i = 1; i <= count; ++i) points[i] = MapPoint{x1 + sx * xstep * i, y1 + sy * ystep * i};
  points[0].x = count;
  return static_cast<std::uint8_t>(count);
}

std::string FF_SPACES(std::int8_t n) { return n <= 0 ? std::string() : std::string(std::min<int>(n, 51), ' '); }

DigitList FF_DIGITS(std::uint16_t value) {
  DigitList digits;
  if (value <= 9) {
    digits[1] = value;
  } else if (value <= 99) {
    digits[1] = value / 10;
    digits[2] = value % 10;
  } else if (value >= 101 && value <= 999) {
    digits[1] = value / 100;
    digits[2] = value / 10 % 10;
    digits[3] = value % 10;
  }
  return digits;
}

ShortString<65> FF_CONTINENT_NAMES(std::int32_t code) {
  const DigitList digits = FF_DIGITS(static_cast<std::uint16_t>(code));
  const int named =
      static_cast<int>(std::count_if(digits.begin(), digits.end(), [](std::uint16_t d) { return d != 0; }));
  std::string text;
  for (int i = 1; i <= named; ++i) {
    if (named > 1 && i == named) text += " & ";
    text += ContinentName(digits[i]);
    if (i < named - 1) text += ", ";
  }
  return text;
}

void FF_REGION_NAME(std::uint8_t code, ShortString<30>& text) {
  if (code == 0) {
    text = "Whole World";
  } else if (code >= 12 && code <= 77) {
    text = std::string(ContinentName(code / 10)) + "/" + std::string(ContinentName(code % 10));
  } else if (code >= 201 && code <= 207) {
    text = ContinentName(code - 200);
  }
}

ShortString<30> FF_LEVEL_NAME(std::int8_t level, std::uint8_t brand) {
  if (level < 1 || level > 5) return {};
  return brand != 0 ? Settings.BrandLevels[level].Name : Settings.EconomyLevels[level].Name;
}

}  // namespace vantor
