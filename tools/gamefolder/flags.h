#pragma once
// The flags of the flag sheets by flag index 1..119: the countries of the
// world tables get simplified drawings of their own flags, the other indexes
// flags of our own design.

#include "sketch.h"

namespace vantor::gamefolder {

void DrawFlag(Sketch& k, int flagIndex, double left, double top, double width, double height);

}  // namespace vantor::gamefolder
