#pragma once
// Pictures written as the game reads its bitmaps: 24-bit uncompressed BMP,
// rows bottom-up, each padded to four bytes.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/ui/bitmap.h"

namespace vantor::gamefolder {

std::vector<std::uint8_t> EncodeBmp24(const platform::Bitmap& bitmap);

// Writes the file whole, its folders made first; raises std::runtime_error
// naming the file when it cannot be written.
void WriteBmp24(const platform::Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace vantor::gamefolder
