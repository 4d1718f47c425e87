/*
 * Draws shapes and text on a bitmap enlarged by a whole factor, then reduces it to an Image with
 * smooth edges. Callers give coordinates in final picture units, and S turns them into bitmap
 * pixels. The drawing methods share one canvas and its brush, pen and font, so each sets the tools
 * it needs before drawing, and later shapes cover earlier ones. Finish averages each block of
 * samples into one pixel; FinishKeyed does so while keeping a key colour unmixed. Both only read
 * the bitmap.
 */
#include "sketch.h"

#include <algorithm>
#include <cmath>

namespace vantor::gamefolder {

using platform::Point;

// The scale has to be at least 1, since Finish divides by its square.
Sketch::Sketch(int width, int height, int scale, Colour fill)
    : width_(width), height_(height), scale_(scale), bitmap_(width * scale, height * scale) {
  Rect(0, 0, width, height, fill);
}

Sketch::Sketch(const Image& background, int scale)
    : width_(background.width),
      height_(background.height),
      scale_(scale),
      bitmap_(background.width * scale, background.height * scale) {
  platform::Canvas& c = bitmap_.Canvas();
  // Each background pixel becomes a full block of equal samples, so parts left undrawn come back
  // from Finish with their exact colour.
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Colour colour = background.At(x, y);
      for (int sy = 0; sy < scale_; ++sy) {
        for (int sx = 0; sx < scale_; ++sx) c.SetPixel(x * scale_ + sx, y * scale_ + sy, colour);
      }
    }
  }
}

// Rounds to the nearest bitmap pixel: 0.3 at scale 4 is 1.2 and becomes 1. Shapes given the same
// edge coordinate meet without a gap, but one thinner than about half a sample can vanish.
int Sketch::S(double v) const { return static_cast<int>(std::lround(v * scale_)); }

// Sets brush and pen together so that the outline matches the fill. It also brings back the solid
// style after Ring or the text methods have cleared the brush.
void Sketch::SetTool(Colour fill) {
  platform::Canvas& c = bitmap_.Canvas();
  c.brush = {fill, platform::BrushStyle::Solid};
  c.pen = {fill, 1, platform::PenMode::Copy};
}

void Sketch::Rect(double l, double t, double r, double b, Colour fill) {
  SetTool(fill);
  bitmap_.Canvas().FillRect({S(l), S(t), S(r), S(b)});
}

// The width is measured inwards, so the frame stays within the given box.
void Sketch::Frame(double l, double t, double r, double b, Colour colour, double width) {
  Rect(l, t, r, t + width, colour);
  Rect(l, b - width, r, b, colour);
  Rect(l, t, l + width, b, colour);
  Rect(r - width, t, r, b, colour);
}

void Sketch::RoundRect(double l, double t, double r, double b, double radius, Colour fill) {
  // A radius above half the shorter side would make the corner circles overrun the box. At exactly
  // half, as in the jet's fuselage, the ends become semicircles.
  radius = std::min({radius, (r - l) / 2, (b - t) / 2});
  Rect(l + radius, t, r - radius, b, fill);
  Rect(l, t + radius, r, b - radius, fill);
  Ellipse(l, t, l + 2 * radius, t + 2 * radius, fill);
  Ellipse(r - 2 * radius, t, r, t + 2 * radius, fill);
  Ellipse(l, b - 2 * radius, l + 2 * radius, b, fill);
  Ellipse(r - 2 * radius, b - 2 * radius, r, b, fill);
}

void Sketch::Ellipse(double l, double t, double r, double b, Colour fill) {
  SetTool(fill);
  bitmap_.Canvas().Ellipse(S(l), S(t), S(r), S(b));
}

void Sketch::Ring(double cx, double cy, double radius, Colour colour, double width) {
  platform::Canvas& c = bitmap_.Canvas();
  // A clear brush leaves the ring's inside as it was.
  c.brush.style = platform::BrushStyle::Clear;
  c.pen = {colour, std::max(1, S(width)), platform::PenMode::Copy};
  const int w = c.pen.width;
  // Moving the outline in by half the pen's width keeps the stroke's outer edge at the radius.
  // Width 1 at scale 4 gives a 4-pixel pen and an inset of 2.
  c.Ellipse(S(cx - radius) + w / 2, S(cy - radius) + w / 2, S(cx + radius) - w / 2, S(cy + radius) - w / 2);
}

void Sketch::Polygon(std::initializer_list<P> points, Colour fill) { Polygon(std::vector<P>(points), fill); }

void Sketch::Polygon(const std::vector<P>& points, Colour fill) {
  std::vector<Point> scaled;
  scaled.reserve(points.size());
  for (const P& p : points) scaled.push_back({S(p.x), S(p.y)});
  SetTool(fill);
  bitmap_.Canvas().Polygon(scaled);
}

void Sketch::Line(double x1, double y1, double x2, double y2, Colour colour, double width) {
  // A wide line is a quadrilateral, so its ends stay square.
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  // A line without length has no direction to divide by, so nothing is drawn, not even a dot.
  if (length <= 0) return;
  // The offset is half the width at right angles to the line. From (7, 10) to (21, 10) with width
  // 1, the corners lie at y = 10.5 and 9.5.
  const double nx = -dy / length * width / 2;
  const double ny = dx / length * width / 2;
  Polygon({{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}}, colour);
}

