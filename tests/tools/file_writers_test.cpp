// The writers read back through the game's own loaders as they were written.

#include "file_writers.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/temp_folder.h"
#include "platform/test_application.h"
#include "platform/ui/picture.h"

namespace vantor::gamefolder {
namespace {

using testing::TempFolder;

Image Pattern(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      image.At(x, y) = Rgb(static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60), 200);
  }
  return image;
}

TEST(FileWritersTest, BitmapsReadBackPixelForPixel) {
  // An odd width needs row padding.
  for (const int width : {1, 3, 5, 8}) {
    TempFolder folder;
    const Image image = Pattern(width, 3);
    WriteFile(folder.path() / "p.bmp", EncodeBmp(image));
    const platform::Bitmap loaded = platform::LoadBmp((folder.path() / "p.bmp").string());
    ASSERT_EQ(loaded.Width(), width);
    ASSERT_EQ(loaded.Height(), 3);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < width; ++x) EXPECT_EQ(loaded.Canvas().Pixel(x, y), image.At(x, y)) << x << "," << y;
    }
  }
}

TEST(FileWritersTest, GifPagesKeepTheirPaletteColours) {
  testing::TestApplication();  // GIF pictures load through the desktop library
  TempFolder folder;
  const std::array<Colour, 3> palette = {Rgb(0, 0, 128), Rgb(255, 255, 0), Rgb(250, 250, 250)};
  Image image(7, 4, palette[0]);
  image.At(2, 1) = palette[1];
  image.At(6, 3) = Rgb(240, 240, 240);  // not in the palette: the nearest one
  WriteFile(folder.path() / "p.gif", EncodeGif(image, palette));
  const platform::Bitmap loaded = platform::LoadGif((folder.path() / "p.gif").string());
  ASSERT_EQ(loaded.Width(), 7);
  EXPECT_EQ(loaded.Canvas().Pixel(0, 0), palette[0]);
  EXPECT_EQ(loaded.Canvas().Pixel(2, 1), palette[1]);
  EXPECT_EQ(loaded.Canvas().Pixel(6, 3), palette[2]);
}

TEST(FileWritersTest, JpegDataKeepsItsSizeAndColour) {
  TempFolder folder;
  const Image image(40, 30, Rgb(200, 40, 40));
  WriteFile(folder.path() / "p.bin", EncodeJpeg(image));
  const platform::Bitmap loaded = platform::LoadJpeg((folder.path() / "p.bin").string());
  ASSERT_EQ(loaded.Width(), 40);
  ASSERT_EQ(loaded.Height(), 30);
  const Colour c = loaded.Canvas().Pixel(20, 15);
  EXPECT_NEAR(Red(c), 200, 4);
  EXPECT_NEAR(Green(c), 40, 4);
}

TEST(FileWritersTest, WavesHaveTheirHeader) {
  const std::array<std::int16_t, 3> samples = {0, 1000, -1000};
  const std::vector<std::uint8_t> wave = EncodeWave(samples, 22050);
  ASSERT_EQ(wave.size(), 44u + 6u);
  EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF");
  EXPECT_EQ(wave[22], 1);  // mono
  EXPECT_EQ(wave[24] | wave[25] << 8, 22050);
  EXPECT_EQ(wave[34], 16);
  EXPECT_EQ(wave[48] | wave[49] << 8, 0xFC18);  // -1000
}

TEST(FileWritersTest, AFileThatCannotBeWrittenIsReported) {
  TempFolder folder;
  const std::string blocked = folder.Write("file");
  EXPECT_THROW(WriteFile(std::filesystem::path(blocked) / "below.bmp", EncodeBmp(Image(1, 1))), std::exception);
}

}  // namespace
}  // namespace vantor::gamefolder
