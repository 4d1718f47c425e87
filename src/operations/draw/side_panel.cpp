#include "operations/draw/side_panel.h"

namespace vantor {

void DrawSidePanel(platform::Canvas&) {}

void DrawBaseSlots(std::uint8_t, platform::Canvas&, std::uint8_t) {}

}  // namespace vantor
