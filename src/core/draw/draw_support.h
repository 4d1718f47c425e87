#pragma once
// What the panels share besides the card library's helpers: the font set in
// one call, centred text, and JPEG pictures of the game folder that are
// decoded at a reduced size.

#include <optional>
#include <string_view>

#include "core/state/colour.h"
#include "platform/ui/canvas.h"
#include "platform/ui/picture.h"

namespace vantor {

// Sets the canvas font; italic and underline go back to plain.
void SetFont(platform::Canvas& canvas, std::string_view face, int size, Colour colour, bool bold);

// The left edge of a text centred in `width` at x: x + (width - text width) div 2.
int CentredX(const platform::Canvas& canvas, int x, int width, std::string_view text);

// A JPEG of the game folder by its game path, read but not yet decoded;
// none when it is missing or damaged (reported once in a run).
std::optional<platform::JpegPicture> LoadGameJpeg(std::string_view gamePath);

}  // namespace vantor
