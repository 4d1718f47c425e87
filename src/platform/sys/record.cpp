#include "platform/sys/record.h"

#include <algorithm>
#include <stdexcept>

namespace vantor::platform {

void Record::Clear() { std::fill(bytes_.begin(), bytes_.end(), std::uint8_t{0}); }

void Record::Check(std::size_t offset, std::size_t width) const {
  if (offset > bytes_.size() || width > bytes_.size() - offset) {
    throw std::out_of_range("record field at " + std::to_string(offset) + " (" + std::to_string(width) +
                            " bytes) outside a record of " + std::to_string(bytes_.size()) + " bytes");
  }
}

std::uint32_t Record::Unsigned(std::size_t offset, std::size_t width) const {
  Check(offset, width);
  std::uint32_t value = 0;
  for (std::size_t i = width; i-- > 0;) value = value << 8 | bytes_[offset + i];
  return value;
}

void Record::SetUnsigned(std::size_t offset, std::size_t width, std::uint32_t value) {
  Check(offset, width);
  for (std::size_t i = 0; i < width; ++i) {
    bytes_[offset + i] = static_cast<std::uint8_t>(value & 0xFFu);
    value >>= 8;
  }
}

std::uint8_t Record::U8(std::size_t offset) const { return static_cast<std::uint8_t>(Unsigned(offset, 1)); }
std::uint16_t Record::U16(std::size_t offset) const { return static_cast<std::uint16_t>(Unsigned(offset, 2)); }
std::uint32_t Record::U32(std::size_t offset) const { return Unsigned(offset, 4); }
// Two's complement both ways: the conversions are exact from C++20 on.
std::int16_t Record::I16(std::size_t offset) const { return static_cast<std::int16_t>(U16(offset)); }
std::int32_t Record::I32(std::size_t offset) const { return static_cast<std::int32_t>(U32(offset)); }

void Record::SetU8(std::size_t offset, std::uint8_t value) { SetUnsigned(offset, 1, value); }
void Record::SetU16(std::size_t offset, std::uint16_t value) { SetUnsigned(offset, 2, value); }
void Record::SetU32(std::size_t offset, std::uint32_t value) { SetUnsigned(offset, 4, value); }
void Record::SetI16(std::size_t offset, std::int16_t value) { SetU16(offset, static_cast<std::uint16_t>(value)); }
void Record::SetI32(std::size_t offset, std::int32_t value) { SetU32(offset, static_cast<std::uint32_t>(value)); }

std::string Record::Text(std::size_t offset, std::size_t capacity) const {
  Check(offset, capacity + 1);
  const std::size_t length = std::min<std::size_t>(bytes_[offset], capacity);
  const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(offset + 1);
  return std::string(first, first + static_cast<std::ptrdiff_t>(length));
}

void Record::SetText(std::size_t offset, std::size_t capacity, std::string_view text) {
  if (capacity > 255) throw std::out_of_range("a short text holds at most 255 characters");
  Check(offset, capacity + 1);
  const std::size_t length = std::min(text.size(), capacity);
  bytes_[offset] = static_cast<std::uint8_t>(length);
  std::copy_n(text.begin(), length, bytes_.begin() + static_cast<std::ptrdiff_t>(offset + 1));
  std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset + 1 + length), capacity - length, std::uint8_t{0});
}

}  // namespace vantor::platform
