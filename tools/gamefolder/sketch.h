#pragma once
// Drawing a picture with the game's own canvas at several times its size and
// averaging it down, so shapes and text get smooth edges. Coordinates are in
// the pixels of the finished picture and may be fractional.

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "image.h"
#include "platform/ui/bitmap.h"

namespace vantor::gamefolder {

struct P {
  double x;
  double y;
};

struct TextStyle {
  std::string_view face = "Arial";
  double pixels = 12;  // em height in finished pixels
  bool bold = false;
  bool italic = false;
  Colour colour = colours::kBlack;
};

class Sketch {
 public:
  Sketch(int width, int height, int scale, Colour fill = colours::kBlack);
  Sketch(const Image& background, int scale);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Scale() const { return scale_; }

  void Rect(double l, double t, double r, double b, Colour fill);
  void Frame(double l, double t, double r, double b, Colour colour, double width);
  void RoundRect(double l, double t, double r, double b, double radius, Colour fill);
  void Ellipse(double l, double t, double r, double b, Colour fill);
  void Circle(double cx, double cy, double radius, Colour fill) {
    Ellipse(cx - radius, cy - radius, cx + radius, cy + radius, fill);
  }
  void Ring(double cx, double cy, double radius, Colour colour, double width);
  void Polygon(std::initializer_list<P> points, Colour fill);
  void Polygon(const std::vector<P>& points, Colour fill);
  void Line(double x1, double y1, double x2, double y2, Colour colour, double width);
  void Polyline(std::initializer_list<P> points, Colour colour, double width);
  // Top to bottom gradient inside the rectangle.
  void Gradient(double l, double t, double r, double b, Colour top, Colour bottom);

  // Text with the top-left of its cell at (x, y).
  void Text(double x, double y, std::string_view text, const TextStyle& style);
  void CentredText(double cx, double y, std::string_view text, const TextStyle& style);
  // Drawn twice: the shadow one pixel right and down first.
  void ShadowText(double x, double y, std::string_view text, const TextStyle& style, Colour shadow);
  double TextWidth(std::string_view text, const TextStyle& style);

  // The picture at its own size: each pixel the average of its samples.
  Image Finish() const;
  // For pictures drawn transparent: a pixel is the key when most of its
  // samples are, else the average of the samples that are not, so no edge
  // pixel blends into the key colour.
  Image FinishKeyed(Colour key) const;

  platform::Canvas& Canvas() { return bitmap_.Canvas(); }

 private:
  int S(double v) const;
  void SetTool(Colour fill);
  platform::Font FontOf(const TextStyle& style) const;

  int width_;
  int height_;
  int scale_;
  platform::Bitmap bitmap_;
};

}  // namespace vantor::gamefolder
