// Any file offered as a picture of the game (built once for each format:
// VANTOR_PICTURE_ENDING is the name's ending the loader goes by) either
// gives a bitmap of a size the game can hold, a JPEG at each of its four
// decoded sizes, or is refused with a FileError. Anything else (a crash, a
// sanitizer report, an escaping exception, a huge allocation) is a fault.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "platform/sys/file_error.h"
#include "platform/ui/picture.h"
#include "platform/ui/picture_file.h"

#ifndef VANTOR_PICTURE_ENDING
#error "VANTOR_PICTURE_ENDING names the format: \".bmp\", \".gif\" or \".bin\""
#endif

namespace {

using namespace vantor::platform;
constexpr const char* kLoader = "picture loader";

void CheckSize(const Bitmap& picture) {
  if (picture.Width() < 1 || picture.Height() < 1 || picture.Width() > kMaxPictureSide ||
      picture.Height() > kMaxPictureSide) {
    vantor::fuzz::Fault(kLoader, "a picture of a size no picture of the game has");
  }
}

void EveryJpegSize(const std::uint8_t* data, std::size_t size, const std::string& path) {
  const JpegPicture jpeg = JpegPicture::FromData(std::vector<std::uint8_t>(data, data + size), path);
  for (JpegScale scale : {JpegScale::Half, JpegScale::Quarter, JpegScale::Eighth}) {
    try {
      const Bitmap picture = jpeg.Decode(scale);
      if (picture.Width() != JpegScaledSize(jpeg.Width(), scale) ||
          picture.Height() != JpegScaledSize(jpeg.Height(), scale)) {
        vantor::fuzz::Fault(kLoader, "a JPEG decoded at another size than it claims");
      }
    } catch (const FileError&) {
      // A damaged stream may show only at some sizes.
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string ending = VANTOR_PICTURE_ENDING;
  static const std::string path = vantor::fuzz::ProcessFolder() + "/picture" + ending;
  vantor::fuzz::WriteInput(path, data, size);
  try {
    CheckSize(LoadPicture(path));
  } catch (const FileError&) {
  }
  if (ending == ".bin") {
    try {
      EveryJpegSize(data, size, path);
    } catch (const FileError&) {
    }
  }
  return 0;
}
