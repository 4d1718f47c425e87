// The retained picture of a form: when OnPaint runs, what a closing form
// uncovers, and what busy waits push to the screen.

#include <gtest/gtest.h>

#include <QPainter>
#include <QRegion>
#include <vector>

#include "platform/sys/time_source.h"
#include "platform/ui/canvas.h"
#include "platform/ui/error_boundary.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"
#include "support/paint_watch.h"
#include "support/screen_driver.h"

namespace vantor::platform {
namespace {

using testing::Later;
using testing::PaintWatch;
using testing::PixelAt;
using testing::ScreenTest;
using testing::Settle;

constexpr Colour kSea = Rgb(0, 0, 160);
constexpr Colour kMark = Rgb(250, 10, 10);

class PaintingTest : public ScreenTest {};

void Fill(Canvas& canvas, Colour colour, const Rect& rect) {
  canvas.brush = {colour, BrushStyle::Solid};
  canvas.FillRect(rect);
}

TEST_F(PaintingTest, OnPaintRunsFromTheEventLoopAfterShowAndAtOnceOnRepaint) {
  Form screen;
  int paints = 0;
  bool activatedFirst = false;
  screen.OnActivate = [&] { activatedFirst = paints == 0; };
  screen.OnPaint = [&] { ++paints; };
  screen.Show();
  EXPECT_EQ(paints, 0);
  Settle();
  EXPECT_EQ(paints, 1);
  EXPECT_TRUE(activatedFirst);
  screen.Repaint();
  EXPECT_EQ(paints, 2);
  screen.Invalidate();
  screen.Invalidate();  // asked twice before the loop runs: painted once
  Settle();
  EXPECT_EQ(paints, 3);
}

TEST_F(PaintingTest, AClosingDialogHasOnlyWhatItCoveredPaintedAgain) {
  Form screen;
  Form dialog(200, 100);  // centred: (300, 250)-(500, 350)
  int paints = 0;
  screen.OnPaint = [&] {
    ++paints;
    Fill(screen.Canvas(), kSea, Bounds(0, 0, 800, 600));
  };
  screen.Show();
  Settle();
  // Marks drawn outside a paint, as the tutorial draws its prompts.
  Fill(screen.Canvas(), kMark, Bounds(10, 10, 5, 5));
  Fill(screen.Canvas(), kMark, Bounds(400, 300, 5, 5));
  Later([&] { dialog.Close(); });
  dialog.ShowModal();
  Settle();
  EXPECT_EQ(paints, 2);
  EXPECT_EQ(screen.Canvas().Pixel(12, 12), kMark);   // never covered: kept
  EXPECT_EQ(screen.Canvas().Pixel(402, 302), kSea);  // was under the dialog: painted again
  EXPECT_EQ(PixelAt(testing::Grab(), 402, 302), kSea);
}

TEST_F(PaintingTest, TheUncoveredPartIsErasedToTheFormColourUnlessTheFormPaintsItAll) {
  Form screen;
  Form dialog(200, 100);
  screen.SetColour(Rgb(192, 192, 192));
  screen.Show();
  Settle();
  Fill(screen.Canvas(), kMark, Bounds(390, 290, 20, 20));
  Later([&] { dialog.Close(); });
  dialog.ShowModal();
  Settle();
  EXPECT_EQ(screen.Canvas().Pixel(400, 300), Rgb(192, 192, 192));

  screen.SetBackgroundErased(false);
  Fill(screen.Canvas(), kMark, Bounds(390, 290, 20, 20));
  Later([&] { dialog.Close(); });
  dialog.ShowModal();
  Settle();
  EXPECT_EQ(screen.Canvas().Pixel(400, 300), kMark);
}

TEST_F(PaintingTest, MovingAFormHasWhatItLeftPaintedAgainBelow) {
  Form screen;
  Form tip(100, 50);
  screen.OnPaint = [&] { Fill(screen.Canvas(), kSea, Bounds(0, 0, 800, 600)); };
  screen.Show();
  tip.SetPosition(0, 0);
  tip.Show();
  Settle();
  Fill(screen.Canvas(), kMark, Bounds(0, 0, 800, 600));
  tip.SetPosition(500, 400);
  Settle();
  EXPECT_EQ(screen.Canvas().Pixel(50, 25), kSea);     // left behind
  EXPECT_EQ(screen.Canvas().Pixel(300, 300), kMark);  // never covered
}

TEST_F(PaintingTest, ABusyWaitShowsWhatWasDrawnWithoutRunningAnyEvent) {
  Form screen;
  screen.OnPaint = [&] { Fill(screen.Canvas(), kSea, Bounds(0, 0, 800, 600)); };
  screen.Show();
  Settle();
  ASSERT_EQ(PixelAt(testing::ScreenContents(), 100, 100), kSea);

  bool eventRan = false;
  Later([&] { eventRan = true; });
  Fill(screen.Canvas(), kMark, Bounds(90, 90, 20, 20));  // one frame of an animation
  PresentBeforeBusyWait();
  EXPECT_EQ(PixelAt(testing::ScreenContents(), 100, 100), kMark);
  EXPECT_FALSE(eventRan);
  Settle();
  EXPECT_TRUE(eventRan);
}

// A handler that draws nothing (a timer's tick, the pointer moving over a
// screen) has nothing painted; one that draws has only what it drew painted.
TEST_F(PaintingTest, OnlyWhatAHandlerDrewIsPaintedAgain) {
  Form screen;
  screen.OnPaint = [&] { Fill(screen.Canvas(), kSea, Bounds(0, 0, 800, 600)); };
  screen.Show();
  Settle();
  PaintWatch watch(screen);

  Timer timer(1);
  timer.TieTo(screen);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  ASSERT_TRUE(testing::RunUntil([&] { return ticks >= 3; }));
  timer.SetEnabled(false);
  RunHandler([] {});
  Settle();
  EXPECT_TRUE(watch.painted.empty()) << "nothing was drawn";

  RunHandler([&] { Fill(screen.Canvas(), kMark, Bounds(200, 150, 30, 20)); });
  Settle();
  QRegion painted;
  for (const QRegion& part : watch.painted) painted |= part;
  EXPECT_EQ(painted, QRegion(200, 150, 30, 20));
  EXPECT_EQ(PixelAt(testing::ScreenContents(), 215, 160), kMark);
}

// What reaches a form's picture past the canvas's primitives is shown too:
// then the whole form is painted again.
TEST_F(PaintingTest, APictureWrittenToPastTheCanvasIsShownWhole) {
  Form screen;
  screen.OnPaint = [&] { Fill(screen.Canvas(), kSea, Bounds(0, 0, 800, 600)); };
  screen.Show();
  Settle();
  RunHandler([&] {
    Fill(screen.Canvas(), kSea, Bounds(0, 0, 10, 10));
    QPainter(&screen.Surface()).fillRect(QRect(500, 400, 10, 10), QColor::fromRgb(ToQRgb(kMark)));
  });
  Settle();
  EXPECT_EQ(PixelAt(testing::ScreenContents(), 505, 405), kMark);
}

// Before a busy wait the window paints what it owes, the controls' changes
// among them, and what was drawn since the last handler ended.
TEST_F(PaintingTest, ABusyWaitShowsAControlsChangeAsWellAsTheDrawing) {
  Form screen;
  screen.OnPaint = [&] { Fill(screen.Canvas(), kSea, Bounds(0, 0, 800, 600)); };
  Label turn(screen, "Turn 1");
  turn.SetAutoSize(false);
  turn.SetBounds(400, 10, 120, 30);
  turn.SetTransparent(false);
  turn.SetColour(colours::kWhite);
  screen.Show();
  Settle();
  ASSERT_EQ(PixelAt(testing::ScreenContents(), 515, 35), colours::kWhite);

  turn.SetBounds(400, 10, 40, 30);  // what was under it shows the form again
  Fill(screen.Canvas(), kMark, Bounds(90, 90, 20, 20));
  PresentBeforeBusyWait();
  const QImage shown = testing::ScreenContents();
  EXPECT_EQ(PixelAt(shown, 515, 35), kSea);
  EXPECT_EQ(PixelAt(shown, 100, 100), kMark);
}

TEST_F(PaintingTest, WhatAHandlerDrawsIsOnTheScreenOnceTheLoopHasRun) {
  Form screen;
  screen.OnPaint = [&] { Fill(screen.Canvas(), kSea, Bounds(0, 0, 800, 600)); };
  screen.OnClick = [&] { Fill(screen.Canvas(), kMark, Bounds(200, 200, 10, 10)); };
  screen.Show();
  Settle();
  testing::Click(screen, 600, 500);
  Settle();
  EXPECT_EQ(PixelAt(testing::ScreenContents(), 205, 205), kMark);
}

TEST_F(PaintingTest, DrawingOnAHiddenFormIsHarmlessAndItIsPaintedWhenShown) {
  Form screen;
  int paints = 0;
  screen.OnPaint = [&] { ++paints; };
  Fill(screen.Canvas(), kMark, Bounds(0, 0, 50, 50));
  screen.Invalidate();
  Settle();
  EXPECT_EQ(paints, 0);
  screen.Show();
  Settle();
  EXPECT_EQ(paints, 1);
  // A first showing starts from the form's colour, as a new window does.
  EXPECT_EQ(PixelAt(testing::Grab(), 10, 10), screen.Colour());
}

}  // namespace
}  // namespace vantor::platform
