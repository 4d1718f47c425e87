// Rectangle copies, mirrored by reversed rectangles, under the copy modes;
// bitmaps drawn opaque or with their transparent colour; mirrored bitmaps.

#include <gtest/gtest.h>

#include "canvas_support.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/picture.h"

namespace vantor::platform {
namespace {

using testing::Filled;
using testing::Gradient;
using testing::PixelsOf;
using testing::RectPixels;

// Its blue is 30 where Gradient writes 7, so no copied gradient pixel can be mistaken for
// untouched paper when pixels are counted.
constexpr Colour kPaper = Rgb(10, 20, 30);

TEST(CopyRectTest, CopiesTheRectangleOntoTheTarget) {
  const Bitmap source = Gradient(8, 8);
  Bitmap target = Filled(10, 10, kPaper);
  // Rectangles are left, top, right, bottom, with right and bottom outside. Three by two pixels
  // move from (1, 2) to (4, 5), so each target pixel shows the source 3 to the left and 3 up.
  target.Canvas().CopyRect({4, 5, 7, 7}, source.Canvas(), {1, 2, 4, 4});
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool inside = x >= 4 && x < 7 && y >= 5 && y < 7;
      EXPECT_EQ(target.Canvas().Pixel(x, y), inside ? Rgb(x - 3, y - 3, 7) : kPaper) << x << "," << y;
    }
  }
}

// The flips are those expected in the result, not switches passed to the copy; the copy learns of
// them only from edges given in reverse.
struct MirrorCase {
  Rect to;
  Rect from;
  bool flipX;
  bool flipY;
};

// A reversed rectangle covers the same pixels as the ordered one: {6, 0, 0, 5} is still columns 0
// to 5. Only the direction turns, so column 0 shows source column 5.
TEST(CopyRectTest, ReversedRectanglesMirror) {
  const MirrorCase cases[] = {
      {{6, 0, 0, 5}, {0, 0, 6, 5}, true, false},
      {{0, 5, 6, 0}, {0, 0, 6, 5}, false, true},
      {{6, 5, 0, 0}, {0, 0, 6, 5}, true, true},
      {{0, 0, 6, 5}, {6, 0, 0, 5}, true, false},   // the source reversed mirrors too
      {{6, 0, 0, 5}, {6, 0, 0, 5}, false, false},  // both reversed cancel out
  };
  const Bitmap source = Gradient(6, 5);
  for (const MirrorCase& c : cases) {
    Bitmap target = Filled(6, 5, kPaper);
    target.Canvas().CopyRect(c.to, source.Canvas(), c.from);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 6; ++x) {
        const int sx = c.flipX ? 5 - x : x;
        const int sy = c.flipY ? 4 - y : y;
        EXPECT_EQ(target.Canvas().Pixel(x, y), Rgb(sx, sy, 7)) << x << "," << y;
      }
    }
  }
}

// Each channel is ANDed with the brush: F0 & 3C = 30, 3C & FF = 3C, FF & 0F = 0F. The white target
// has no say in the result.
TEST(CopyRectTest, MergeCopyIsSourceAndBrush) {
  Bitmap source = Filled(4, 4, Rgb(0xF0, 0x3C, 0xFF));
  Bitmap target = Filled(4, 4, colours::kWhite);
  Canvas& canvas = target.Canvas();
  canvas.brush.colour = Rgb(0x3C, 0xFF, 0x0F);
  canvas.copyMode = CopyMode::MergeCopy;
  canvas.CopyRect({0, 0, 4, 4}, source.Canvas(), {0, 0, 4, 4});
  EXPECT_EQ(PixelsOf(canvas, Rgb(0x30, 0x3C, 0x0F)).size(), 16u);
}

