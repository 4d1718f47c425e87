// JPEG through the turbojpeg decoder, which scales in the DCT: a card or a
// portrait never decodes more pixels than it shows.

#include <turbojpeg.h>

#include <memory>
#include <utility>

#include "platform/ui/picture.h"
#include "platform/ui/picture_file.h"

namespace vantor::platform {
namespace {

// Lets a unique_ptr own the decoder handle, so it is released on the throwing paths as well.
struct HandleCloser {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using Decoder = std::unique_ptr<void, HandleCloser>;

Decoder OpenDecoder(const std::string& path) {
  Decoder decoder(tjInitDecompress());
  if (!decoder) throw FileError(path, "The picture decoder cannot start");
  return decoder;
}

}  // namespace

// The enum's value is the divisor. Rounds up so a partial last block still gets its pixel: 101 at
// a divisor of 8 gives (101 + 7) / 8 = 13, not 12. The decoder rounds its scaled sizes the same
// way.
int JpegScaledSize(int fullSize, JpegScale scale) {
  const int denominator = static_cast<int>(scale);
  return (fullSize + denominator - 1) / denominator;
}

JpegPicture::JpegPicture(std::vector<std::uint8_t> data, std::string path, int width, int height)
    : data_(std::move(data)), path_(std::move(path)), width_(width), height_(height) {}

JpegPicture JpegPicture::Load(const std::string& path) { return FromData(ReadPictureFile(path), path); }

// Reads just the header and keeps the compressed bytes; pixels are made in Decode, so one picture
// can be decoded at several scales. The name serves error messages only.
JpegPicture JpegPicture::FromData(std::vector<std::uint8_t> data, const std::string& name) {
  if (data.empty()) throw FileError(name, "The picture is empty");
  const Decoder decoder = OpenDecoder(name);
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colourspace = 0;
  if (tjDecompressHeader3(decoder.get(), data.data(), static_cast<unsigned long>(data.size()), &width, &height,
                          &subsampling, &colourspace) != 0 ||
      width < 1 || height < 1) {
    throw FileError(name, "The picture is not a readable JPEG");
  }
  // Checked before a bitmap of that size is made.
  CheckPictureSize(width, height, name);
  return JpegPicture(std::move(data), name, width, height);
}

// The decoder is told no scale: it picks one that fits the width and height passed in, which is
// why these must come from JpegScaledSize.
Bitmap JpegPicture::Decode(JpegScale scale) const {
  const int denominator = static_cast<int>(scale);
  const int width = JpegScaledSize(width_, scale);
  const int height = JpegScaledSize(height_, scale);
  Bitmap bitmap(width, height);
  // Taken by reference, so the decoder writes straight into the bitmap that is returned, using its
  // line length as the pitch.
  QImage& image = bitmap.Image();
  const Decoder decoder = OpenDecoder(path_);
  // Our bitmaps hold 0xAARRGGBB words: B, G, R, A in memory.
  if (denominator < 1 ||
      tjDecompress2(decoder.get(), data_.data(), static_cast<unsigned long>(data_.size()), image.bits(), width,
                    static_cast<int>(image.bytesPerLine()), height, TJPF_BGRA, 0) != 0) {
    // Warnings count: a cut-off picture is damaged, not half drawn.
    throw FileError(path_, std::string("The picture is damaged (") + tjGetErrorStr2(decoder.get()) + ")");
  }
  return bitmap;
}

Bitmap LoadJpeg(const std::string& path, JpegScale scale) { return JpegPicture::Load(path).Decode(scale); }

}  // namespace vantor::platform