void Sketch::Polyline(std::initializer_list<P> points, Colour colour, double width) {
  const P* previous = nullptr;
  for (const P& p : points) {
    if (previous) {
      Line(previous->x, previous->y, p.x, p.y, colour, width);
      // The disc fills the wedge left open between two square-ended segments. It also rounds the
      // last end, while the first stays square; a single point draws nothing.
      Circle(p.x, p.y, width / 2, colour);
    }
    previous = &p;
  }
}

void Sketch::Gradient(double l, double t, double r, double b, Colour top, Colour bottom) {
  const int y0 = S(t);
  const int y1 = S(b);
  platform::Canvas& c = bitmap_.Canvas();
  for (int y = y0; y < y1; ++y) {
    // Dividing by one less than the row count makes the last row exactly the bottom colour: four
    // rows get 0, 1/3, 2/3 and 1. A single row takes the top colour, which avoids dividing by
    // zero.
    const double f = y1 - y0 > 1 ? static_cast<double>(y - y0) / (y1 - y0 - 1) : 0.0;
    SetTool(Mix(top, bottom, f));
    c.FillRect({S(l), y, S(r), y + 1});
  }
}

platform::Font Sketch::FontOf(const TextStyle& style) const {
  platform::Font font;
  font.name = std::string(style.face);
  font.pixels = std::max(1, S(style.pixels));
  font.bold = style.bold;
  font.italic = style.italic;
  font.colour = style.colour;
  return font;
}

void Sketch::Text(double x, double y, std::string_view text, const TextStyle& style) {
  platform::Canvas& c = bitmap_.Canvas();
  c.font = FontOf(style);
  // Without the clear brush, text could be given a filled box behind it.
  c.brush.style = platform::BrushStyle::Clear;
  c.TextOut(S(x), S(y), text);
}

void Sketch::CentredText(double cx, double y, std::string_view text, const TextStyle& style) {
  Text(cx - TextWidth(text, style) / 2, y, text, style);
}

void Sketch::ShadowText(double x, double y, std::string_view text, const TextStyle& style, Colour shadow) {
  TextStyle back = style;
  back.colour = shadow;
  // The shadow goes first, one picture unit right and down, so the text covers it.
  Text(x + 1, y + 1, text, back);
  Text(x, y, text, style);
}

double Sketch::TextWidth(std::string_view text, const TextStyle& style) {
  platform::Canvas& c = bitmap_.Canvas();
  // Measuring uses the same enlarged font as drawing and divides by the scale afterwards, so
  // CentredText gets picture units. It replaces the canvas font, which Text sets again.
  c.font = FontOf(style);
  return static_cast<double>(c.TextWidth(text)) / scale_;
}

Image Sketch::Finish() const {
  const platform::Canvas& c = bitmap_.Canvas();
  Image out(width_, height_);
  const int n = scale_ * scale_;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      int r = 0;
      int g = 0;
      int b = 0;
      for (int sy = 0; sy < scale_; ++sy) {
        for (int sx = 0; sx < scale_; ++sx) {
          const Colour p = c.Pixel(x * scale_ + sx, y * scale_ + sy);
          r += Red(p);
          g += Green(p);
          b += Blue(p);
        }
      }
      // Adding half the divisor rounds to nearest. At scale 4, eight samples of 255 and eight of 0
      // sum to 2040 and give 128.
      out.At(x, y) = Rgb(static_cast<std::uint8_t>((r + n / 2) / n), static_cast<std::uint8_t>((g + n / 2) / n),
                         static_cast<std::uint8_t>((b + n / 2) / n));
    }
  }
  return out;
}

Image Sketch::FinishKeyed(Colour key) const {
  const platform::Canvas& c = bitmap_.Canvas();
  Image out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      int r = 0;
      int g = 0;
      int b = 0;
      int kept = 0;
      for (int sy = 0; sy < scale_; ++sy) {
        for (int sx = 0; sx < scale_; ++sx) {
          const Colour p = c.Pixel(x * scale_ + sx, y * scale_ + sy);
          // Key samples stay out of the sum, otherwise edges would take on a fringe of the key
          // colour. The match is exact, so a shape painted in the key colour counts as ground.
          if (p == key) continue;
          r += Red(p);
          g += Green(p);
          b += Blue(p);
          ++kept;
        }
      }
      // A pixel becomes key when under half its samples are drawn; a tie counts as drawn. At scale
      // 3, four of nine give key and five give a solid colour.
      if (kept * 2 < scale_ * scale_ || kept == 0) {
        out.At(x, y) = key;
      } else {
        const Colour mean =
            Rgb(static_cast<std::uint8_t>((r + kept / 2) / kept), static_cast<std::uint8_t>((g + kept / 2) / kept),
                static_cast<std::uint8_t>((b + kept / 2) / kept));
        // An average can land on the key itself; nudge it off.
        out.At(x, y) = mean == key ? (key == colours::kWhite ? Rgb(254, 254, 254) : mean ^ 0x010101u) : mean;
      }
    }
  }
  return out;
}

}  // namespace vantor::gamefolder
