#pragma once
// JPEG pictures of the game folder that the panels decode at a reduced size.

#include <optional>
#include <string_view>

#include "platform/ui/picture.h"

namespace vantor {

// A JPEG of the game folder by its game path, read but not yet decoded;
// none when it is missing or damaged (reported once in a run).
std::optional<platform::JpegPicture> LoadGameJpeg(std::string_view gamePath);

}  // namespace vantor
