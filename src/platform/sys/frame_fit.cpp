#include "platform/sys/frame_fit.h"

#include <algorithm>
#include <cstdint>

namespace vantor::platform {
namespace {

// floor(a / b) for b > 0, also for a below 0 (points left of the frame).
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The frame pixel under the centre of screen pixel `at` along one axis.
std::optional<int> FrameAxis(int at, int start, int size, int frameSize) {
  const std::int64_t doubled = 2 * (static_cast<std::int64_t>(at) - start) + 1;
  const std::int64_t pixel = FloorDiv(doubled * frameSize, 2 * static_cast<std::int64_t>(size));
  if (pixel < 0 || pixel >= frameSize) return std::nullopt;
  return static_cast<int>(pixel);
}

int ScreenAxis(int frameAt, int start, int size, int frameSize) {
  const std::int64_t doubled = 2 * static_cast<std::int64_t>(frameAt) + 1;
  return start + static_cast<int>(FloorDiv(doubled * size, 2 * static_cast<std::int64_t>(frameSize)));
}

}  // namespace

FrameFit FitFrame(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return {};
  FrameFit fit;
  const int factor = std::min(screenWidth / kFrameWidth, screenHeight / kFrameHeight);
  if (factor >= 2 || (screenWidth == kFrameWidth && screenHeight == kFrameHeight)) {
    fit.Factor = std::max(factor, 1);
    fit.Width = kFrameWidth * fit.Factor;
    fit.Height = kFrameHeight * fit.Factor;
  } else {
    fit.Factor = 0;
    // The side that runs out first sets the size; the other keeps 4:3.
    if (static_cast<std::int64_t>(screenWidth) * kFrameHeight <=
        static_cast<std::int64_t>(screenHeight) * kFrameWidth) {
      fit.Width = screenWidth;
      fit.Height = std::max(1, static_cast<int>(static_cast<std::int64_t>(screenWidth) * kFrameHeight / kFrameWidth));
    } else {
      fit.Height = screenHeight;
      fit.Width = std::max(1, static_cast<int>(static_cast<std::int64_t>(screenHeight) * kFrameWidth / kFrameHeight));
    }
    // A screen of 800 x 600 or more in one side only still shows the frame unscaled.
    if (fit.Width == kFrameWidth && fit.Height == kFrameHeight) fit.Factor = 1;
  }
  fit.Left = (screenWidth - fit.Width) / 2;
  fit.Top = (screenHeight - fit.Height) / 2;
  return fit;
}

std::optional<FramePoint> FramePointAt(const FrameFit& fit, int screenX, int screenY) {
  const std::optional<int> x = FrameAxis(screenX, fit.Left, fit.Width, kFrameWidth);
  const std::optional<int> y = FrameAxis(screenY, fit.Top, fit.Height, kFrameHeight);
  if (!x || !y) return std::nullopt;
  return FramePoint{*x, *y};
}

FramePoint ScreenPointOf(const FrameFit& fit, int frameX, int frameY) {
  return {ScreenAxis(frameX, fit.Left, fit.Width, kFrameWidth), ScreenAxis(frameY, fit.Top, fit.Height, kFrameHeight)};
}

}  // namespace vantor::platform
