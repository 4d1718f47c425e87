/*
 * Turns a bitmap into the bytes of a BMP file and writes them to disk. EncodeBmp24 builds the
 * headers and then the pixel rows in memory, and WriteBmp24 stores that result in one go. The
 * bytes depend on the bitmap's size and pixels alone, so equal pictures give equal files.
 */
#include "gamefolder/bmp24.h"

#include <fstream>
#include <stdexcept>

namespace vantor::gamefolder {
namespace {

constexpr std::uint32_t kHeaderBytes = 14 + 40;  // file header and info header
constexpr std::int32_t kPixelsPerMetre = 3780;   // 96 dpi

// Lowest byte first, as BMP wants it: 24 in two bytes becomes 24, 0.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const platform::Bitmap& bitmap) {
  const auto width = static_cast<std::uint32_t>(bitmap.Width());
  const auto height = static_cast<std::uint32_t>(bitmap.Height());
  // Rounded up to four bytes: a width of 5 needs 15 and takes 16, so the loop below adds one zero.
  const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t imageBytes = rowBytes * height;
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderBytes + imageBytes);
  out.push_back('B');
  out.push_back('M');
  Put(out, kHeaderBytes + imageBytes, 4);
  Put(out, 0, 4);  // reserved
  Put(out, kHeaderBytes, 4);
  Put(out, 40, 4);
  Put(out, width, 4);
  Put(out, height, 4);  // positive: bottom-up
  Put(out, 1, 2);       // planes
  Put(out, 24, 2);
  Put(out, 0, 4);  // uncompressed
  Put(out, imageBytes, 4);
  Put(out, kPixelsPerMetre, 4);
  Put(out, kPixelsPerMetre, 4);
  Put(out, 0, 4);  // no palette
  Put(out, 0, 4);
  const platform::Canvas& canvas = bitmap.Canvas();
  for (int y = bitmap.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const Colour c = canvas.Pixel(x, y);  // blue * 65536 + green * 256 + red
      out.push_back(static_cast<std::uint8_t>(c >> 16));
      out.push_back(static_cast<std::uint8_t>(c >> 8));
      out.push_back(static_cast<std::uint8_t>(c));
    }
    for (std::uint32_t pad = width * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}

void WriteBmp24(const platform::Bitmap& bitmap, const std::filesystem::path& file) {
  const std::vector<std::uint8_t> bytes = EncodeBmp24(bitmap);
  // A failure here is not reported at once: the file then cannot be opened, and the check after
  // close raises the error.
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing first writes out what is still buffered, so the check also catches a disk that fills
  // up at the end.
  out.close();
  if (!out) throw std::runtime_error("Cannot write the picture " + file.string());
}

}  // namespace vantor::gamefolder
