// The game's own input script, as the desktop smoke test and the memory
// bench play it: an `until` step waits for the pixel it names and reads back
// that pixel only, so that the check adds nothing to what the game holds.

#include "platform/ui/input_script.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QRegion>
#include <cstdlib>
#include <vector>

#include "platform/temp_folder.h"
#include "platform/ui/buttons.h"
#include "platform/ui/canvas.h"
#include "platform/ui/form.h"
#include "support/paint_watch.h"
#include "support/screen_driver.h"

namespace vantor::platform {
namespace {

using testing::PaintWatch;
using testing::RunUntil;
using testing::ScreenTest;
using testing::Settle;

class InputScriptTest : public ScreenTest {};

TEST_F(InputScriptTest, UntilWaitsForItsOnePixelAndDrawsNothingElse) {
  Form screen;
  screen.OnPaint = [&] {
    Canvas& canvas = screen.Canvas();
    canvas.brush = {Rgb(0, 0, 160), BrushStyle::Solid};
    canvas.FillRect(Bounds(0, 0, 800, 600));
    canvas.brush = {Rgb(250, 10, 10), BrushStyle::Solid};
    canvas.FillRect(Bounds(485, 38, 1, 1));  // the one pixel of its colour
  };
  Button next(screen, "Next");
  next.SetBounds(10, 10, 80, 25);
  std::vector<QRegion> paintedBeforeTheClick;
  bool clicked = false;
  screen.Show();
  Settle();

  PaintWatch watch(screen);
  next.OnClick = [&] {
    paintedBeforeTheClick = watch.painted;
    clicked = true;
  };
  testing::TempFolder folder;
  setenv("VANTOR_INPUT_SCRIPT", folder.Write("menu.steps", "until 485 38 fa0a0a 5000\nclick 20 20\n").c_str(), 1);
  StartInputScript();
  unsetenv("VANTOR_INPUT_SCRIPT");

  // A pixel read from the wrong place never shows the colour, and the script ends the program.
  ASSERT_TRUE(RunUntil([&] { return clicked; }, 10000));
  ASSERT_FALSE(paintedBeforeTheClick.empty()) << "the pixel was never read";
  for (const QRegion& region : paintedBeforeTheClick) {
    const QRect drawn = region.boundingRect();
    EXPECT_EQ(drawn, QRect(485, 38, 1, 1))
        << "drawn: " << drawn.width() << " x " << drawn.height() << " at " << drawn.x() << ", " << drawn.y();
  }
}

}  // namespace
}  // namespace vantor::platform
