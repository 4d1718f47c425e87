#pragma once
// Speed-button glyphs with their captions: the enabled state on the left,
// the disabled one on the right.

#include "image.h"

namespace vantor::gamefolder {

enum class Glyph { Market, Map, Objects, Briefing, Stats, GameMenu, FashionShow, BrandCampaign, FashionOscar, EndDay };

Image PaintButtonGlyph(Glyph glyph);

}  // namespace vantor::gamefolder
