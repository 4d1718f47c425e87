// The small helpers: the arrow, a form's shadow, the factory hint and the
// text screens' font set-up, with what each leaves changed on the canvas.

#include "core/draw/widgets.h"

#include <gtest/gtest.h>

#include "core/draw/drawing_test.h"
#include "core/draw/kit/canvas_kit.h"
#include "core/draw/scaled_size.h"

namespace vantor {
namespace {

using platform::Bitmap;
using platform::BrushStyle;

constexpr Colour kPaper = Rgb(10, 20, 30);
constexpr Colour kInk = Rgb(200, 40, 90);

class WidgetsTest : public testing::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    canvas().brush = {kPaper, BrushStyle::Solid};
    canvas().FillRect({0, 0, 400, 100});
    canvas().brush = {Rgb(7, 7, 7), BrushStyle::Clear};
  }
  platform::Canvas& canvas() { return bitmap_.Canvas(); }
  Bitmap bitmap_{400, 100};
};

TEST_F(WidgetsTest, ArrowsPointLeftOrRightFromTheirBase) {
  FF_DRAW_ARROW(50, 10, 8, 1, canvas(), kInk);
  EXPECT_EQ(At(bitmap_, 42, 18), kInk);  // the tip
  EXPECT_EQ(At(bitmap_, 50, 10), kInk);
  EXPECT_EQ(At(bitmap_, 50, 26), kInk);
  EXPECT_EQ(At(bitmap_, 46, 18), kInk);  // filled
  EXPECT_EQ(At(bitmap_, 51, 18), kPaper);

  FF_DRAW_ARROW(150, 10, 8, 2, canvas(), kInk);
  EXPECT_EQ(At(bitmap_, 158, 18), kInk);
  EXPECT_EQ(At(bitmap_, 149, 18), kPaper);

  EXPECT_EQ(canvas().brush, (platform::Brush{Rgb(7, 7, 7), BrushStyle::Clear}));
  EXPECT_EQ(canvas().pen.colour, kInk);
}

TEST_F(WidgetsTest, TheShadowRunsAlongTheRightAndBottomEdgesAndKeepsItsPen) {
  FF_DRAW_SHADOW(canvas(), 200, 100);  // a form of 200 x 100 in the corner
  for (int x = 0; x < 199; ++x) EXPECT_EQ(At(bitmap_, x, 98), colours::kBlack) << x;
  for (int y = 0; y < 99; ++y) EXPECT_EQ(At(bitmap_, 198, y), colours::kBlack) << y;
  EXPECT_EQ(At(bitmap_, 100, 96), kPaper);
  EXPECT_EQ(At(bitmap_, 196, 50), kPaper);
  EXPECT_EQ(canvas().pen.colour, colours::kBlack);
  EXPECT_EQ(canvas().pen.width, 3);
}

TEST_F(WidgetsTest, TheFactoryHintIsBlackOnYellowAndGivesEverythingBack) {
  canvas().font = {"Courier New", 14, Rgb(1, 1, 1), true};
  canvas().pen.colour = kInk;
  const platform::Font font = canvas().font;
  FF_DRAW_BUILD_FACTORY_HINT(canvas(), 0, 5, 40);

  EXPECT_EQ(At(bitmap_, 5, 43), colours::kYellow);
  const int width = kit::TextWidth(kit::Scaled("SMAllfonts", 7), " Production lower than sales: build Factory ");
  EXPECT_GT(CountColour(bitmap_, {5, 43, 5 + width, 60}, colours::kBlack), 0);
  EXPECT_EQ(At(bitmap_, 5 + width, 44), kPaper);
  EXPECT_EQ(At(bitmap_, 5, 42), kPaper);
  EXPECT_EQ(canvas().font, font);
  EXPECT_EQ(canvas().brush, (platform::Brush{Rgb(7, 7, 7), BrushStyle::Clear}));
  EXPECT_EQ(canvas().pen.colour, kInk);
}

TEST_F(WidgetsTest, TextOutShowsNothingAndLeavesTheFontSetForTheTextScreens) {
  canvas().font = {"Courier New", 14, Rgb(1, 1, 1), true, true};
  const QImage before = bitmap_.Image().copy();
  FF_TEXT_OUT(10, 10, canvas(), kInk, Rgb(5, 5, 5), 3);

  EXPECT_EQ(bitmap_.Image(), before);
  EXPECT_EQ(canvas().brush, (platform::Brush{Rgb(7, 7, 7), BrushStyle::Clear}));
  EXPECT_EQ(canvas().font.colour, Rgb(1, 1, 1));
  EXPECT_EQ(canvas().font.name, "ARIAL");
  EXPECT_EQ(canvas().font.size, ScaledSize(7));
  EXPECT_FALSE(canvas().font.bold);
  EXPECT_FALSE(canvas().font.italic);
}

}  // namespace
}  // namespace vantor
