#pragma once
// The desktop's display: the mode of the screen the game window is on, or of
// the primary screen while no window shows. The application sets it as the
// desktop display (platform/sys/display.h) while it runs.

#include "platform/sys/display.h"

namespace vantor::platform {

class DesktopDisplay final : public DisplaySource {
 public:
  // All zero without an application object.
  DisplayMode Mode() override;
};

}  // namespace vantor::platform
