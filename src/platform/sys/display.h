#pragma once
// The display the game runs on, for the screen-mode check at start. The
// desktop layer reads it while the application runs; a test installs a
// display of its own over the desktop's. Without either every value is 0.

#include <cstdint>

namespace vantor::platform {

struct DisplayMode {
  std::int32_t Width = 0;  // in device pixels
  std::int32_t Height = 0;
  std::int32_t BitsPerPixel = 0;
  std::int32_t PixelsPerInch = 0;  // the desktop's logical resolution, 96 unscaled
};

class DisplaySource {
 public:
  virtual ~DisplaySource() = default;
  virtual DisplayMode Mode() = 0;
};

// The desktop's own display, set by the desktop layer; nullptr when it ends.
void SetDesktopDisplay(DisplaySource* desktop);
// Replaces the display for the whole program; nullptr restores the desktop's.
void InstallDisplaySource(DisplaySource* source);

DisplayMode CurrentDisplayMode();

}  // namespace vantor::platform
