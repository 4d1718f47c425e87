#include "core/draw/draw_support.h"

#include "core/draw/catalogue_picture.h"
#include "core/draw/shown_once.h"
#include "platform/sys/file_error.h"

namespace vantor {

std::optional<platform::JpegPicture> LoadGameJpeg(std::string_view gamePath) {
  try {
    return platform::JpegPicture::Load(GameFilePath(gamePath));
  } catch (const platform::FileError& error) {
    ShowOnce(error.what());
    return std::nullopt;
  }
}

}  // namespace vantor
