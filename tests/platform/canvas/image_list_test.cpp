// Image lists cut from a sheet with a pitch, drawn by index, plain or masked.

#include "platform/ui/image_list.h"

#include <gtest/gtest.h>

#include "canvas_support.h"

namespace vantor::platform {
namespace {

using testing::Filled;
using testing::PixelsOf;

// This colour occurs nowhere in the sheet, so a pixel that still has it was not drawn on.
constexpr Colour kPaper = Rgb(10, 20, 30);

// A sheet of 3 columns x 2 rows of 4 x 3 cells at a pitch of (5, 4); cell n
// is filled with Rgb(n, 100, 0), its top-left pixel white, the gaps grey.
Bitmap Sheet() {
  Bitmap sheet = Filled(15, 8, colours::kGrey);
  for (int n = 0; n < 6; ++n) {
    // Cell 4, for example, has column 1 and row 1 and so starts at (5, 4).
    const int x = 5 * (n % 3);
    const int y = 4 * (n / 3);
    sheet.Canvas().brush.colour = Rgb(n, 100, 0);
    sheet.Canvas().FillRect(Bounds(x, y, 4, 3));
    sheet.Canvas().SetPixel(x, y, colours::kWhite);
  }
  return sheet;
}

TEST(ImageListTest, CutsCellsRowByRowAtThePitch) {
  ImageList list(4, 3);
  EXPECT_EQ(list.AddCells(Sheet(), 3, 6, 5, 4), 0);
  ASSERT_EQ(list.Count(), 6);
  for (int n = 0; n < 6; ++n) {
    const Bitmap image = list.GetBitmap(n);
    ASSERT_EQ(image.Width(), 4);
    ASSERT_EQ(image.Height(), 3);
    EXPECT_EQ(image.Canvas().Pixel(0, 0), colours::kWhite);
    // A cell has 4 x 3 = 12 pixels, one of them white. A cut that strays by a pixel would pick up
    // grey and miss the count of 11.
    EXPECT_EQ(PixelsOf(image.Canvas(), Rgb(n, 100, 0)).size(), 11u) << n;
  }
}

TEST(ImageListTest, PlainListDrawsOpaqueWhateverTheCopyMode) {
  ImageList list(4, 3);
  list.AddCells(Sheet(), 3, 6, 5, 4);
  Bitmap screen = Filled(10, 10, kPaper);
  // Blackness would turn the drawn area black if the list used the canvas's mode. The mode must
  // also still be set afterwards.
  screen.Canvas().copyMode = CopyMode::Blackness;
  list.Draw(screen.Canvas(), 2, 3, 4);
  EXPECT_EQ(screen.Canvas().Pixel(2, 3), colours::kWhite);
  // Drawn at (2, 3), the cell covers x 2..5 and y 3..5, so this is its bottom-right pixel.
  EXPECT_EQ(screen.Canvas().Pixel(5, 5), Rgb(4, 100, 0));
  EXPECT_EQ(PixelsOf(screen.Canvas(), kPaper).size(), 100u - 12u);
  EXPECT_EQ(screen.Canvas().copyMode, CopyMode::Blackness);
}

TEST(ImageListTest, IndexOutsideTheListDrawsNothing) {
  ImageList list(4, 3);
  list.AddCells(Sheet(), 3, 6, 5, 4);
  Bitmap screen = Filled(10, 10, kPaper);
  const QImage before = screen.Image();
  // Valid indexes are 0..5, so -1 and 6 lie just past either end. Asking for such a bitmap gives
  // an empty one.
  for (const int index : {-1, 6, 1000}) {
    list.Draw(screen.Canvas(), 0, 0, index);
    EXPECT_EQ(list.GetBitmap(index).Width(), 0);
  }
  EXPECT_EQ(screen.Image(), before);
}

TEST(ImageListTest, MaskedListLeavesItsKeyColourOut) {
  // The explosion frames are masked with white.
  ImageList list(4, 3, colours::kWhite);
  list.AddCells(Sheet(), 3, 6, 5, 4);
  Bitmap screen = Filled(10, 10, kPaper);
  list.Draw(screen.Canvas(), 0, 0, 2);
  // The white corner of cell 2 is skipped and the paper shows through, while its neighbour is
  // drawn.
  EXPECT_EQ(screen.Canvas().Pixel(0, 0), kPaper);
  EXPECT_EQ(screen.Canvas().Pixel(1, 0), Rgb(2, 100, 0));
  const Bitmap image = list.GetBitmap(2);
  EXPECT_TRUE(image.Transparent());
  EXPECT_EQ(image.TransparentColour(), colours::kWhite);
}

TEST(ImageListTest, AddTakesTheTopLeftCellOfABitmap) {
  ImageList list(2, 2);
  Bitmap big = Filled(5, 5, colours::kRed);
  EXPECT_EQ(list.Add(big), 0);
  // A bitmap smaller than the cell is accepted, and the pixels it does not cover come out black.
  EXPECT_EQ(list.Add(Filled(1, 1, colours::kBlue)), 1);
  EXPECT_EQ(PixelsOf(list.GetBitmap(0).Canvas(), colours::kRed).size(), 4u);
  const Bitmap small = list.GetBitmap(1);
  EXPECT_EQ(small.Canvas().Pixel(0, 0), colours::kBlue);
  EXPECT_EQ(small.Canvas().Pixel(1, 1), colours::kBlack);
}

}  // namespace
}  // namespace vantor::platform