TEST(CopyRectTest, CopyModesCombineSourceAndTarget) {
  struct Case {
    CopyMode mode;
    Colour expected;
  };
  // The reds CC and AA are 1100 and 1010 in each half byte, so they meet all four pairs of source
  // and target bits, and no two of the combining modes give the same red. MergePaint, for one, is
  // the inverted source OR the target: 33 | AA = BB.
  const Colour s = Rgb(0xCC, 0x0F, 0x00);
  const Colour d = Rgb(0xAA, 0xF0, 0xFF);
  const Case cases[] = {
      {CopyMode::SrcCopy, s},
      {CopyMode::SrcAnd, Rgb(0x88, 0x00, 0x00)},
      {CopyMode::SrcPaint, Rgb(0xEE, 0xFF, 0xFF)},
      {CopyMode::SrcInvert, Rgb(0x66, 0xFF, 0xFF)},
      {CopyMode::NotSrcCopy, Rgb(0x33, 0xF0, 0xFF)},
      {CopyMode::DstInvert, Rgb(0x55, 0x0F, 0x00)},
      {CopyMode::MergePaint, Rgb(0xBB, 0xF0, 0xFF)},
      {CopyMode::Blackness, colours::kBlack},
      {CopyMode::Whiteness, colours::kWhite},
  };
  const Bitmap source = Filled(2, 2, s);
  for (const Case& c : cases) {
    Bitmap target = Filled(2, 2, d);
    target.Canvas().copyMode = c.mode;
    target.Canvas().CopyRect({0, 0, 2, 2}, source.Canvas(), {0, 0, 2, 2});
    EXPECT_EQ(target.Canvas().Pixel(1, 1), c.expected) << static_cast<int>(c.mode);
  }
}

// No blending takes place: each source pixel becomes a block of two by two, so target (5, 3) shows
// source (2, 1). A smoothing scale would produce colours the gradient lacks.
TEST(CopyRectTest, ScalesToTheTargetRectangle) {
  const Bitmap source = Gradient(3, 2);
  Bitmap target = Filled(6, 4, kPaper);
  target.Canvas().CopyRect({0, 0, 6, 4}, source.Canvas(), {0, 0, 3, 2});
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(target.Canvas().Pixel(x, y), Rgb(x / 2, y / 2, 7));
  }
}

TEST(CopyRectTest, OverlappingCopyWithinOneCanvasReadsTheOldPixels) {
  // The deploy strip scrolls by copying onto itself shifted.
  Bitmap strip = Gradient(10, 3);
  // The copy has to read from the picture as it was. Moving pixel by pixel from the left, column 4
  // would read column 2 after it had been overwritten and show 0 instead of 2. Columns 0 and 1 lie
  // outside the target and keep their pixels.
  strip.Canvas().CopyRect({2, 0, 10, 3}, strip.Canvas(), {0, 0, 8, 3});
  for (int x = 2; x < 10; ++x) EXPECT_EQ(strip.Canvas().Pixel(x, 1), Rgb(x - 2, 1, 7));
  EXPECT_EQ(strip.Canvas().Pixel(0, 1), Rgb(0, 1, 7));
}

// Clipping cuts the copy without shifting or rescaling the rest. Two columns fall off the left and
// two rows off the bottom, so source (2, 0) lands on (0, 3) and four pixels change. In the second
// copy only source columns and rows 2 and 3 exist, again four.
TEST(CopyRectTest, ClipsAtBothPictures) {
  const Bitmap source = Gradient(4, 4);
  Bitmap target = Filled(5, 5, kPaper);
  target.Canvas().CopyRect({-2, 3, 2, 7}, source.Canvas(), {0, 0, 4, 4});
  EXPECT_EQ(target.Canvas().Pixel(0, 3), Rgb(2, 0, 7));
  EXPECT_EQ(target.Canvas().Pixel(1, 4), Rgb(3, 1, 7));
  EXPECT_EQ(PixelsOf(target.Canvas(), kPaper).size(), 25u - 4u);
  // Source pixels off the source leave the target as it was.
  Bitmap second = Filled(5, 5, kPaper);
  second.Canvas().CopyRect({0, 0, 5, 5}, source.Canvas(), {2, 2, 7, 7});
  EXPECT_EQ(second.Canvas().Pixel(1, 1), Rgb(3, 3, 7));
  EXPECT_EQ(second.Canvas().Pixel(2, 2), kPaper);
  EXPECT_EQ(PixelsOf(second.Canvas(), kPaper).size(), 25u - 4u);
}

