#pragma once
// The info card with an item's values, and the strength card of the
// player's character.

#include <cstdint>

#include "platform/ui/canvas.h"

namespace vantor {

// The info card at (x, y). A non-zero `strength` describes catalogue row
// `row` with that strength and `experience`; without one, the owned item in
// `slot`, or for slot 0 the catalogue row. With price: the price box below,
// "Price:" or, when owned, what was paid. `red`: an opponent's unit.
void FF_DRAW_UNIT_CARD(int x, int y, std::uint16_t row, std::uint16_t slot, std::uint16_t strength,
                       std::uint16_t experience, platform::Canvas& canvas, bool withPrice, bool owned, bool red);

// The fashion, business and brand rows of the player's character: framed as
// on the character choice, or unframed as in the status panel.
void FF_DRAW_STRENGTH_CARD(int x, int y, std::uint16_t row, platform::Canvas& canvas, bool framed);

}  // namespace vantor
