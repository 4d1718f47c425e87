#pragma once
// The catalogue's pictures: a portrait for every person, a drawing for every
// jet and company object, the prizes and crowds of the contests, and the
// picture shown when a row's own is missing. All are 100 x 100.

#include <cstdint>
#include <string_view>

#include "image.h"

namespace vantor::gamefolder {

// What a picture shows, from the first catalogue row that uses it.
struct Subject {
  std::uint8_t kind = 0;
  std::uint8_t subKind = 0;
  std::uint8_t level = 0;  // ZV
  std::string_view name;
  std::string_view code;    // the picture code: each code its own look
  std::uint8_t seats = 0;   // jets
  std::uint16_t speed = 0;  // jets, mph
  bool character = false;   // one of the characters a player can choose
};

Image PaintCataloguePicture(const Subject& subject);
Image PaintPortrait(const Subject& subject);
Image PaintJet(const Subject& subject);
Image PaintCompanyObject(const Subject& subject);
Image PaintBlankPicture();

}  // namespace vantor::gamefolder
