// Pictures from files: JPEG at the four decoding sizes (also under a ".bin"
// name), BMP of 24 and 8 bits, GIF; missing and damaged files raise the file
// error with their path.

#include "platform/ui/picture.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "canvas_support.h"
#include "platform/temp_folder.h"
#include "platform/ui/picture_file.h"

namespace vantor::platform {
namespace {

using testing::Filled;

namespace fs = std::filesystem;

// The tests write their input files into a folder of the fixture and load them from there by path.
// GoogleTest makes a new fixture object for each test, so the names used in one test do not meet
// those of another.
class PictureTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return (folder_.path() / name).string(); }

  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before a test loads it. Binary mode keeps a byte such as 0x0A from being expanded on
    // Windows.
    std::ofstream(PathOf(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  static std::vector<std::uint8_t> Read(const std::string& path) {
    // A file that cannot be opened gives an empty vector rather than an error.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  // A JPEG of the given size: left half red, right half blue.
  static std::vector<std::uint8_t> MakeJpeg(int width, int height) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Rows follow each other without padding, width * 3 bytes apart, which is what the pitch
        // of 0 passed to the encoder means. Green is never written and stays 0 from the vector's
        // construction.
        std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        p[0] = x < width / 2 ? 255 : 0;
        p[2] = x < width / 2 ? 0 : 255;
      }
    }
    tjhandle encoder = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // With a null buffer and a size of 0 the library allocates the output itself, so it has to be
    // released with tjFree. Full chroma resolution and quality 95 keep the red and blue halves
    // from bleeding far into each other.
    const int result = tjCompress2(encoder, rgb.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_444, 95, 0);
    std::vector<std::uint8_t> bytes;
    // The bytes are copied out before the buffer is freed. A failed compression leaves the result
    // empty, which a caller can test for.
    if (result == 0) bytes.assign(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(encoder);
    return bytes;
  }

  // A bitmap of two colours (0 yellow, 1 navy) with its rows coded as `stream`
  // (RLE8 when `bits` is 8, RLE4 when 4); the header gives the stream's length.
  static std::vector<std::uint8_t> MakeRunLengthBmp(int width, int height, int bits,
                                                    const std::vector<std::uint8_t>& stream) {
    std::vector<std::uint8_t> b;
    // Values are written lowest byte first, as the format wants: put(62, 4) gives 62, 0, 0, 0.
    // Going byte by byte makes the result independent of the machine's byte order.
    const auto put = [&b](std::uint32_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    // The pixel data starts after the file header, the info header and two palette entries of four
    // bytes: 14 + 40 + 8 = 62.
    const std::uint32_t offset = 14 + 40 + 2 * 4;
    b.push_back('B');
    b.push_back('M');
    put(offset + static_cast<std::uint32_t>(stream.size()), 4);
    put(0, 4);
    put(offset, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width), 4);
    // A positive height means that rows are stored from the bottom up, so the first row of the
    // stream becomes the last row of the picture.
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(bits), 2);
    // 1 selects RLE8 and 2 selects RLE4. Any `bits` other than 8 is marked as RLE4, so callers
    // should pass only 8 or 4.
    put(bits == 8 ? 1 : 2, 4);  // the coding
    put(static_cast<std::uint32_t>(stream.size()), 4);
    put(2835, 4);
    put(2835, 4);
    put(2, 4);  // colours used
    put(0, 4);
    // Written lowest byte first, an entry becomes blue, green, red, zero. The first one gives 00
    // FF FF 00, which is no blue with full green and red.
    for (const std::uint32_t rgb : {0x00FFFF00u, 0x00000080u}) put(rgb, 4);  // yellow, navy
    b.insert(b.end(), stream.begin(), stream.end());
    return b;
  }

  testing::TempFolder folder_;
};

// JPEG is lossy, so decoded colours are compared channel by channel with some slack: a difference
// of 24 passes and 25 fails. The channels are widened to int first, so that the subtraction can go
// below zero.
bool Near(Colour a, Colour b) {
  const auto channel = [](Colour c, int shift) { return static_cast<int>(c >> shift & 0xFF); };
  for (const int shift : {0, 8, 16}) {
    if (std::abs(channel(a, shift) - channel(b, shift)) > 24) return false;
  }
  return true;
}

