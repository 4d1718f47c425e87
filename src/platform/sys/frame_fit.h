#pragma once
// Where the game's 800 x 600 frame stands on a screen of another size. The
// frame is never drawn anew at the screen's size: it is shown enlarged (or
// reduced) as a picture, centred on black, and the pointer is taken back to
// the frame's own pixels, so every click lands where it would at 800 x 600.
//   - By the largest whole factor k = floor(min(W / 800, H / 600)) when k is
//     2 or more: every frame pixel becomes a k x k block, sharp.
//   - Otherwise to the largest size of the frame's 4:3 shape that fits,
//     smoothed, as no whole factor fits (1024 x 768 shows it at 1.28).
// A screen of exactly 800 x 600 shows the frame as it is.

#include <optional>

namespace vantor::platform {

inline constexpr int kFrameWidth = 800;
inline constexpr int kFrameHeight = 600;

struct FrameFit {
  int Left = 0;  // the frame's place on the screen, in screen pixels
  int Top = 0;
  int Width = kFrameWidth;
  int Height = kFrameHeight;
  int Factor = 1;  // the whole factor of a sharp fit; 0 when the fit is smoothed

  bool Sharp() const { return Factor > 0; }
  bool Identity() const { return Factor == 1 && Left == 0 && Top == 0; }
  bool operator==(const FrameFit&) const = default;
};

struct FramePoint {
  int X = 0;
  int Y = 0;
  bool operator==(const FramePoint&) const = default;
};

// The fit on a screen of that size; a screen of no size keeps the frame as it is.
FrameFit FitFrame(int screenWidth, int screenHeight);

// The frame pixel that the screen pixel shows (the one under its centre), or
// none on the black border.
std::optional<FramePoint> FramePointAt(const FrameFit& fit, int screenX, int screenY);

// The screen pixel under the centre of a frame pixel: where a click on that
// frame pixel is made.
FramePoint ScreenPointOf(const FrameFit& fit, int frameX, int frameY);

}  // namespace vantor::platform
