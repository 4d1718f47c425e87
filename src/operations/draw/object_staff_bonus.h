#pragma once
// The employees that add to a company object's strength, drawn beside it on
// the side panel, the company objects overview and the base screen.

#include <cstdint>

namespace vantor::platform {
class Canvas;
}

namespace vantor {

// The object in `slot` with the company's people of its strength kind in
// `country`: their strengths as one text at (x, y), or with portraits, one
// small portrait a member; `layout` puts the strengths under the line. The
// canvas tools come back as they were.
void DrawObjectStaffBonus(std::uint8_t country, std::uint16_t slot, int x, int y, platform::Canvas& canvas, bool layout,
                          bool portraits);

}  // namespace vantor