TEST_F(PictureTest, JpegHeaderGivesTheFullSizeAndDecodesAtFourSizes) {
  const auto jpeg = MakeJpeg(120, 90);
  ASSERT_FALSE(jpeg.empty());
  Write("PORTRAIT.bin", jpeg);
  const JpegPicture picture = JpegPicture::Load(PathOf("PORTRAIT.bin"));
  EXPECT_EQ(picture.Width(), 120);
  EXPECT_EQ(picture.Height(), 90);
  struct Case {
    JpegScale scale;
    int width, height;
  };
  // Sizes that do not divide evenly are rounded up: 90 / 4 = 22.5 gives 23 and 90 / 8 = 11.25
  // gives 12. JpegScaledSize has to agree with what the decoder really delivers.
  const Case cases[] = {
      {JpegScale::Full, 120, 90}, {JpegScale::Half, 60, 45}, {JpegScale::Quarter, 30, 23}, {JpegScale::Eighth, 15, 12}};
  for (const Case& c : cases) {
    const Bitmap bitmap = picture.Decode(c.scale);
    EXPECT_EQ(bitmap.Width(), c.width);
    EXPECT_EQ(bitmap.Height(), c.height);
    EXPECT_EQ(JpegScaledSize(120, c.scale), c.width);
    EXPECT_EQ(JpegScaledSize(90, c.scale), c.height);
    // The samples sit one pixel in from the left and right edges, away from the middle where the
    // halves may mix. At an eighth of the size that means x = 1 and x = 13 of 15.
    EXPECT_TRUE(Near(bitmap.Canvas().Pixel(1, c.height / 2), colours::kRed)) << c.width;
    EXPECT_TRUE(Near(bitmap.Canvas().Pixel(c.width - 2, c.height / 2), colours::kBlue)) << c.width;
  }
  EXPECT_EQ(LoadJpeg(PathOf("PORTRAIT.bin"), JpegScale::Half).Width(), 60);
  EXPECT_EQ(LoadPicture(PathOf("PORTRAIT.bin")).Width(), 120);
}

TEST_F(PictureTest, BmpOfTwentyFourAndEightBitsLoads) {
  QImage truecolour(7, 5, QImage::Format_RGB888);
  truecolour.fill(QColor(128, 0, 128));
  // One odd pixel in the last corner shows up rows read in the wrong order, and its three
  // different values show up swapped channels. A row of 7 pixels takes 21 bytes and is padded to
  // 24, so the padding must be skipped too.
  truecolour.setPixelColor(6, 4, QColor(1, 2, 3));
  ASSERT_TRUE(truecolour.save(QString::fromStdString(PathOf("RAMme.BMP")), "BMP"));
  const Bitmap frame = LoadBmp(PathOf("RAMme.BMP"));
  EXPECT_EQ(frame.Width(), 7);
  EXPECT_EQ(frame.Height(), 5);
  EXPECT_EQ(frame.Canvas().Pixel(0, 0), colours::kPurple);
  EXPECT_EQ(frame.Canvas().Pixel(6, 4), Rgb(1, 2, 3));
  EXPECT_EQ(frame.Image().format(), QImage::Format_RGB32);

  QImage indexed(9, 3, QImage::Format_Indexed8);
  // Only two entries are used, but a full palette keeps Qt from saving the picture at a smaller
  // depth. The check of the header byte below confirms this before the loader is tried.
  QList<QRgb> palette(256, qRgb(0, 0, 0));
  palette[0] = qRgb(255, 255, 0);
  palette[1] = qRgb(0, 0, 128);
  indexed.setColorTable(palette);
  indexed.fill(0);
  indexed.setPixel(8, 2, 1);
  ASSERT_TRUE(indexed.save(QString::fromStdString(PathOf("MR_CIN.BMP")), "BMP"));
  ASSERT_EQ(Read(PathOf("MR_CIN.BMP"))[28], 8);  // bits per pixel in the header
  const Bitmap sheet = LoadPicture(PathOf("MR_CIN.BMP"));
  EXPECT_EQ(sheet.Canvas().Pixel(0, 0), colours::kYellow);
  EXPECT_EQ(sheet.Canvas().Pixel(8, 2), colours::kNavy);
}

