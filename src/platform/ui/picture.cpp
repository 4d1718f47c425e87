#include "platform/ui/picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>

#include "platform/ui/picture_file.h"

namespace vantor::platform {
namespace {

std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | b[at + static_cast<std::size_t>(i)];
  return value;
}

[[noreturn]] void NotABitmap(const std::string& path) { throw FileError(path, "The picture is not a readable bitmap"); }

// Walks run-length coded rows (RLE8, or RLE4 with two pixels a byte) from
// `at` to their end-of-bitmap mark; a stream the file cuts off first is
// damaged.
void CheckRunLengthData(const std::vector<std::uint8_t>& b, std::size_t at, bool fourBits, const std::string& path) {
  while (at + 2 <= b.size()) {
    const std::uint8_t count = b[at];
    const std::uint8_t code = b[at + 1];
    at += 2;
    if (count > 0 || code == 0) continue;  // a run of one colour, or the end of a row
    if (code == 1) return;                 // the end of the bitmap
    if (code == 2) {                       // a jump right and up: two more bytes
      at += 2;
      continue;
    }
    // `code` pixels as they stand, padded to a whole 16-bit word.
    const std::size_t bytes = fourBits ? (code + 1u) / 2u : code;
    at += (bytes + 1u) / 2u * 2u;
  }
  NotABitmap(path);
}

// Enough of a bitmap's start for its header check.
constexpr std::size_t kBmpHeadBytes = 34;

// What a bitmap's header says of it.
struct BmpShape {
  long long width = 0;
  long long height = 0;  // rows, whichever way they run
  std::uint32_t bits = 0;
  std::uint32_t compression = 0;
};

// Qt reads a cut-off bitmap without complaint and leaves the missing rows
// black, so the header is checked against the file's length first. `b` holds
// at least the file's first kBmpHeadBytes (when it has them); run-length
// coded rows are walked, so `readWhole` answers the whole file for them.
template <class ReadWhole>
BmpShape CheckBmpHeader(const std::vector<std::uint8_t>& b, long long length, const std::string& path,
                        ReadWhole readWhole) {
  const auto damaged = [&] { NotABitmap(path); };
  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') damaged();
  const std::uint32_t offset = Le(b, 10, 4);
  const std::uint32_t infoSize = Le(b, 14, 4);
  BmpShape shape;
  if (infoSize == 12) {
    shape.width = static_cast<std::int16_t>(Le(b, 18, 2));
    shape.height = static_cast<std::int16_t>(Le(b, 20, 2));
    shape.bits = Le(b, 24, 2);
  } else {
    if (infoSize < 40 || b.size() < 34) damaged();
    shape.width = static_cast<std::int32_t>(Le(b, 18, 4));
    shape.height = static_cast<std::int32_t>(Le(b, 22, 4));
    shape.bits = Le(b, 28, 2);
    shape.compression = Le(b, 30, 4);
  }
  shape.height = std::llabs(shape.height);
  if (shape.width < 1 || shape.height < 1) damaged();
  CheckPictureSize(shape.width, shape.height, path);
  const bool uncompressed = shape.compression == 0 || shape.compression == 3;  // plain rows or bit fields
  if (uncompressed) {
    const long long rowBytes = (shape.width * shape.bits + 31) / 32 * 4;
    if (length < static_cast<long long>(offset) + rowBytes * shape.height) damaged();
  } else if (shape.compression == 1 || shape.compression == 2) {
    CheckRunLengthData(readWhole(), offset, shape.compression == 2, path);
  }
  return shape;
}

// Qt makes the whole logical screen before it reads a frame, and a bitmap
// reaching as far as the first frame when that lies outside the screen: both
// are checked, the frame found past the colour table and the extensions.
void CheckGifHeader(const std::vector<std::uint8_t>& b, const std::string& path) {
  const auto damaged = [&] { throw FileError(path, "The picture is damaged"); };
  if (b.size() < 13) damaged();
  CheckPictureSize(Le(b, 6, 2), Le(b, 8, 2), path);
  std::size_t at = 13;
  if ((b[10] & 0x80) != 0) at += std::size_t{3} << ((b[10] & 7) + 1);  // the global colour table
  while (at < b.size()) {
    if (b[at] == 0x2C) {  // the first frame: left, top, width, height
      if (at + 9 > b.size()) damaged();
      CheckPictureSize(static_cast<long long>(Le(b, at + 1, 2)) + Le(b, at + 5, 2),
                       static_cast<long long>(Le(b, at + 3, 2)) + Le(b, at + 7, 2), path);
      return;
    }
    if (b[at] != 0x21 || at + 2 > b.size()) damaged();  // only extensions come before it
    at += 2;
    while (at < b.size() && b[at] != 0) at += b[at] + std::size_t{1};  // its blocks, up to the empty one
    ++at;
  }
  damaged();  // no frame at all
}

// Only the reader of the named format: no other format's plugin is loaded to
// look at the data.
Bitmap Decode(QIODevice& device, const char* format, const std::string& path) {
  QImageReader reader(&device, format);
  reader.setAutoDetectImageFormat(false);
  QImage image;
  if (!reader.read(&image) || image.isNull()) throw FileError(path, "The picture is damaged");
  return Bitmap(image);
}

void CheckRegularFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) throw FileError(path, "The picture cannot be opened");
}

