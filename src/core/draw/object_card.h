#pragma once
// The object card of a person, jet or company object, its kind badge and the
// strength bar that cards, portraits and panels share.

#include <cstdint>

#include "core/state/colour.h"
#include "platform/ui/canvas.h"

namespace vantor {

// Renders the card into CardBitmap; the caller then draws CardBitmap.
// `slotOrLevel`: 0 the catalogue values, 1..239 an owned item, 240 + level an
// opponent's unit. `side` 0 the player's (green), 1 the opponent's (red, mirrored).
void DrawObjectCard(std::uint16_t row, std::uint16_t strengthOverride, std::uint8_t slotOrLevel, std::uint8_t side,
                    bool noNames);

// A 22 x 16 box in the row's kind colours with the number centred in it.
void DrawKindBadge(std::uint16_t number, std::uint16_t row, int x, int y, platform::Canvas& canvas);

// A horizontal strength bar. With a maximum of 0 the values come from the
// row and the slot, and the bar takes the kind's colour.
void FF_ISPIS_LABEL(int x, int y, std::uint16_t row, std::uint16_t slot, int width, int height, std::uint16_t value,
                    std::uint16_t maximum, Colour colour, platform::Canvas& canvas);

}  // namespace vantor
