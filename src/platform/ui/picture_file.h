#pragma once
// Reading a picture file whole, for the loaders of picture.h.

#include <cstdint>
#include <string>
#include <vector>

namespace vantor::platform {

// The file's bytes; FileError when it is missing, not a file or unreadable.
std::vector<std::uint8_t> ReadPictureFile(const std::string& path);

// Largest side of any picture of the game; a header claiming more is damaged.
inline constexpr int kMaxPictureSide = 16384;

}  // namespace vantor::platform
