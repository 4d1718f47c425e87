#pragma once
// Painting without a window: tools that draw pictures and text (the content
// generator) need the desktop library running, but no display. While an
// OffscreenSession lives, canvases can draw text with the game's fonts.

#include <memory>

namespace vantor::platform {

class OffscreenSession {
 public:
  // Starts a headless application unless one is running already.
  OffscreenSession();
  ~OffscreenSession();
  OffscreenSession(const OffscreenSession&) = delete;
  OffscreenSession& operator=(const OffscreenSession&) = delete;

 private:
  struct Application;
  std::unique_ptr<Application> app_;
};

}  // namespace vantor::platform