TEST(DrawTest, OpaqueBitmapCoversItsWholeArea) {
  const Bitmap card = Gradient(3, 2);
  Bitmap screen = Filled(8, 8, kPaper);
  screen.Canvas().Draw(4, 5, card);
  EXPECT_EQ(screen.Canvas().Pixel(4, 5), Rgb(0, 0, 7));
  EXPECT_EQ(screen.Canvas().Pixel(6, 6), Rgb(2, 1, 7));
  EXPECT_EQ(PixelsOf(screen.Canvas(), kPaper).size(), 64u - 6u);
}

TEST(DrawTest, TransparentColourMustMatchExactly) {
  // A card: purple all round, a near-purple pixel that must show.
  Bitmap card = Filled(4, 4, colours::kPurple);
  card.Canvas().SetPixel(1, 1, colours::kYellow);
  // One step of red away from purple. A comparison with any tolerance would swallow this pixel;
  // with it and the yellow one drawn, 36 - 2 = 34 pixels of paper remain.
  card.Canvas().SetPixel(2, 2, Rgb(129, 0, 128));
  card.SetTransparent(true);
  card.SetTransparentColour(colours::kPurple);
  Bitmap screen = Filled(6, 6, kPaper);
  screen.Canvas().Draw(1, 1, card);
  EXPECT_EQ(screen.Canvas().Pixel(2, 2), colours::kYellow);
  EXPECT_EQ(screen.Canvas().Pixel(3, 3), Rgb(129, 0, 128));
  EXPECT_EQ(PixelsOf(screen.Canvas(), kPaper).size(), 34u);
  EXPECT_TRUE(PixelsOf(screen.Canvas(), colours::kPurple).empty());
}

// TransparentColour() reads the picture when no colour was set, so painting the bottom-left corner
// changes what is left out. Eight of the nine pixels are fuchsia here and let the paper through.
TEST(DrawTest, WithoutAFixedColourTheBottomLeftPixelIsTransparent) {
  Bitmap sprite = Filled(3, 3, colours::kFuchsia);
  sprite.Canvas().SetPixel(1, 1, colours::kBlue);
  sprite.SetTransparent(true);
  EXPECT_EQ(sprite.TransparentColour(), colours::kFuchsia);
  Bitmap screen = Filled(3, 3, kPaper);
  screen.Canvas().Draw(0, 0, sprite);
  EXPECT_EQ(PixelsOf(screen.Canvas(), kPaper).size(), 8u);
  EXPECT_EQ(screen.Canvas().Pixel(1, 1), colours::kBlue);
}

TEST(DrawTest, OpaqueDrawFollowsTheCopyModeAndTransparentDrawDoesNot) {
  Bitmap sprite = Filled(2, 2, Rgb(0xFF, 0x80, 0x0F));
  Bitmap screen = Filled(4, 2, colours::kWhite);
  Canvas& canvas = screen.Canvas();
  canvas.copyMode = CopyMode::MergeCopy;
  canvas.brush.colour = Rgb(0x0F, 0xFF, 0xFF);
  canvas.Draw(0, 0, sprite);
  EXPECT_EQ(canvas.Pixel(0, 0), Rgb(0x0F, 0x80, 0x0F));
  // The corner at the bottom left becomes black and with it the transparent colour, so white shows
  // there. The pixel above keeps its FF in red although MergeCopy and the brush are still set; the
  // opaque draw had made it 0F.
  sprite.Canvas().SetPixel(0, 1, colours::kBlack);
  sprite.SetTransparent(true);
  canvas.Draw(2, 0, sprite);
  EXPECT_EQ(canvas.Pixel(2, 0), Rgb(0xFF, 0x80, 0x0F));
  EXPECT_EQ(canvas.Pixel(2, 1), colours::kWhite);
}

// The vertical flip is the first argument and the horizontal one the second; two plain bools are
// easily swapped, and a picture 5 wide and 3 high tells them apart. With neither set the result is
// a plain copy.
TEST(MirrorBitmapTest, MirrorsAsAskedAndKeepsTheSize) {
  const Bitmap source = Gradient(5, 3);
  for (const bool topBottom : {false, true}) {
    for (const bool leftRight : {false, true}) {
      const Bitmap mirrored = MirrorBitmap(topBottom, leftRight, source);
      ASSERT_EQ(mirrored.Width(), 5);
      ASSERT_EQ(mirrored.Height(), 3);
      EXPECT_FALSE(mirrored.Transparent());
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
          EXPECT_EQ(mirrored.Canvas().Pixel(x, y), Rgb(leftRight ? 4 - x : x, topBottom ? 2 - y : y, 7));
        }
      }
    }
  }
}

