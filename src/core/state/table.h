#pragma once
// Fixed tables indexed from Lo to Hi inclusive, as the game's tables are laid
// out (most from 1; element 0, where there is one, is a count or unused).
// An index outside the table, from a damaged file or a wrong kind, never
// reads or writes beside it: it raises std::out_of_range in every build, and
// the handler that hit it ends with a message.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace vantor {

// Kept out of line and cold, so the check in operator[] stays one branch.
[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowOutsideTable(long long index, int first, int last) {
  throw std::out_of_range("Table index " + std::to_string(index) + " is outside " + std::to_string(first) + ".." +
                          std::to_string(last));
}

template <typename T, int Lo, int Hi>
class Table {
  static_assert(Hi >= Lo);

 public:
  static constexpr int kFirst = Lo;
  static constexpr int kLast = Hi;
  static constexpr std::size_t kSize = static_cast<std::size_t>(Hi - Lo + 1);

  static constexpr bool Holds(long long index) { return index >= Lo && index <= Hi; }

  constexpr T& operator[](long long index) {
    if (!Holds(index)) [[unlikely]]
      ThrowOutsideTable(index, Lo, Hi);
    return items_[static_cast<std::size_t>(index - Lo)];
  }
  constexpr const T& operator[](long long index) const {
    if (!Holds(index)) [[unlikely]]
      ThrowOutsideTable(index, Lo, Hi);
    return items_[static_cast<std::size_t>(index - Lo)];
  }

  constexpr void Fill(const T& value) { items_.fill(value); }
  constexpr auto begin() { return items_.begin(); }
  constexpr auto end() { return items_.end(); }
  constexpr auto begin() const { return items_.begin(); }
  constexpr auto end() const { return items_.end(); }

  friend constexpr bool operator==(const Table&, const Table&) = default;

 private:
  std::array<T, kSize> items_{};
};

}  // namespace vantor
