#pragma once
// A text of fixed capacity, as the game's records keep their names: at most
// N single-byte characters, the length kept with the text. Assigning a longer
// text keeps its first N characters. Reading a character past the text
// raises std::out_of_range, as a table index outside its table does.

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantor {

[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowPastText(std::size_t index, std::size_t length) {
  throw std::out_of_range("Text index " + std::to_string(index) + " is past a text of " + std::to_string(length) +
                          " characters");
}

template <std::size_t N>
class ShortString {
  static_assert(N >= 1 && N <= 255, "a short string holds 1..255 characters");

 public:
  static constexpr std::size_t kCapacity = N;

  constexpr ShortString() = default;
  constexpr ShortString(std::string_view text) { Assign(text); }  // NOLINT: cuts like an assignment
  constexpr ShortString(const char* text) : ShortString(std::string_view(text)) {}
  constexpr ShortString(const std::string& text) : ShortString(std::string_view(text)) {}
  template <std::size_t M>
  constexpr ShortString(const ShortString<M>& other) : ShortString(other.view()) {}

  constexpr ShortString& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  constexpr ShortString& operator=(const char* text) { return *this = std::string_view(text); }
  constexpr ShortString& operator=(const std::string& text) { return *this = std::string_view(text); }
  template <std::size_t M>
  constexpr ShortString& operator=(const ShortString<M>& other) {
    return *this = other.view();
  }

  constexpr std::string_view view() const { return std::string_view(chars_.data(), length_); }
  std::string str() const { return std::string(view()); }
  constexpr operator std::string_view() const { return view(); }  // NOLINT: reads like a text

  constexpr std::size_t length() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }
  constexpr char operator[](std::size_t i) const {
    if (i >= length_) [[unlikely]]
      ThrowPastText(i, length_);
    return chars_[i];
  }
  constexpr void clear() { Assign({}); }

  template <std::size_t M>
  constexpr bool operator==(const ShortString<M>& other) const {
    return view() == other.view();
  }
  friend constexpr bool operator==(const ShortString& a, std::string_view b) { return a.view() == b; }
  // A text literal would otherwise convert both ways.
  friend constexpr bool operator==(const ShortString& a, const char* b) { return a.view() == std::string_view(b); }

 private:
  constexpr void Assign(std::string_view text) {
    length_ = static_cast<std::uint8_t>(std::min(text.size(), N));
    std::fill(chars_.begin(), chars_.end(), '\0');
    std::copy_n(text.begin(), length_, chars_.begin());
  }

  std::array<char, N> chars_{};
  std::uint8_t length_ = 0;
};

}  // namespace vantor
