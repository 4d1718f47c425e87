// Where the 800 x 600 frame stands on screens of other sizes, and how the
// pointer on such a screen is taken back to the frame's pixels.

#include "platform/sys/frame_fit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace vantor::platform {
namespace {

struct FitCase {
  int screenWidth;
  int screenHeight;
  FrameFit fit;  // left, top, width, height, whole factor (0: smoothed)
};

const FitCase kFits[] = {
    {800, 600, {0, 0, 800, 600, 1}},          // as the game was drawn: nothing changes
    {1024, 768, {0, 0, 1024, 768, 0}},        // no whole factor fits: 1.28, smoothed
    {1600, 1200, {0, 0, 1600, 1200, 2}},      // exactly twice
    {1920, 1080, {240, 0, 1440, 1080, 0}},    // 1.8 high, black left and right
    {2560, 1440, {480, 120, 1600, 1200, 2}},  // twice, black all round
    {3840, 2160, {720, 180, 2400, 1800, 3}},  // three times
    {640, 480, {0, 0, 640, 480, 0}},          // smaller than the frame: reduced
    {1366, 768, {171, 0, 1024, 768, 0}},      // the odd pixel of the border goes right
    {1280, 1024, {0, 32, 1280, 960, 0}},      // the width runs out first
    {1599, 1200, {0, 0, 1599, 1199, 0}},      // one pixel short of twice
    {800, 700, {0, 50, 800, 600, 1}},         // room only upwards: unscaled, centred
    {0, 0, {0, 0, 800, 600, 1}},              // a screen that says no size
};

std::string Name(const FitCase& c) { return std::to_string(c.screenWidth) + " x " + std::to_string(c.screenHeight); }

TEST(FrameFitTest, TheFrameFillsTheScreenByTheLargestWholeFactorOrElseKeepsItsShape) {
  for (const FitCase& c : kFits) {
    SCOPED_TRACE(Name(c));
    const FrameFit fit = FitFrame(c.screenWidth, c.screenHeight);
    EXPECT_EQ(fit, c.fit) << fit.Left << " " << fit.Top << " " << fit.Width << " " << fit.Height << " " << fit.Factor;
  }
  EXPECT_TRUE(FitFrame(800, 600).Identity());
  EXPECT_FALSE(FitFrame(800, 700).Identity());
  EXPECT_TRUE(FitFrame(2560, 1440).Sharp());
  EXPECT_FALSE(FitFrame(1920, 1080).Sharp());
}

// Each frame pixel's centre on the screen shows that pixel again (on a
// screen smaller than the frame some pixels give way to a neighbour), and
// the screen pixels that show nothing of the frame are exactly the border.
TEST(FrameFitTest, EveryFramePixelIsReachedAndTheBorderReachesNone) {
  for (const FitCase& c : kFits) {
    if (c.screenWidth == 0) continue;
    SCOPED_TRACE(Name(c));
    const FrameFit& fit = c.fit;
    const int slack = fit.Width < kFrameWidth ? 1 : 0;
    for (int x = 0; x < kFrameWidth; ++x) {
      const FramePoint at = ScreenPointOf(fit, x, 0);
      const auto back = FramePointAt(fit, at.X, at.Y);
      ASSERT_TRUE(back.has_value()) << "frame column " << x;
      ASSERT_LE(std::abs(back->X - x), slack) << "frame column " << x;
    }
    for (int y = 0; y < kFrameHeight; ++y) {
      const FramePoint at = ScreenPointOf(fit, kFrameWidth - 1, y);
      const auto back = FramePointAt(fit, at.X, at.Y);
      ASSERT_TRUE(back.has_value()) << "frame row " << y;
      ASSERT_LE(std::abs(back->Y - y), slack) << "frame row " << y;
    }
    for (int x = -1; x <= c.screenWidth; ++x) {
      const bool inside = x >= fit.Left && x < fit.Left + fit.Width;
      ASSERT_EQ(FramePointAt(fit, x, fit.Top).has_value(), inside) << "screen column " << x;
    }
    for (int y = -1; y <= c.screenHeight; ++y) {
      const bool inside = y >= fit.Top && y < fit.Top + fit.Height;
      ASSERT_EQ(FramePointAt(fit, fit.Left, y).has_value(), inside) << "screen row " << y;
    }
  }
}

// A sharp fit shows each frame pixel as a whole block: every screen pixel of
// the block is that frame pixel, so a click anywhere on it lands there.
TEST(FrameFitTest, ASharpFitTakesEveryPixelOfABlockToItsFramePixel) {
  for (const FitCase& c : kFits) {
    if (!c.fit.Sharp()) continue;
    SCOPED_TRACE(Name(c));
    const int k = c.fit.Factor;
    for (const FramePoint frame : {FramePoint{0, 0}, FramePoint{24, 92}, FramePoint{799, 599}}) {
      for (int dy = 0; dy < k; ++dy) {
        for (int dx = 0; dx < k; ++dx) {
          EXPECT_EQ(FramePointAt(c.fit, c.fit.Left + frame.X * k + dx, c.fit.Top + frame.Y * k + dy), frame);
        }
      }
    }
  }
}

}  // namespace
}  // namespace vantor::platform
