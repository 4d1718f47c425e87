#pragma once
// One fixed-size record of a game file (a save record, a score row, a name),
// read and written field by field at explicit offsets, little-endian, so the
// layout on disk never depends on how the compiler lays out a struct.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::platform {

class Record {
 public:
  explicit Record(std::size_t size) : bytes_(size, 0) {}

  std::size_t Size() const { return bytes_.size(); }
  const std::uint8_t* Data() const { return bytes_.data(); }
  std::uint8_t* Data() { return bytes_.data(); }
  void Clear();  // every byte back to 0

  // A field that does not lie inside the record is a fault of the caller:
  // std::out_of_range.
  std::uint8_t U8(std::size_t offset) const;
  std::uint16_t U16(std::size_t offset) const;
  std::int16_t I16(std::size_t offset) const;
  std::uint32_t U32(std::size_t offset) const;
  std::int32_t I32(std::size_t offset) const;

  void SetU8(std::size_t offset, std::uint8_t value);
  void SetU16(std::size_t offset, std::uint16_t value);
  void SetI16(std::size_t offset, std::int16_t value);
  void SetU32(std::size_t offset, std::uint32_t value);
  void SetI32(std::size_t offset, std::int32_t value);

  // A short text: a length byte, then `capacity` single-byte characters
  // (1 + capacity bytes in all). Writing cuts the text to the capacity and
  // zeroes the unused characters; reading never takes more than the
  // capacity, whatever the length byte of a damaged file says.
  std::string Text(std::size_t offset, std::size_t capacity) const;
  void SetText(std::size_t offset, std::size_t capacity, std::string_view text);

  friend bool operator==(const Record&, const Record&) = default;

 private:
  void Check(std::size_t offset, std::size_t width) const;
  std::uint32_t Unsigned(std::size_t offset, std::size_t width) const;
  void SetUnsigned(std::size_t offset, std::size_t width, std::uint32_t value);

  std::vector<std::uint8_t> bytes_;
};

}  // namespace vantor::platform
