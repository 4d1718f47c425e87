#pragma once
// The small square portraits of the strips, panels and lists.

#include <cstdint>

namespace vantor {

// Renders the row's portrait of size 1, 2 or 3 (15, 27 or 52 pixels) into
// PortraitBitmap; the caller then draws it. The bar shows the owned item's
// strength in `slot`, or the catalogue's for slot 0.
void FF_MAKE_PORTRAIT(std::uint16_t row, std::uint8_t size, std::uint16_t slot);

}  // namespace vantor
