#pragma once
// Drawing tests: the world as at start, the generated game folder with the
// shared pictures loaded, and the application that text needs.

#include <gtest/gtest.h>

#include <string>

#include "core/content/game_files.h"
#include "core/draw/catalogue_picture.h"
#include "core/draw/shown_once.h"
#include "core/started_world.h"
#include "platform/test_application.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/picture.h"
#include "support/generated_game_folder.h"

namespace vantor::testing {

class DrawingTest : public StartedWorld {
 protected:
  // Text needs the font database, which needs an application.
  static void SetUpTestSuite() { TestApplication(); }
  void SetUp() override {
    StartedWorld::SetUp();
    ForgetShownMessages();
    UseGeneratedGameFolder();
  }

  // A catalogue row's own picture from the game folder, decoded at 1 / denominator.
  static platform::Bitmap RowPicture(std::uint16_t row, platform::JpegScale scale) {
    return platform::LoadJpeg(GeneratedFile(CataloguePictureGamePath(row)), scale);
  }
  static platform::Bitmap Sheet(const game_files::GameFile& file) {
    return platform::LoadBmp(GeneratedFile(file.path));
  }

  static Colour At(const platform::Bitmap& bitmap, int x, int y) { return bitmap.Canvas().Pixel(x, y); }

  // Whether `actual` shows `expected`'s w x h block at (ex, ey) at (ax, ay),
  // mirrored left to right when asked.
  static ::testing::AssertionResult SameBlock(const platform::Bitmap& actual, int ax, int ay,
                                              const platform::Bitmap& expected, int ex, int ey, int w, int h,
                                              bool mirrored = false) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const int sx = mirrored ? ex + w - 1 - x : ex + x;
        const Colour want = At(expected, sx, ey + y);
        const Colour got = At(actual, ax + x, ay + y);
        if (want != got) {
          return ::testing::AssertionFailure()
                 << "at (" << ax + x << ", " << ay + y << ") " << std::hex << got << " instead of " << want;
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  // The pixels of the colour in a rectangle of the bitmap.
  static int CountColour(const platform::Bitmap& bitmap, const platform::Rect& rect, Colour colour) {
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) count += At(bitmap, x, y) == colour ? 1 : 0;
    }
    return count;
  }
};

}  // namespace vantor::testing
