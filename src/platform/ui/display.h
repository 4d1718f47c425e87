#pragma once
// The display the game runs on, for the screen-mode check at start.

#include <cstdint>

namespace vantor::platform {

struct DisplayMode {
  std::int32_t Width = 0;  // in device pixels
  std::int32_t Height = 0;
  std::int32_t BitsPerPixel = 0;
  std::int32_t PixelsPerInch = 0;  // the desktop's logical resolution, 96 unscaled
};

// The mode of the screen the game window is on, or of the primary screen
// while no window shows; all zero without an application object.
DisplayMode CurrentDisplayMode();

}  // namespace vantor::platform