TEST_F(PictureTest, AScreenSizedBitmapIsReadStraightOntoTheCanvas) {
  QImage truecolour(12, 8, QImage::Format_RGB888);
  truecolour.fill(QColor(0, 128, 0));
  truecolour.setPixelColor(11, 7, QColor(1, 2, 3));
  ASSERT_TRUE(truecolour.save(QString::fromStdString(PathOf("menu.bmp")), "BMP"));
  QImage indexed = truecolour.convertToFormat(QImage::Format_Indexed8);
  ASSERT_TRUE(indexed.save(QString::fromStdString(PathOf("indexed.bmp")), "BMP"));

  Bitmap screen = Filled(12, 8, colours::kRed);
  // The address of the pixels is kept to show later that they were overwritten in place. constBits
  // does not detach a shared image, so taking the address cannot itself move them.
  const uchar* pixels = screen.Image().constBits();
  ASSERT_TRUE(DecodeBmpOnto(screen.Canvas(), PathOf("menu.bmp")));
  EXPECT_EQ(screen.Image().constBits(), pixels);  // no second picture was made
  EXPECT_EQ(screen.Image().format(), QImage::Format_RGB32);
  EXPECT_EQ(screen.Canvas().Pixel(0, 0), Rgb(0, 128, 0));
  EXPECT_EQ(screen.Canvas().Pixel(11, 7), Rgb(1, 2, 3));

  // Anything else is left to the caller to load and draw, the canvas untouched.
  struct Case {
    const char* name;
    int width;
    int height;
    CopyMode mode;
  };
  // Each case breaks one condition for the direct path: a canvas one column too wide, a copy mode
  // other than SrcCopy, and a file with a palette. All three are answered with false, not with an
  // exception.
  for (const Case c : {Case{"menu.bmp", 13, 8, CopyMode::SrcCopy}, Case{"menu.bmp", 12, 8, CopyMode::SrcAnd},
                       Case{"indexed.bmp", 12, 8, CopyMode::SrcCopy}}) {
    Bitmap other = Filled(c.width, c.height, colours::kRed);
    other.Canvas().copyMode = c.mode;
    EXPECT_FALSE(DecodeBmpOnto(other.Canvas(), PathOf(c.name))) << c.name << " " << c.width;
    EXPECT_EQ(other.Canvas().Pixel(0, 0), colours::kRed) << c.name << " " << c.width;
  }

  const auto bytes = Read(PathOf("menu.bmp"));
  // The 12 x 8 picture has 8 * 36 = 288 bytes of pixels and the file lacks the last 4. Reading row
  // by row would notice that only in the last stored row, after the canvas had already changed.
  Write("cut.bmp", {bytes.begin(), bytes.end() - 4});
  Bitmap cut = Filled(12, 8, colours::kRed);
  EXPECT_THROW(DecodeBmpOnto(cut.Canvas(), PathOf("cut.bmp")), FileError);
  EXPECT_EQ(cut.Canvas().Pixel(0, 0), colours::kRed);  // refused before a row was read
  // A missing file throws as well. False is kept for a file that can be read but does not suit the
  // direct path.
  EXPECT_THROW(DecodeBmpOnto(cut.Canvas(), PathOf("none.bmp")), FileError);
}

TEST_F(PictureTest, GifLoadsItsFirstFrame) {
  // Two pixels wide: palette red, black; pixels 0 then 1.
  const std::vector<std::uint8_t> gif = {'G', 'I',  'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0, 0xFF, 0,    0, 0,   0,
                                         0,   0x2C, 0,   0,   0,   0,   2, 0, 1, 0, 0,    2, 2, 0x44, 0x0A, 0, 0x3B};
  Write("help.gif", gif);
  const Bitmap page = LoadPicture(PathOf("help.gif"));
  ASSERT_EQ(page.Width(), 2);
  EXPECT_EQ(page.Canvas().Pixel(0, 0), colours::kRed);
  EXPECT_EQ(page.Canvas().Pixel(1, 0), colours::kBlack);
}

