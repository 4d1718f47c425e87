#pragma once
// The lands of each map view, as rough outlines that the coast noise turns
// into natural shapes. The countries' areas are cut out of the land around
// their points; land of other continents stays unclaimed.

#include <cstdint>
#include <span>

#include "gamefolder/map_layout.h"

namespace vantor::gamefolder {

enum class ShapeKind : std::uint8_t {
  Land,     // shared out among the countries of the view
  Foreign,  // land of other continents: drawn, never a country
  Sea,      // water cut out of the land: inland seas, gulfs, straits
};

// A polygon grown by `grow` pixels, its coast moved in and out by up to
// `roughness` pixels.
struct Outline {
  ShapeKind kind;
  std::span<const Point> points;
  double grow;
  double roughness;
};

// A disc (a == b) or a stroke from a to b, for islands and narrow straits.
struct Blob {
  ShapeKind kind;
  Point a;
  Point b;
  double radius;
  double roughness;
};

// A point that draws the land around it to a country, so that borders run
// where they should rather than halfway between the capitals. A larger
// weight claims more land.
struct CountryHint {
  std::uint8_t country;
  Point at;
  double weight;
};

struct ViewShapes {
  std::span<const Outline> outlines;
  std::span<const Blob> blobs;
  std::span<const CountryHint> hints;
  double borderWander;   // how far borders stray from the straight line, in pixels
  std::uint32_t stream;  // the view's own noise
};

ViewShapes ShapesOf(std::uint8_t view);

// The views, one file each.
ViewShapes WorldShapes();
ViewShapes EuropeShapes();
ViewShapes NorthAmericaShapes();
ViewShapes SouthAmericaShapes();
ViewShapes MiddleEastShapes();
ViewShapes AsiaShapes();
ViewShapes AfricaShapes();
ViewShapes RussiaShapes();

}  // namespace vantor::gamefolder
