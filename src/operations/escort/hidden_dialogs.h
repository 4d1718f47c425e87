#pragma once
// What the buy-a-unit dialog and the out-of-business notice write.

#include <array>
#include <cstdint>
#include <string>

namespace vantor {

// The buy-a-unit dialog for the catalogue row of the offer.
struct HiddenBuyLines {
  std::string lb01;  // "You want to buy " + its name
  std::string LB02;  // "for Company forces?"
  std::string LB03;  // "Unit price: " + money
  friend bool operator==(const HiddenBuyLines&, const HiddenBuyLines&) = default;
};
HiddenBuyLines HiddenBuyText(std::uint16_t catalogueId);

// Takes the row into the escort without payment: the new slot, 0 for a
// row that is not in the catalogue.
std::uint8_t TakeIntoEscort(std::uint16_t catalogueId);

// The notice's Tag: mode x 100000000 + country x 10000 + object kind.
inline constexpr int OutOfBusinessTag(int mode, int country, int kind) {
  return mode * 100000000 + country * 10000 + kind;
}
// Its six labels, Label1..Label6: mode 1 the end of the company, mode 2 an
// object of a kind gone in a country; anything else leaves them empty.
std::array<std::string, 6> OutOfBusinessText(int tag);

}  // namespace vantor
