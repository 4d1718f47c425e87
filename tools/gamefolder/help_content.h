#pragma once
// The quick-help pages (one a screen) and the help pages for the browser.

#include <span>
#include <string>

#include "image.h"

namespace vantor::gamefolder {

// Page 1 the map, 2 combat, 3 the market, 4 statistics, 5 the base screen.
Image PaintQuickHelp(int page);
// The colours the pages are drawn in, for the GIF palette.
std::span<const Colour> HelpPalette();
std::string HelpPageHtml();
std::string SubmitPageHtml();

}  // namespace vantor::gamefolder
