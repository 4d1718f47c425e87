/*
 * Turns finished pictures and sound samples into complete files in memory, and puts bytes on disk
 * as a separate step. The bitmap and wave formats are laid out by hand through one little-endian
 * helper, while JPEG and GIF go through their libraries. When a library call fails, what it
 * allocated is released before the exception is thrown. Text takes the same path to disk as binary
 * data.
 */
#include "file_writers.h"

#include <gif_lib.h>
#include <turbojpeg.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace vantor::gamefolder {
namespace {

// Writes the lowest byte first whatever the byte order of the machine: 300 in 4 bytes becomes 2C
// 01 00 00. The count must not exceed 4, as a shift by 32 is undefined.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i) & 0xFF));
}

// libgif calls this for its output, and UserData is the vector handed to EGifOpen. Returning the
// full length reports success; a smaller count would be taken as a write error.
int GifWrite(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

// Compares weighted squared differences, with green counting most. The largest possible distance,
// 9 * 255 * 255 = 585225, is below the starting value, so the first entry is accepted at once. On
// a tie the lower index wins. The palette must not be empty, which EncodeGif checks.
int Nearest(Colour c, std::span<const Colour> palette) {
  int best = 0;
  int bestDistance = 1 << 30;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const int dr = Red(c) - Red(palette[i]);
    const int dg = Green(c) - Green(palette[i]);
    const int db = Blue(c) - Blue(palette[i]);
    const int d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Image& image) {
  // Rounds the row up to a multiple of four: a width of 33 needs 99 bytes and takes 100.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(image.width) * 3 + 3) / 4 * 4;
  const std::uint32_t dataBytes = rowBytes * static_cast<std::uint32_t>(image.height);
  std::vector<std::uint8_t> out;
  out.reserve(54 + dataBytes);
  out.push_back('B');
  out.push_back('M');
  PutLe(out, 54 + dataBytes, 4);
  PutLe(out, 0, 4);
  PutLe(out, 54, 4);
  PutLe(out, 40, 4);
  PutLe(out, static_cast<std::uint32_t>(image.width), 4);
  // A positive height declares the rows bottom-up, which is why the loop below starts with the
  // last one.
  PutLe(out, static_cast<std::uint32_t>(image.height), 4);
  PutLe(out, 1, 2);
  PutLe(out, 24, 2);
  PutLe(out, 0, 4);  // no compression
  PutLe(out, dataBytes, 4);
  PutLe(out, 2835, 4);  // 72 dpi
  PutLe(out, 2835, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Colour c = image.At(x, y);
      // Bitmap pixels are stored blue first, unlike the red-first order used for JPEG.
      out.push_back(Blue(c));
      out.push_back(Green(c));
      out.push_back(Red(c));
    }
    for (std::uint32_t pad = static_cast<std::uint32_t>(image.width) * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}

std::vector<std::uint8_t> EncodeJpeg(const Image& image) {
  std::vector<unsigned char> rgb;
  rgb.reserve(image.pixels.size() * 3);
  for (const Colour c : image.pixels) {
    rgb.push_back(Red(c));
    rgb.push_back(Green(c));
    rgb.push_back(Blue(c));
  }
  tjhandle handle = tjInitCompress();
  if (handle == nullptr) throw std::runtime_error("The JPEG compressor cannot start");
  // Starting from a null pointer lets TurboJPEG allocate the buffer, which then has to go back
  // through tjFree.
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  // The pitch of 0 means rows without padding, so the pixels must lie row by row, exactly width
  // entries each.
  const int result = tjCompress2(handle, rgb.data(), image.width, 0, image.height, TJPF_RGB, &jpeg, &size, TJSAMP_444,
                                 90, TJFLAG_ACCURATEDCT);
  std::vector<std::uint8_t> out;
  if (result == 0) out.assign(jpeg, jpeg + size);
  tjFree(jpeg);
  tjDestroy(handle);
  // The check waits until the buffer and the handle are released, so a failure leaks neither.
  if (result != 0) throw std::runtime_error("The JPEG compressor failed");
  return out;
}

std::vector<std::uint8_t> EncodeGif(const Image& image, std::span<const Colour> palette) {
  if (palette.empty() || palette.size() > 256) throw std::runtime_error("A GIF palette holds 1 to 256 colours");
  // libgif accepts only powers of two as a map size. Five colours give a map of 8 whose last three
  // entries are black; Nearest searches the original palette, so no pixel refers to them.
  int colourCount = 2;
  while (colourCount < static_cast<int>(palette.size())) colourCount *= 2;
  ColorMapObject* map = GifMakeMapObject(colourCount, nullptr);
  if (map == nullptr) throw std::runtime_error("The GIF writer cannot make its palette");
  for (int i = 0; i < colourCount; ++i) {
    const Colour c = i < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(i)] : colours::kBlack;
    map->Colors[i] = {Red(c), Green(c), Blue(c)};
  }
  std::vector<std::uint8_t> out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, GifWrite, &error);
  if (gif == nullptr) {
    GifFreeMapObject(map);
    throw std::runtime_error("The GIF writer cannot start");
  }
  bool ok = EGifPutScreenDesc(gif, image.width, image.height, 8, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr) == GIF_OK;
  std::vector<GifPixelType> line(static_cast<std::size_t>(image.width));
  for (int y = 0; ok && y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x)
      line[static_cast<std::size_t>(x)] = static_cast<GifPixelType>(Nearest(image.At(x, y), palette));
    ok = EGifPutLine(gif, line.data(), image.width) == GIF_OK;
  }
  // The close call stands first in the condition so that it runs even after an earlier failure;
  // reversed, a failed line would leave the handle open.
  ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
  GifFreeMapObject(map);
  if (!ok) throw std::runtime_error("The GIF writer failed");
  return out;
}

std::vector<std::uint8_t> EncodeWave(std::span<const std::int16_t> samples, int rate) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  for (char c : std::string_view("RIFF")) out.push_back(static_cast<std::uint8_t>(c));
  // The RIFF size leaves out its own 8 leading bytes, hence 36 rather than the 44 bytes of header.
  PutLe(out, 36 + dataBytes, 4);
  for (char c : std::string_view("WAVEfmt ")) out.push_back(static_cast<std::uint8_t>(c));
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, 1, 2);  // mono
  PutLe(out, static_cast<std::uint32_t>(rate), 4);
  PutLe(out, static_cast<std::uint32_t>(rate) * 2, 4);
  PutLe(out, 2, 2);
  PutLe(out, 16, 2);
  for (char c : std::string_view("data")) out.push_back(static_cast<std::uint8_t>(c));
  PutLe(out, dataBytes, 4);
  for (const std::int16_t s : samples) PutLe(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test flushes the buffer, so a disk that fills up at the last moment is
  // noticed as well as a file that never opened.
  file.close();
  if (!file) throw std::runtime_error("Cannot write " + path.string());
}

void WriteTextFile(const std::filesystem::path& path, std::string_view text) {
  WriteFile(path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace vantor::gamefolder
