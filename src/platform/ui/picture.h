#pragma once
// Pictures from the game folder: bitmaps (24-bit and 8-bit BMP), JPEG
// decoded at full, half, quarter or eighth size, GIF. A missing or damaged
// file raises FileError with its path. Paths are file system paths (resolved
// from the game's backslash paths by the caller).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sys/file_error.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/image_list.h"

namespace vantor::platform {

// The scaled DCT sizes: the picture is decoded at 1/denominator of its size.
enum class JpegScale { Full = 1, Half = 2, Quarter = 4, Eighth = 8 };

// A size decoded at `scale`, rounded up as the decoder does.
int JpegScaledSize(int fullSize, JpegScale scale);

// JPEG data read whole from a file whose header has been checked, so its
// full size is known before it is decoded. The game's ".bin" pictures are
// JPEG whatever their name.
class JpegPicture {
 public:
  static JpegPicture Load(const std::string& path);
  static JpegPicture FromData(std::vector<std::uint8_t> data, const std::string& name);

  int Width() const { return width_; }  // full size, from the header
  int Height() const { return height_; }
  Bitmap Decode(JpegScale scale = JpegScale::Full) const;

 private:
  JpegPicture(std::vector<std::uint8_t> data, std::string path, int width, int height);
  std::vector<std::uint8_t> data_;
  std::string path_;
  int width_;
  int height_;
};

// Reads the file and decodes it at `scale`.
Bitmap LoadJpeg(const std::string& path, JpegScale scale = JpegScale::Full);
Bitmap LoadBmp(const std::string& path);
// Decodes a 24-bit bitmap of the canvas's own size straight into it, every
// pixel replaced as an opaque Draw at (0, 0) under SrcCopy replaces it, so a
// screen-sized picture is never held beside the screen. False, with nothing
// drawn, for any other bitmap or copy mode: the caller loads and draws it.
// FileError as LoadBmp.
bool DecodeBmpOnto(Canvas& canvas, const std::string& path);
Bitmap LoadGif(const std::string& path);  // the first frame
// By the name's ending: ".bmp", ".gif", else JPEG (".jpg", ".jpeg", ".bin").
Bitmap LoadPicture(const std::string& path);

// A new bitmap of the source's size holding it mirrored as asked (not
// transparent, whatever the source was).
Bitmap MirrorBitmap(bool topBottom, bool leftRight, const Bitmap& source);

}  // namespace vantor::platform
