#pragma once
// The map pictures of the game folder: "SLI/SCR/K1.BMP" .. "K7.BMP" for the
// continents and "K10.BMP" for the world, 600 x 552, drawn around the
// countries' own points so that the game's fills colour each country.

#include <cstdint>
#include <filesystem>

#include "platform/sys/colour.h"
#include "platform/ui/bitmap.h"

namespace vantor::gamefolder {

// The colour of the countries' land before the game fills it; nothing else
// in the pictures has it.
inline constexpr Colour kCountryLandColour = Rgb(190, 206, 146);

// The picture of one view (1..7 or 10). Fills the world tables it is drawn
// from. Text needs the application's font database: make the application
// first. Raises std::logic_error when the view's shapes break a map rule.
platform::Bitmap MapPicture(std::uint8_t view);

// Writes all eight pictures below the game folder, the same bytes every time.
void WriteMapPictures(const std::filesystem::path& gameFolder);

}  // namespace vantor::gamefolder