TEST_F(PictureTest, MissingPictureRaisesTheFileErrorWithItsPath) {
  for (const std::string name : {"BLANK.bin", "NEBO.jpg", "TRAM.bmp", "page.gif"}) {
    const std::string path = PathOf(name);
    try {
      // The next line is reached only if the load returns, so a loader that hands back an empty
      // bitmap instead of throwing fails the test.
      LoadPicture(path);
      ADD_FAILURE() << name;
    } catch (const FileError& error) {
      EXPECT_EQ(error.path(), path);
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos);
    }
  }
  EXPECT_THROW(JpegPicture::Load(PathOf("none.bin")), FileError);
}

TEST_F(PictureTest, DamagedPicturesRaiseTheFileError) {
  const auto jpeg = MakeJpeg(64, 64);
  // libjpeg treats data that ends early as a warning and fills in the rest, so a plain decode
  // would let this file through. The loader has to turn that case into an error.
  Write("cut.bin", {jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2)});
  Write("noise.jpg", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  // An empty list writes a file of zero bytes, which exists but has no header to look at.
  Write("empty.jpg", {});
  Write("noise.bmp", {'B', 'M', 0x40, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0});
  Write("noise.gif", {'G', 'I', 'F', '8', '9', 'a', 2, 0});
  QImage whole(20, 20, QImage::Format_RGB888);
  whole.fill(Qt::red);
  ASSERT_TRUE(whole.save(QString::fromStdString(PathOf("whole.bmp")), "BMP"));
  const auto bmp = Read(PathOf("whole.bmp"));
  // After 54 bytes of headers only 46 bytes of pixels remain, less than one row of 20 * 3 = 60.
  Write("cut.bmp", {bmp.begin(), bmp.begin() + 100});
  for (const std::string name : {"cut.bin", "noise.jpg", "empty.jpg", "noise.bmp", "noise.gif", "cut.bmp"}) {
    const std::string path = PathOf(name);
    try {
      LoadPicture(path);
      ADD_FAILURE() << name << " loaded";
    } catch (const FileError& error) {
      EXPECT_EQ(error.path(), path);
    }
  }
}