TEST(BitmapTest, ResizeKeepsWhatFitsAndCopiesAreIndependent) {
  Bitmap bitmap = Gradient(4, 4);
  // Grows in width and shrinks in height at once: columns 0 to 3 of the top two rows survive, and
  // the new columns 4 and 5 are black.
  bitmap.SetSize(6, 2);
  EXPECT_EQ(bitmap.Width(), 6);
  EXPECT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(bitmap.Canvas().Pixel(3, 1), Rgb(3, 1, 7));
  EXPECT_EQ(bitmap.Canvas().Pixel(5, 1), colours::kBlack);
  Bitmap copy = bitmap;
  copy.Canvas().SetPixel(0, 0, colours::kRed);
  EXPECT_EQ(bitmap.Canvas().Pixel(0, 0), Rgb(0, 0, 7));
  EXPECT_EQ(copy.Canvas().Pixel(0, 0), colours::kRed);
  // The canvas must belong to the new bitmap after a move. Drawing through it and reading its
  // width would fail if it still pointed at the picture left behind.
  Bitmap moved = std::move(copy);
  moved.Canvas().SetPixel(1, 0, colours::kRed);
  EXPECT_EQ(moved.Canvas().Pixel(1, 0), colours::kRed);
  EXPECT_EQ(moved.Canvas().Width(), 6);
}

// The size is known and can be asked before there are pixels, and asking does not make them; only
// Get() does. The red pixel read through a second Get() shows that the later call returns the same
// picture instead of a fresh black one. Assigning an empty bitmap brings the size back to 0.
TEST(BitmapTest, ADeferredBitmapMakesItsPixelsAtItsFirstUse) {
  DeferredBitmap buffer;
  buffer.SetSize(800, 600);
  EXPECT_EQ(buffer.Width(), 800);
  EXPECT_FALSE(buffer.Made());
  Bitmap& made = buffer.Get();
  EXPECT_TRUE(buffer.Made());
  EXPECT_EQ(made.Height(), 600);
  EXPECT_EQ(made.Canvas().Pixel(799, 599), colours::kBlack);
  made.Canvas().SetPixel(0, 0, colours::kRed);
  EXPECT_EQ(buffer.Get().Canvas().Pixel(0, 0), colours::kRed);  // made once
  // Let go.
  buffer = Bitmap();
  EXPECT_EQ(buffer.Width(), 0);
  EXPECT_EQ(buffer.Height(), 0);
}

// The canvas keeps a reference to the owner's QImage, not a copy, so the image has to outlive it.
// Laying the canvas over it also changes the owner's picture to RGB32 in place.
TEST(CanvasTest, DrawsOnAPictureItDoesNotOwn) {
  // The forms keep their own pictures and lay a canvas over them.
  QImage surface(6, 4, QImage::Format_ARGB32_Premultiplied);
  surface.fill(Qt::white);
  Canvas canvas(surface);
  EXPECT_EQ(surface.format(), QImage::Format_RGB32);
  canvas.brush.colour = colours::kNavy;
  canvas.FillRect({1, 1, 3, 2});
  EXPECT_EQ(surface.pixel(2, 1), ToQRgb(colours::kNavy));
  EXPECT_EQ(surface.pixel(3, 1), 0xFFFFFFFFu);
  // Assigning replaces the contents of the same QImage object, which the canvas still refers to.
  // All 64 pixels turn navy only if the new size is read at the time of drawing, not remembered
  // from construction.
  surface = QImage(8, 8, QImage::Format_RGB32);  // the owner resizes: the canvas follows
  surface.fill(Qt::black);
  canvas.FillRect({0, 0, 8, 8});
  EXPECT_EQ(PixelsOf(canvas, colours::kNavy).size(), 64u);
}

}  // namespace
}  // namespace vantor::platform
