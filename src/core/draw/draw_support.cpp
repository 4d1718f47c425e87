#include "core/draw/draw_support.h"

#include <string>

#include "core/draw/catalogue_picture.h"
#include "core/draw/shown_once.h"
#include "platform/sys/file_error.h"

namespace vantor {

void SetFont(platform::Canvas& canvas, std::string_view face, int size, Colour colour, bool bold) {
  canvas.font.name = std::string(face);
  canvas.font.size = size;
  canvas.font.pixels = 0;
  canvas.font.colour = colour;
  canvas.font.bold = bold;
  canvas.font.italic = false;
  canvas.font.underline = false;
}

int CentredX(const platform::Canvas& canvas, int x, int width, std::string_view text) {
  return x + (width - canvas.TextWidth(text)) / 2;
}

std::optional<platform::JpegPicture> LoadGameJpeg(std::string_view gamePath) {
  try {
    return platform::JpegPicture::Load(GameFilePath(gamePath));
  } catch (const platform::FileError& error) {
    ShowOnce(error.what());
    return std::nullopt;
  }
}

}  // namespace vantor
