#pragma once
// Reading a picture file whole, for the loaders of picture.h.

#include <cstdint>
#include <string>
#include <vector>

namespace vantor::platform {

// The file's bytes; FileError when it is missing, not a file or unreadable.
std::vector<std::uint8_t> ReadPictureFile(const std::string& path);

// Largest side of a picture the game can need (none is larger than the
// 800 x 600 screen); a header claiming more is damaged, so a few bytes never
// make a loader allocate a huge bitmap.
inline constexpr int kMaxPictureSide = 2048;

// Refuses, before anything is allocated, a header size of more than
// kMaxPictureSide either way. Sizes below 1 are each loader's own damage.
void CheckPictureSize(long long width, long long height, const std::string& path);

}  // namespace vantor::platform
