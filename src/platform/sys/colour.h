#pragma once
// Colours as the game stores them: blue * 65536 + green * 256 + red.

#include <cstdint>

namespace vantor {

using Colour = std::uint32_t;

constexpr Colour Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<Colour>(blue) << 16 | static_cast<Colour>(green) << 8 | red;
}

namespace colours {
inline constexpr Colour kBlack = Rgb(0, 0, 0);
inline constexpr Colour kWhite = Rgb(255, 255, 255);
inline constexpr Colour kRed = Rgb(255, 0, 0);
inline constexpr Colour kLime = Rgb(0, 255, 0);
inline constexpr Colour kBlue = Rgb(0, 0, 255);
inline constexpr Colour kYellow = Rgb(255, 255, 0);
inline constexpr Colour kFuchsia = Rgb(255, 0, 255);
inline constexpr Colour kAqua = Rgb(0, 255, 255);
inline constexpr Colour kNavy = Rgb(0, 0, 128);
inline constexpr Colour kGrey = Rgb(128, 128, 128);
inline constexpr Colour kPurple = Rgb(128, 0, 128);  // the transparent colour of cards and portraits
}  // namespace colours

}  // namespace vantor
