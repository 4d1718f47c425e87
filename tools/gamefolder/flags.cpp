/*
 * Draws a flag, chosen by number, into a rectangle of an existing sketch. The rectangle is wrapped
 * in a small helper that converts fractions of the flag into sketch coordinates, so one design
 * serves any size. The table of real flags is tried first and reports whether it drew; otherwise a
 * design is computed from the index. Shapes are painted over one another, so the order of calls
 * within a design matters. Nothing is random or kept between calls, so an index keeps its design.
 */
#include "flags.h"

#include <array>
#include <cmath>
#include <vector>

namespace vantor::gamefolder {
namespace {

// The eight colours here also feed the invented flags, which find unused colours by comparing
// values. They must therefore stay different from one another.
constexpr Colour kWhite = Rgb(250, 250, 250);
constexpr Colour kRed = Rgb(206, 17, 38);
constexpr Colour kBlue = Rgb(0, 56, 147);
constexpr Colour kGreen = Rgb(0, 122, 61);
constexpr Colour kYellow = Rgb(252, 209, 22);
constexpr Colour kBlack = Rgb(20, 20, 20);
constexpr Colour kSky = Rgb(116, 172, 223);
constexpr Colour kSaffron = Rgb(255, 153, 51);

// Drawing in the flag's own unit square: x and y run 0..1.
struct Flag {
  // The sketch is borrowed, so a Flag must not outlive it.
  Sketch& k;
  // Left, top, width and height of the flag in sketch units.
  double l, t, w, h;
  double X(double u) const { return l + u * w; }
  double Y(double v) const { return t + v * h; }
  void Rect(double u0, double v0, double u1, double v1, Colour c) const { k.Rect(X(u0), Y(v0), X(u1), Y(v1), c); }
  // All bands are equally wide, and repeating a colour makes a broader one: red, white, white, red
  // gives proportions of 1 : 2 : 1. The count is held as a double so that i / n is not cut to 0.
  void Bands(std::initializer_list<Colour> colours, bool vertical) const {
    const double n = static_cast<double>(colours.size());
    int i = 0;
    for (Colour c : colours) {
      if (vertical)
        Rect(i / n, 0, (i + 1) / n, 1, c);
      else
        Rect(0, i / n, 1, (i + 1) / n, c);
      ++i;
    }
  }
  // The radius is a fraction of the height only, which keeps the disc round on a flag that is
  // wider than tall.
  void Disc(double u, double v, double r, Colour c) const { k.Circle(X(u), Y(v), r * h, c); }
  void Poly(std::initializer_list<P> points, Colour c) const {
    std::vector<P> scaled;
    for (const P& p : points) scaled.push_back({X(p.x), Y(p.y)});
    k.Polygon(scaled, c);
  }
  // Ten points alternate between the outer radius and 0.42 of it, 36 degrees apart. The start at
  // -90 degrees points upwards, as y grows downwards. Like a disc, a star is sized by the height
  // so that it is not stretched.
  void Star(double u, double v, double r, Colour c) const {
    std::vector<P> star;
    for (int i = 0; i < 10; ++i) {
      const double a = -1.5708 + i * 3.14159265 / 5;
      const double rr = (i % 2 ? r * 0.42 : r) * h;
      star.push_back({X(u) + std::cos(a) * rr, Y(v) + std::sin(a) * rr});
    }
    k.Polygon(star, c);
  }
  // Thickness is a fraction of the height, and h / w converts it for the upright bar. On a 30 x 20
  // flag a thickness of 0.3 becomes 0.2 of the width, so both bars are 6 units thick. The width
  // must not be zero.
  void Cross(double u, double v, double thick, Colour c) const {
    Rect(u - thick / 2 * h / w, 0, u + thick / 2 * h / w, 1, c);
    Rect(0, v - thick / 2, 1, v + thick / 2, c);
  }
  // Covers the top left part of the flag, u1 wide and v1 high; 1 and 1 fill it entirely.
  void Union(double u1, double v1) const {
    // The union canton of Britain, simplified.
    const double ul = l, vt = t, uw = u1 * w, vh = v1 * h;
    k.Rect(ul, vt, ul + uw, vt + vh, kBlue);
    // The white diagonals go down first and the thinner red ones on top, leaving white edges. Line
    // widths follow the canton's height, so they shrink with it.
    k.Line(ul, vt, ul + uw, vt + vh, kWhite, vh * 0.22);
    k.Line(ul + uw, vt, ul, vt + vh, kWhite, vh * 0.22);
    k.Line(ul, vt, ul + uw, vt + vh, kRed, vh * 0.08);
    k.Line(ul + uw, vt, ul, vt + vh, kRed, vh * 0.08);
    // The upright cross comes after the diagonals so that it hides their crossing in the middle.
    k.Rect(ul + uw * 0.42, vt, ul + uw * 0.58, vt + vh, kWhite);
    k.Rect(ul, vt + vh * 0.36, ul + uw, vt + vh * 0.64, kWhite);
    k.Rect(ul + uw * 0.46, vt, ul + uw * 0.54, vt + vh, kRed);
    k.Rect(ul, vt + vh * 0.42, ul + uw, vt + vh * 0.58, kRed);
  }
};

// Returns false without having drawn anything for an index it does not list, so the caller can
// still paint the whole flag.
bool DrawKnown(const Flag& f, int index) {
  switch (index) {
    case 1:  // Emirates
      f.Bands({kGreen, kWhite, kBlack}, false);
      f.Rect(0, 0, 0.26, 1, kRed);
      return true;
    case 2:  // Argentina
      f.Bands({kSky, kWhite, kSky}, false);
      f.Disc(0.5, 0.5, 0.12, Rgb(246, 180, 14));
      return true;
    case 4:   // Australia
    case 17:  // New Zealand
      f.Rect(0, 0, 1, 1, Rgb(1, 33, 105));
      f.Union(0.5, 0.5);
      f.Star(0.25, 0.76, 0.13, kWhite);
      // The two flags sharing this case differ only in the colour of these three stars.
      f.Star(0.76, 0.28, 0.09, index == 4 ? kWhite : kRed);
      f.Star(0.68, 0.55, 0.09, index == 4 ? kWhite : kRed);
      f.Star(0.84, 0.66, 0.09, index == 4 ? kWhite : kRed);
      return true;
    case 6:  // Brazil
      f.Rect(0, 0, 1, 1, Rgb(0, 155, 58));
      f.Poly({{0.5, 0.1}, {0.92, 0.5}, {0.5, 0.9}, {0.08, 0.5}}, kYellow);
      f.Disc(0.5, 0.5, 0.22, Rgb(0, 39, 118));
      return true;
    case 7:  // Canada
      f.Bands({kRed, kWhite, kWhite, kRed}, true);
      // The leaf is mirrored about u = 0.5, so a point moved on one side needs the same move on
      // the other.
      f.Poly({{0.5, 0.15},
              {0.58, 0.35},
              {0.68, 0.3},
              {0.63, 0.55},
              {0.72, 0.55},
              {0.52, 0.72},
              {0.52, 0.85},
              {0.48, 0.85},
              {0.48, 0.72},
              {0.28, 0.55},
              {0.37, 0.55},
              {0.32, 0.3},
              {0.42, 0.35}},
             kRed);
      return true;
    case 8:  // Spain
      f.Bands({kRed, kYellow, kYellow, kRed}, false);
      f.Rect(0.22, 0.36, 0.32, 0.64, Rgb(170, 21, 27));
      return true;
    case 10:  // France
      f.Bands({kBlue, kWhite, Rgb(237, 41, 57)}, true);
      return true;
    case 11:  // Britain
      f.Union(1, 1);
      return true;
    case 20:  // Central Europe
      f.Bands({kWhite, Rgb(215, 20, 26)}, false);
      f.Poly({{0, 0}, {0.5, 0.5}, {0, 1}}, Rgb(17, 69, 126));
      return true;
    case 22:  // Russia
      f.Bands({kWhite, Rgb(0, 57, 166), Rgb(213, 43, 30)}, false);
      return true;
    case 23:  // Kuwait
      f.Bands({Rgb(0, 122, 61), kWhite, kRed}, false);
      f.Poly({{0, 0}, {0.25, 0.33}, {0.25, 0.67}, {0, 1}}, kBlack);
      return true;
    case 24:  // Scandinavia
      f.Rect(0, 0, 1, 1, Rgb(0, 106, 167));
      f.Cross(0.36, 0.5, 0.22, kYellow);
      return true;
    case 25:  // Thailand
      f.Rect(0, 0, 1, 1, Rgb(165, 25, 49));
      // The nested rectangles leave stripes of 1, 1, 2, 1 and 1 sixths, with the outer red showing
      // at the top and bottom.
      f.Rect(0, 1 / 6.0, 1, 5 / 6.0, kWhite);
      f.Rect(0, 2 / 6.0, 1, 4 / 6.0, Rgb(45, 42, 74));
      return true;
    case 29: {  // United States
      // Red takes the even stripes 0 to 12 and white the odd ones 1 to 11, thirteen in all. The
      // canton's height of 7 / 13 ends exactly on a stripe edge.
      for (int i = 0; i < 7; ++i) f.Rect(0, i * 2 / 13.0, 1, (i * 2 + 1) / 13.0, Rgb(178, 34, 52));
      for (int i = 0; i < 6; ++i) f.Rect(0, (i * 2 + 1) / 13.0, 1, (i * 2 + 2) / 13.0, kWhite);
      f.Rect(0, 0, 0.42, 7 / 13.0, Rgb(60, 59, 110));
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) f.Disc(0.06 + c * 0.1, 0.09 + r * 0.17, 0.035, kWhite);
      }
      return true;
    }
    case 34:  // Venezuela
      f.Bands({kYellow, Rgb(0, 36, 125), kRed}, false);
      // The sine runs through about half a turn over the seven stars, so the outer ones sit near v
      // = 0.5 and the middle one is lifted by 0.08.
      for (int i = 0; i < 7; ++i) f.Star(0.3 + i * 0.067, 0.5 - std::sin(i * 0.52) * 0.08, 0.05, kWhite);
      return true;
    case 39:  // Kenya
      f.Bands({kBlack, kRed, kGreen}, false);
      f.Rect(0, 0.31, 1, 0.36, kWhite);
      f.Rect(0, 0.64, 1, 0.69, kWhite);
      // Flag has no ellipse helper, so the corners are converted here by hand before going to the
      // sketch.
      f.k.Ellipse(f.X(0.43), f.Y(0.15), f.X(0.57), f.Y(0.85), Rgb(187, 0, 0));
      return true;
    case 41:  // Pakistan
      f.Rect(0, 0, 1, 1, Rgb(1, 65, 28));
      f.Rect(0, 0, 0.25, 1, kWhite);
      f.Disc(0.62, 0.5, 0.27, kWhite);
      // A smaller disc in the field colour cuts the white one into a crescent. Its colour must
      // match the background, and the star has to follow because it lies inside the covered area.
      f.Disc(0.67, 0.45, 0.24, Rgb(1, 65, 28));
      f.Star(0.74, 0.38, 0.09, kWhite);
      return true;
    case 42:  // Mexico
      f.Bands({Rgb(0, 104, 71), kWhite, Rgb(206, 17, 38)}, true);
      f.Disc(0.5, 0.5, 0.14, Rgb(140, 90, 40));
      return true;
    case 44:  // China
      f.Rect(0, 0, 1, 1, Rgb(222, 41, 16));
      f.Star(0.17, 0.27, 0.16, Rgb(255, 222, 0));
      f.Star(0.33, 0.1, 0.05, Rgb(255, 222, 0));
      f.Star(0.4, 0.2, 0.05, Rgb(255, 222, 0));
      f.Star(0.4, 0.35, 0.05, Rgb(255, 222, 0));
      f.Star(0.33, 0.45, 0.05, Rgb(255, 222, 0));
      return true;
    case 45:  // Bahamas
      f.Bands({Rgb(0, 171, 201), Rgb(255, 199, 44), Rgb(0, 171, 201)}, false);
      f.Poly({{0, 0}, {0.42, 0.5}, {0, 1}}, kBlack);
      return true;
    case 47:  // Germany
      f.Bands({kBlack, Rgb(221, 0, 0), Rgb(255, 206, 0)}, false);
      return true;
    case 49:  // Egypt
      f.Bands({Rgb(206, 17, 38), kWhite, kBlack}, false);
      f.Disc(0.5, 0.5, 0.11, Rgb(192, 147, 0));
      return true;
    case 51:  // Turkey
      f.Rect(0, 0, 1, 1, Rgb(227, 10, 23));
      f.Disc(0.38, 0.5, 0.27, kWhite);
      f.Disc(0.43, 0.5, 0.22, Rgb(227, 10, 23));
      f.Star(0.6, 0.5, 0.12, kWhite);
      return true;
    case 52:  // Italy
      f.Bands({Rgb(0, 146, 70), kWhite, Rgb(206, 43, 55)}, true);
      return true;
    case 53:  // Japan
      f.Rect(0, 0, 1, 1, kWhite);
      f.Disc(0.5, 0.5, 0.3, Rgb(188, 0, 45));
      return true;
    case 54: {  // South Korea
      f.Rect(0, 0, 1, 1, kWhite);
      f.Disc(0.5, 0.5, 0.25, Rgb(0, 71, 160));
      std::vector<P> top;
      for (int i = 0; i <= 16; ++i) {
        const double a = 3.14159265 * i / 16;
        // Subtracting the sine sends the points over the upper half, as y grows downwards. The
        // radius equals that of the blue disc, so the red half fits its edge.
        top.push_back({f.X(0.5) + std::cos(a) * 0.25 * f.h, f.Y(0.5) - std::sin(a) * 0.25 * f.h});
      }
      f.k.Polygon(top, Rgb(205, 46, 58));
      for (double u : {0.15, 0.85}) {
        f.Rect(u - 0.06, 0.22, u + 0.06, 0.3, kBlack);
        f.Rect(u - 0.06, 0.7, u + 0.06, 0.78, kBlack);
      }
      return true;
    }
    case 64:  // Panama
      f.Rect(0, 0, 1, 1, kWhite);
      // Only two quarters are painted; the other two stay white from the background and receive
      // the stars.
      f.Rect(0.5, 0, 1, 0.5, Rgb(218, 18, 26));
      f.Rect(0, 0.5, 0.5, 1, Rgb(7, 35, 87));
      f.Star(0.25, 0.25, 0.13, Rgb(7, 35, 87));
      f.Star(0.75, 0.75, 0.13, Rgb(218, 18, 26));
      return true;
    case 75:  // Peru
      f.Bands({Rgb(217, 16, 35), kWhite, Rgb(217, 16, 35)}, true);
      return true;
    case 81:  // Iran
      f.Bands({Rgb(35, 159, 64), kWhite, Rgb(218, 0, 0)}, false);
      f.Disc(0.5, 0.5, 0.1, Rgb(218, 0, 0));
      return true;
    case 88:  // India
      f.Bands({kSaffron, kWhite, Rgb(19, 136, 8)}, false);
      // The line width follows the flag's height but does not drop below 0.3 sketch units, which
      // takes effect under a height of 7.5.
      f.k.Ring(f.X(0.5), f.Y(0.5), 0.13 * f.h, Rgb(0, 0, 128), std::max(0.3, 0.04 * f.h));
      return true;
    case 96:  // Singapore
      f.Bands({Rgb(239, 51, 64), kWhite}, false);
      f.Disc(0.2, 0.25, 0.17, kWhite);
      f.Disc(0.25, 0.25, 0.16, Rgb(239, 51, 64));
      for (int i = 0; i < 5; ++i)
        f.Disc(0.33 + std::cos(i * 1.2566 - 1.57) * 0.07, 0.25 + std::sin(i * 1.2566 - 1.57) * 0.1, 0.03, kWhite);
      return true;
    case 103:  // West Africa
      f.Rect(0, 0, 1, 1, Rgb(193, 39, 45));
      f.Star(0.5, 0.52, 0.26, Rgb(0, 98, 51));
      // The smaller star in the field colour hollows out the larger one, leaving an outline.
      f.Star(0.5, 0.52, 0.15, Rgb(193, 39, 45));
      return true;
    case 112:  // Congo
      f.Rect(0, 0, 1, 1, Rgb(0, 127, 255));
      f.Poly({{0, 1}, {0, 0.82}, {0.86, 0}, {1, 0}, {1, 0.18}, {0.14, 1}}, Rgb(247, 216, 23));
      // The narrower red band lies on the yellow one and leaves a yellow edge along both sides.
      f.Poly({{0, 1}, {0, 0.9}, {0.92, 0}, {1, 0}, {1, 0.1}, {0.08, 1}}, Rgb(206, 16, 33));
      f.Star(0.14, 0.2, 0.14, Rgb(247, 216, 23));
      return true;
    case 116:  // South Africa
      f.Bands({Rgb(224, 60, 49), Rgb(0, 35, 149)}, false);
      // White, then green, then yellow, then black: each shape is smaller than the one beneath and
      // leaves a border of it showing.
      f.Poly({{0, 0}, {0.22, 0}, {0.5, 0.38}, {1, 0.38}, {1, 0.62}, {0.5, 0.62}, {0.22, 1}, {0, 1}}, kWhite);
      f.Poly({{0, 0.06}, {0.14, 0.06}, {0.45, 0.44}, {1, 0.44}, {1, 0.56}, {0.45, 0.56}, {0.14, 0.94}, {0, 0.94}},
             Rgb(0, 119, 73));
      f.Poly({{0, 0.18}, {0.34, 0.5}, {0, 0.82}}, Rgb(255, 184, 28));
      f.Poly({{0, 0.26}, {0.26, 0.5}, {0, 0.74}}, kBlack);
      return true;
    default:
      return false;
  }
}