bool EndsWith(const std::string& path, std::string_view ending) {
  if (path.size() < ending.size()) return false;
  return std::equal(ending.begin(), ending.end(), path.end() - static_cast<std::ptrdiff_t>(ending.size()),
                    [](char wanted, char c) { return std::tolower(static_cast<unsigned char>(c)) == wanted; });
}

}  // namespace

void CheckPictureSize(long long width, long long height, const std::string& path) {
  if (width > kMaxPictureSide || height > kMaxPictureSide) {
    throw FileError(path, "The picture claims " + std::to_string(width) + " x " + std::to_string(height) +
                              " pixels, more than any picture of the game");
  }
}

std::vector<std::uint8_t> ReadPictureFile(const std::string& path) {
  CheckRegularFile(path);
  try {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw FileError(path, "The picture cannot be opened");
    // Read at its size in one go: a growing buffer would hold up to three
    // times the file for a moment.
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    file.seekg(0, std::ios::beg);
    if (!file || size < 0) throw FileError(path, "The picture cannot be read");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.read(reinterpret_cast<char*>(bytes.data()), size);
    if (file.gcount() != size) throw FileError(path, "The picture cannot be read");
    return bytes;
  } catch (const FileError&) {
    throw;
  } catch (const std::exception&) {
    throw FileError(path, "The picture cannot be read");
  }
}

// A bitmap is decoded as it is read from the file: only its header, and the
// rows of a run-length coded one, are read whole, so a screen-sized picture
// does not sit in memory twice while it is decoded.
BmpShape OpenBmp(QFile& file, const std::string& path) {
  CheckRegularFile(path);
  file.setFileName(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!file.open(QIODevice::ReadOnly)) throw FileError(path, "The picture cannot be opened");
  const QByteArray head = file.peek(kBmpHeadBytes);
  if (file.error() != QFileDevice::NoError) throw FileError(path, "The picture cannot be read");
  return CheckBmpHeader(std::vector<std::uint8_t>(head.begin(), head.end()), file.size(), path,
                        [&path] { return ReadPictureFile(path); });
}

Bitmap LoadBmp(const std::string& path) {
  QFile file;
  OpenBmp(file, path);
  return Decode(file, "BMP", path);
}

bool DecodeBmpOnto(Canvas& canvas, const std::string& path) {
  QFile file;
  const BmpShape shape = OpenBmp(file, path);
  QImage& image = canvas.Image();
  const QSize size = image.size();
  // Qt reads 24-bit rows into an RGB32 picture of their size in place.
  if (shape.bits != 24 || shape.compression != 0 || shape.width != size.width() || shape.height != size.height() ||
      canvas.copyMode != CopyMode::SrcCopy) {
    return false;
  }
  QImageReader reader(&file, "BMP");
  reader.setAutoDetectImageFormat(false);
  const bool read = reader.read(&image);
  if (image.size() != size) {  // the canvas keeps its size whatever the file held
    image = QImage(size, QImage::Format_RGB32);
    image.fill(Qt::black);
  } else if (image.format() != QImage::Format_RGB32) {
    image.convertTo(QImage::Format_RGB32);
  }
  if (!read) throw FileError(path, "The picture is damaged");
  return true;
}

Bitmap LoadGif(const std::string& path) {
  std::vector<std::uint8_t> bytes = ReadPictureFile(path);
  CheckGifHeader(bytes, path);
  QByteArray data =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  return Decode(buffer, "GIF", path);
}

Bitmap LoadPicture(const std::string& path) {
  if (EndsWith(path, ".bmp")) return LoadBmp(path);
  if (EndsWith(path, ".gif")) return LoadGif(path);
  return LoadJpeg(path);
}

Bitmap MirrorBitmap(bool topBottom, bool leftRight, const Bitmap& source) {
  const int w = source.Width();
  const int h = source.Height();
  Bitmap mirrored(w, h);
  // A reversed side of the target rectangle mirrors the copy along it.
  const Rect to{leftRight ? w : 0, topBottom ? h : 0, leftRight ? 0 : w, topBottom ? 0 : h};
  mirrored.Canvas().CopyRect(to, source.Canvas(), Bounds(0, 0, w, h));
  return mirrored;
}

}  // namespace vantor::platform
