#pragma once
// The picture sheets the image lists are cut from, and the flight sprites.

#include "image.h"

namespace vantor::gamefolder {

Image PaintKindIconSheet();        // 15 kind symbols
Image PaintExplosionSheet();       // 24 frames on white
Image PaintLevelSheet();           // levels 0..18, the player's row and the opponent's
Image PaintFlagSheet(bool small);  // 119 flags in flag-index order
Image PaintArrowSheet();           // left, up, right, down
Image PaintSmallBaseIconSheet();   // brand objects, stores, factories on fuchsia
// `jets` company jets and `others` other planes flying right, on a key colour.
Image PaintFlightSprite(int jets, int others);

}  // namespace vantor::gamefolder