// Flags for the indexes no country uses: bands, crosses and emblems of our own.
void DrawInvented(const Flag& f, int index) {
  static constexpr std::array<Colour, 10> kColours = {kRed,   kBlue, kGreen,           kYellow,  kWhite,
                                                      kBlack, kSky,  Rgb(120, 20, 90), kSaffron, Rgb(0, 120, 120)};
  // Each index its own ordered triple of colours: 37 and 720 share no factor.
  const int triple = index * 37 % 720;
  // The triple is split as 10 * 9 * 8 choices. Index 5 gives 185: first 185 / 72 = 2, green;
  // second 23 % 9 = 5; third 185 % 8 = 1. The index must not be negative, or these positions would
  // fall outside the arrays.
  const Colour a = kColours[static_cast<std::size_t>(triple / 72)];
  const int second = triple / 8 % 9;
  const int third = triple % 8;
  // Positions from the first colour onwards move up by one, so the second can never equal the
  // first. For index 5 the position 5 becomes 6, sky blue.
  const Colour b = kColours[static_cast<std::size_t>(second >= triple / 72 ? second + 1 : second)];
  std::array<std::size_t, 8> rest{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < kColours.size(); ++i) {
    // With two different colours taken out of ten distinct ones, exactly eight indexes remain,
    // which is the size of rest. For index 5 its entry 1 is blue.
    if (kColours[i] != a && kColours[i] != b) rest[n++] = i;
  }
  const Colour c = kColours[rest[static_cast<std::size_t>(third)]];
  // Neighbouring indexes get different layouts. As 720 is a multiple of 6, colours and layout
  // repeat together after 720 indexes.
  switch (index % 6) {
    case 0:
      f.Bands({a, b, c}, false);
      break;
    case 1:
      f.Bands({a, b, c}, true);
      break;
    case 2:
      f.Rect(0, 0, 1, 1, a);
      f.Cross(0.36, 0.5, 0.3, b);
      // The thinner cross goes on top of the wider one, so b remains as its border.
      f.Cross(0.36, 0.5, 0.12, c);
      break;
    case 3:
      f.Bands({a, b}, false);
      f.Poly({{0, 0}, {0.45, 0.5}, {0, 1}}, c);
      break;
    case 4:
      f.Rect(0, 0, 1, 1, a);
      f.Disc(0.5, 0.5, 0.34, b);
      f.Disc(0.5, 0.5, 0.16, c);
      break;
    default:
      f.Bands({a, b, a}, false);
      f.Star(0.5, 0.5, 0.22, c);
      break;
  }
}

}  // namespace

// Both paths begin by covering the whole rectangle, so whatever lay beneath it in the sketch does
// not show through.
void DrawFlag(Sketch& k, int flagIndex, double left, double top, double width, double height) {
  const Flag f{k, left, top, width, height};
  if (!DrawKnown(f, flagIndex)) DrawInvented(f, flagIndex);
}

}  // namespace vantor::gamefolder
