/*
 * Picks the outline function for a view number; 1 to 7 have their own, while 0 and other numbers
 * fall to the world map.
 */
#include "gamefolder/map_shapes.h"

namespace vantor::gamefolder {

ViewShapes ShapesOf(std::uint8_t view) {
  switch (view) {
    case 1:
      return EuropeShapes();
    case 2:
      return NorthAmericaShapes();
    case 3:
      return SouthAmericaShapes();
    case 4:
      return MiddleEastShapes();
    case 5:
      return AsiaShapes();
    case 6:
      return AfricaShapes();
    case 7:
      return RussiaShapes();
    default:
      return WorldShapes();
  }
}

}  // namespace vantor::gamefolder
