/*
 * Paints each view pixel by pixel and saves the pictures as bitmap files. MapPicture gets the area
 * and border of every pixel from MapAreasOf, measures with WaterDepth how far the sea pixels lie
 * from land, and then picks a colour for each: black for borders, one flat colour for countries,
 * noisy shades for sea and foreign land. The world view gets its continent names last, on top of
 * the finished pixels.
 */
#include "gamefolder/map_pictures.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/content/world_tables.h"
#include "core/rules/text_helpers.h"
#include "gamefolder/bmp24.h"
#include "gamefolder/map_layout.h"
#include "gamefolder/map_noise.h"
#include "gamefolder/map_raster.h"

namespace vantor::gamefolder {
namespace {

constexpr int W = kMapWidth;
constexpr int H = kMapHeight;
constexpr int kDeepWater = 48;  // pixels from the coast where the sea is darkest

// Channels stay fractional while shades are mixed and noise is added; ToColour rounds once at the
// end.
struct Shade {
  double r, g, b;
};
constexpr Shade kSurf{150, 198, 228};
constexpr Shade kShallow{110, 168, 212};
constexpr Shade kDeep{40, 88, 160};
constexpr Shade kForeignLand{198, 190, 168};
constexpr Colour kLabelText = Rgb(250, 250, 236);
constexpr Colour kLabelShadow = Rgb(20, 40, 92);

Colour ToColour(Shade s) {
  // Adding 0.5 makes the cast round to nearest, and the lower limit of 1 keeps every shade off
  // pure black, which marks borders.
  const auto channel = [](double v) { return static_cast<std::uint8_t>(std::clamp(v + 0.5, 1.0, 255.0)); };
  return Rgb(channel(s.r), channel(s.g), channel(s.b));
}

Shade Mix(Shade a, Shade b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// How far each pixel of water is from land, counted in steps of 3 straight
// and 4 diagonal (about three times the distance in pixels).
std::vector<int> WaterDepth(const MapAreas& map) {
  // Larger than any real distance, yet far enough below the int limit that adding a step cost
  // cannot overflow.
  constexpr int kFar = 1 << 20;
  std::vector<int> depth(static_cast<std::size_t>(W) * H, kFar);
  for (std::size_t i = 0; i < depth.size(); ++i) {
    if (map.area[i] != kSeaArea || map.border[i] != 0) depth[i] = 0;
  }
  const auto relax = [&](int x, int y, int dx, int dy, int cost) {
    const int nx = x + dx;
    const int ny = y + dy;
    if (nx < 0 || ny < 0 || nx >= W || ny >= H) return;
    int& here = depth[MapAreas::Index(x, y)];
    here = std::min(here, depth[MapAreas::Index(nx, ny)] + cost);
  };
  // Two sweeps are enough: this one carries distances down from the neighbours already visited
  // above and to the left, the next carries them back up from below and the right.
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      relax(x, y, -1, 0, 3);
      relax(x, y, 0, -1, 3);
      relax(x, y, -1, -1, 4);
      relax(x, y, 1, -1, 4);
    }
  }
  for (int y = H - 1; y >= 0; --y) {
    for (int x = W - 1; x >= 0; --x) {
      relax(x, y, 1, 0, 3);
      relax(x, y, 0, 1, 3);
      relax(x, y, 1, 1, 4);
      relax(x, y, -1, 1, 4);
    }
  }
  return depth;
}

Colour WaterColour(int x, int y, int depth, std::uint32_t stream) {
  const double pixels = depth / 3.0;
  if (pixels <= 1.5) return ToColour(kSurf);
  const double t = std::min(pixels / kDeepWater, 1.0);
  Shade s = Mix(kShallow, kDeep, t * (2 - t));
  const double ripple = 6 * MapNoise(x, y, 16, 3, stream);
  s = {s.r + ripple, s.g + ripple, s.b + ripple};
  return ToColour(s);
}

Colour ForeignColour(int x, int y, std::uint32_t stream) {
  // The same offset on all three channels keeps red above green, whereas country land has green
  // above red, so the noise can never produce the country colour.
  const double hills = 14 * MapNoise(x, y, 20, 4, stream);
  return ToColour({kForeignLand.r + hills, kForeignLand.g + hills, kForeignLand.b + hills});
}

// The continent names in the world view's label boxes, split in two lines
// where one does not fit.
void DrawContinentNames(platform::Canvas& canvas) {
  const platform::Brush brush = canvas.brush;
  const platform::Font font = canvas.font;
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.font = {"ARIAL", 7, kLabelText, true, false, false};
  for (const ContinentLabel& label : ContinentLabels()) {
    const std::string name(ContinentName(label.continent));
    std::vector<std::string> lines{name};
    const auto space = name.find(' ');
    // The extra pixel is for the shadow. A name without a space stays on one line even when it is
    // too wide.
    if (canvas.TextWidth(name) + 1 > label.bounds.right - label.bounds.left && space != std::string::npos) {
      lines = {name.substr(0, space), name.substr(space + 1)};
    }
    const int lineHeight = canvas.TextHeight(name);
    int y =
        label.bounds.top + (label.bounds.bottom - label.bounds.top - lineHeight * static_cast<int>(lines.size())) / 2;
    for (const std::string& line : lines) {
      const int x = label.bounds.left + (label.bounds.right - label.bounds.left - canvas.TextWidth(line) - 1) / 2;
      canvas.font.colour = kLabelShadow;
      canvas.TextOut(x + 1, y + 1, line);
      canvas.font.colour = kLabelText;
      canvas.TextOut(x, y, line);
      y += lineHeight;
    }
  }
  canvas.brush = brush;
  canvas.font = font;
}

}  // namespace

platform::Bitmap MapPicture(std::uint8_t view) {
  // Must come before MapAreasOf, whose seeds are read from the world tables.
  FillCountries(0);
  const MapAreas map = MapAreasOf(view);
  const std::vector<int> depth = WaterDepth(map);
  const std::uint32_t stream = 7000u + view;
  platform::Bitmap picture(W, H);
  platform::Canvas& canvas = picture.Canvas();
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      const std::size_t at = MapAreas::Index(x, y);
      // Black is the border's alone: every other colour stays above it.
      Colour colour = kCountryLandColour;
      // Tested before the area, because a border pixel also carries the number of the area it
      // belongs to.
      if (map.border[at] != 0) {
        colour = colours::kBlack;
      } else if (map.area[at] == kSeaArea) {
        colour = WaterColour(x, y, depth[at], stream);
      } else if (map.area[at] == kForeignArea) {
        colour = ForeignColour(x, y, stream);
      }
      canvas.SetPixel(x, y, colour);
    }
  }
  if (view == kWorldView) DrawContinentNames(canvas);
  return picture;
}

void WriteMapPictures(const std::filesystem::path& gameFolder) {
  // Each picture is finished before its file is written, so a view that throws leaves the files of
  // earlier views in place.
  for (const std::uint8_t view : kMapViews) WriteBmp24(MapPicture(view), gameFolder / MapPictureName(view));
}

}  // namespace vantor::gamefolder
