#pragma once
// Colours of the cards, portraits and strips beside the basic ones.

#include "core/state/colour.h"

namespace vantor::palette {

inline constexpr Colour kSilver = Rgb(192, 192, 192);
inline constexpr Colour kGreen = Rgb(0, 128, 0);
inline constexpr Colour kCardBand = Rgb(0, 111, 0);       // the lower band of the player's cards
inline constexpr Colour kOpponentPanel = Rgb(217, 0, 0);  // the info card of an opponent's unit

}  // namespace vantor::palette
