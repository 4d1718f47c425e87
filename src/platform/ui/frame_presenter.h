#pragma once
// Inside the layer only: on a screen that is not 800 x 600, the window the
// desktop shows. It fills the screen and shows the game's frame (the one
// 800 x 600 widget every form lives in) enlarged by the rule of
// platform/sys/frame_fit.h, centred on black. The frame is drawn as always, at
// its own pixels; the pointer is taken back to the frame pixel under it, and
// the keys go to the frame's control that has the keyboard.

#include <QPoint>

#include "platform/sys/frame_fit.h"

class QScreen;
class QWidget;

namespace vantor::platform {

class FramePresenter {
 public:
  // Takes the frame in: from now on it lives and dies with the presenter.
  FramePresenter(QWidget& frame, QScreen* screen);
  ~FramePresenter();
  FramePresenter(const FramePresenter&) = delete;
  FramePresenter& operator=(const FramePresenter&) = delete;

  QWidget* Window() const;
  // Full screen, on the screen it was made for.
  void Show();
  // Puts the frame as it is now on the screen before returning.
  void Present();
  // The fit for the window's present size, in device pixels.
  FrameFit Fit() const;
  // The point of the window under the centre of a frame pixel.
  QPoint WindowPointOf(QPoint framePoint) const;

 private:
  class View;
  View* view_;
};

// Whether the frame needs a presenter on that screen: it must be scaled to
// fill it. Where it fits unscaled (800 x 600, or the headless desktop's
// 800 x 800) the frame is the window, as the desktop places it.
bool NeedsPresenter(const QScreen* screen);

}  // namespace vantor::platform
