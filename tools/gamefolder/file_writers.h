#pragma once
// Writing the game folder's files: our own 24-bit bitmap writer, JPEG through
// the TurboJPEG compressor, GIF through libgif, 16-bit PCM waves. Every
// writer produces the same bytes for the same picture or sound, and throws
// std::runtime_error naming the file when it cannot write it.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "image.h"

namespace vantor::gamefolder {

// Uncompressed, bottom-up rows padded to four bytes, 72 dpi.
std::vector<std::uint8_t> EncodeBmp(const Image& image);
// Quality 90, 4:4:4 sampling so small coloured details keep their colour.
std::vector<std::uint8_t> EncodeJpeg(const Image& image);
// One frame; each pixel takes the nearest colour of `palette` (at most 256).
std::vector<std::uint8_t> EncodeGif(const Image& image, std::span<const Colour> palette);
// Mono, 16-bit, `rate` samples a second.
std::vector<std::uint8_t> EncodeWave(std::span<const std::int16_t> samples, int rate);

// Writes the bytes, creating the folders on the way.
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void WriteTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace vantor::gamefolder