TEST_F(PictureTest, SizesNoGamePictureNeedsAreRefusedBeforeAnythingIsDecoded) {
  // 27 bytes of JPEG: its start, a frame of one component claiming 16384 x 16384, a scan.
  Write("huge.jpg", {0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, 0x40, 0, 0x40, 0, 1,    1,   0x11,
                     0,    0xFF, 0xDA, 0,    8, 1,  1, 0,    0, 63,   0, 0xFF, 0xD9});
  // This picture is only 8 pixels high, so its area is small and it is the width alone that has to
  // cause the refusal.
  Write("wide.jpg", MakeJpeg(kMaxPictureSide + 1, 8));
  // Run-length rows ending at once, under a header of 4096 x 4096.
  Write("huge.bmp", MakeRunLengthBmp(4096, 4096, 8, {0, 1}));
  // A logical screen of 4096 x 4096 around a frame of 2 x 1 pixels.
  Write("huge.gif", {'G', 'I',  'F', '8', '9', 'a', 0, 0x10, 0, 0x10, 0x80, 0, 0, 0xFF, 0,    0, 0,   0,
                     0,   0x2C, 0,   0,   0,   0,   2, 0,    1, 0,    0,    2, 2, 0x44, 0x0A, 0, 0x3B});
  // A screen of 138 x 0 and a frame of 700 x 525 at (7680, 44): Qt's bitmap would reach the frame.
  Write("far.gif", {0x47, 0x49, 0x46, 0x38, 0x36, 0x8a, 0x00, 0x00, 0x00, 0x00, 0xc8, 0x28, 0x96, 0xd6, 0xaa, 0x3c,
                    0x78, 0x14, 0x1e, 0x2c, 0x00, 0x1e, 0x2c, 0x00, 0xbc, 0x02, 0x0d, 0x02, 0x00, 0x04, 0xff, 0xf0});
  for (const std::string name : {"huge.jpg", "wide.jpg", "huge.bmp", "huge.gif", "far.gif"}) {
    const std::string path = PathOf(name);
    try {
      LoadPicture(path);
      ADD_FAILURE() << name << " loaded";
    } catch (const FileError& error) {
      EXPECT_EQ(error.path(), path);
      // Some of these files would fail to decode anyway, so the exception alone does not show
      // which check raised it. The wording proves that the size was the reason.
      EXPECT_NE(std::string(error.what()).find("more than any picture of the game"), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(JpegPicture::Load(PathOf("huge.jpg")), FileError);  // before its pixels are made
  // A side of exactly kMaxPictureSide is still accepted, so the limit is inclusive. Together with
  // the width one larger above, this pins it from both sides.
  Write("widest.jpg", MakeJpeg(kMaxPictureSide, 8));
  EXPECT_EQ(LoadPicture(PathOf("widest.jpg")).Width(), kMaxPictureSide);
}

TEST_F(PictureTest, RunLengthBitmapsLoadWholeAndCutOnesAreRefused) {
  // 4 x 4, bottom row first: two rows of one run of colour 1, then two rows
  // of three pixels as they stand (0 1 0, padded to a word) and a run of one.
  const std::vector<std::uint8_t> rle8 = {4, 1, 0, 0, 4, 1, 0, 0, 0, 3, 0, 1, 0, 0, 1,
                                          1, 0, 0, 0, 3, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1};
  // This is the same picture coded at four bits a pixel, so both codings can share the checks
  // below.
  const std::vector<std::uint8_t> rle4 = {4,    0x11, 0, 0, 4, 0x11, 0,    0, 0,    3, 0x01, 0x00, 1,
                                          0x11, 0,    0, 0, 3, 0x01, 0x00, 1, 0x11, 0, 0,    0,    1};
  // The stream is held by reference, which works because both vectors live until the end of the
  // test, longer than the loop's temporary list.
  struct Coding {
    const char* name;
    int bits;
    const std::vector<std::uint8_t>& stream;
  };
  for (const Coding& coding : {Coding{"rle8.bmp", 8, rle8}, Coding{"rle4.bmp", 4, rle4}}) {
    const std::vector<std::uint8_t> whole = MakeRunLengthBmp(4, 4, coding.bits, coding.stream);
    Write(coding.name, whole);
    const Bitmap bitmap = LoadPicture(PathOf(coding.name));
    ASSERT_EQ(bitmap.Width(), 4) << coding.name;
    for (int x = 0; x < 4; ++x) {
      // The first stored row, a single run of colour 1, ends up at y = 3. The last stored row
      // holds 0 1 0 and then 1, so at y = 0 the odd columns are navy and the even ones yellow.
      EXPECT_EQ(bitmap.Canvas().Pixel(x, 3), colours::kNavy) << coding.name << " " << x;
      EXPECT_EQ(bitmap.Canvas().Pixel(x, 0), x % 2 ? colours::kNavy : colours::kYellow) << coding.name << " " << x;
    }

    // Cut after the first two rows, inside a row of pixels as they stand, and just before the end mark.
    const std::size_t stream = whole.size() - coding.stream.size();
    // `stream` is the offset at which the coded rows start, and `kept` counts the bytes left of
    // them. For the 30 bytes of the RLE8 stream the cuts leave 8, 10 and 28.
    for (const std::size_t kept : {std::size_t{8}, std::size_t{10}, coding.stream.size() - 2}) {
      const std::string cut = std::string("cut-") + std::to_string(kept) + "-" + coding.name;
      // Only the end of the file is dropped. The header still gives the full stream length, so it
      // now promises more than the file holds.
      Write(cut, {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(stream + kept)});
      try {
        LoadPicture(PathOf(cut));
        ADD_FAILURE() << cut << " loaded";
      } catch (const FileError& error) {
        EXPECT_EQ(error.path(), PathOf(cut));
        // The text differs from the one for oversized pictures, so this shows that the cut was
        // noticed and not the size.
        EXPECT_NE(std::string(error.what()).find("not a readable bitmap"), std::string::npos) << error.what();
      }
    }
  }
}

TEST_F(PictureTest, FolderInPlaceOfAPictureIsAnError) {
  // On Linux a folder can be opened for reading and only the read fails, so testing whether the
  // open succeeded would not catch this.
  fs::create_directories(folder_.path() / "SCR.bmp");
  EXPECT_THROW(LoadPicture(PathOf("SCR.bmp")), FileError);
  fs::create_directories(folder_.path() / "ROB.bin");
  EXPECT_THROW(LoadPicture(PathOf("ROB.bin")), FileError);
}

}  // namespace
}  // namespace vantor::platform
