// Jets, company objects, prizes and crowds, and the dispatch by catalogue row.

#include "catalogue_art.h"

#include <array>
#include <cmath>
#include <string>

#include "dice.h"
#include "sketch.h"

namespace vantor::gamefolder {
namespace {

// The drawings below place their shapes with literal numbers in a 100 x 100 space, with y growing
// downwards. Changing this value alone resizes the canvas but moves none of those shapes.
constexpr int kSide = 100;
constexpr int kScale = 3;

const TextStyle kSign{"Arial", 9, true, false, colours::kWhite};

// Stretching y by 2.2 before the noise lookup makes the clouds wider than they are tall. The same
// seed repeats the same sky.
Image Sky(Colour top, Colour bottom, std::uint32_t seed, bool clouds) {
  Image sky(kSide, kSide);
  VerticalGradient(sky, top, bottom);
  if (clouds) {
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const double n = Fractal(x, y * 2.2, 40, 4, seed);
        // The blend weight starts at 0 on the 0.55 threshold, so cloud edges fade in. It reaches
        // full white near n = 0.84 and is capped there.
        if (n > 0.55) sky.At(x, y) = Mix(sky.At(x, y), Rgb(250, 250, 252), std::min(1.0, (n - 0.55) * 3.5));
      }
    }
  }
  return sky;
}

// The family is the first word of the name. A name without a space is compared whole, because
// substr accepts npos as a length, and an unknown or empty name falls through to the dark livery.
Colour LiveryOf(std::string_view name) {
  const std::string_view family = name.substr(0, name.find(' '));
  if (family == "Tavra") return Rgb(200, 40, 40);
  if (family == "Orsel") return Rgb(30, 90, 170);
  if (family == "Quillo") return Rgb(20, 140, 110);
  if (family == "Lumeo") return Rgb(120, 40, 150);
  return Rgb(30, 30, 40);  // Zerano
}

}  // namespace

// The picture code seeds the sky and the grain, while seats, speed and name shape the aircraft.
// Two jets with equal figures therefore still differ if their codes do.
Image PaintJet(const Subject& s) {
  Dice dice(SeedOf(s.code.data(), s.code.size()));
  Sketch k(Sky(Rgb(70, 130, 210), Rgb(190, 220, 250), SeedOf(s.code.data(), s.code.size()), true), kScale);
  const Colour livery = LiveryOf(s.name);
  const bool lux = s.name.find("Lux") != std::string_view::npos;
  // A row with no seat count is drawn as an 8-seater, which also sends it to the small-jet engine
  // branch below.
  const double seats = s.seats == 0 ? 8 : s.seats;
  // Eight seats give 66 + 12 = 78 units, so the plane runs from x = 11 to x = 89. Up to 22 seats
  // (99 units) it still fits the canvas.
  const double length = 66 + seats * 1.5;   // bigger jets are longer
  // A speed of 600 gives 4 + 15 = 19 units of sweep. The fin, wings and engines reuse this value,
  // so they lean together.
  const double sweep = 4 + s.speed / 40.0;  // faster jets sweep their wings more
  const double x0 = 50 - length / 2;
  const double x1 = 50 + length / 2;
  const double cy = 48;
  // This is half the fuselage height, measured from the centre line cy; 8 seats give 9.26.
  const double h = 7.5 + seats * 0.22;
  const Colour body = Rgb(238, 240, 244);
  const Colour shade = Rgb(170, 176, 188);
  // Far wing, tail fin, fuselage, near wing, engines.
  k.Polygon({{50 - 4, cy - 1}, {50 + 8, cy - 1}, {50 - 4 + sweep, cy - 22}, {50 - 10 + sweep, cy - 22}}, shade);
  k.Polygon({{x0 + 4, cy - h + 1},
             {x0 + 16, cy - h + 1},
             {x0 + 6 + sweep * 0.6, cy - h - 20},
             {x0 + sweep * 0.5, cy - h - 20}},
            livery);
  k.Polygon({{x0 + 3, cy - 1}, {x0 + 14, cy - 1}, {x0 + 4 + sweep * 0.4, cy - 7}, {x0 + 1, cy - 7}}, shade);
  k.RoundRect(x0, cy - h, x1 - 8, cy + h, h, body);
  // The nose starts 4 units inside the rounded end of the hull, so the two shapes join without a
  // gap.
  k.Polygon({{x1 - 12, cy - h}, {x1 - 2, cy - h * 0.2}, {x1, cy + h * 0.3}, {x1 - 4, cy + h}, {x1 - 12, cy + h}}, body);
  k.Rect(x0 + 4, cy + h * 0.25, x1 - 6, cy + h * 0.55, livery);
  if (lux) k.Rect(x0 + 6, cy + h * 0.55, x1 - 8, cy + h * 0.72, Rgb(220, 180, 60));
  // Cockpit and cabin windows.
  k.Polygon({{x1 - 9, cy - h * 0.55}, {x1 - 3.5, cy - h * 0.3}, {x1 - 4.5, cy - h * 0.05}, {x1 - 9.5, cy - h * 0.1}},
            Rgb(40, 60, 90));
  // Eight seats give 10 windows spaced (78 - 30) / 10 = 4.8 units apart. The two extra windows
  // also keep the divisor below above zero.
  const int windows = static_cast<int>(seats) + 2;
  for (int i = 0; i < windows; ++i) {
    const double wx = x0 + 14 + i * (length - 30) / windows;
    k.RoundRect(wx, cy - h * 0.45, wx + 2.2, cy - h * 0.05, 0.8, Rgb(50, 80, 120));
  }
  // The near wing is painted after the fuselage and so lies across it, whereas the far wing was
  // painted first and has its root hidden.
  k.Polygon({{50 - 6, cy + 1}, {50 + 10, cy + 1}, {50 - 6 + sweep, cy + 30}, {50 - 14 + sweep, cy + 30}},
            Rgb(205, 210, 220));
  // From 10 seats the engine hangs on the near wing and follows its sweep through the 0.45 factor.
  // Smaller jets carry it above the rear fuselage instead.
  if (seats >= 10) {
    k.RoundRect(50 - 4 + sweep * 0.45, cy + 8, 50 + 8 + sweep * 0.45, cy + 14, 3, shade);
  } else {
    k.RoundRect(x0 + 12, cy - h - 3, x0 + 26, cy - h + 3, 3, shade);
  }
  k.Text(x0 + 17, cy - h * 0.2, "V", {"Arial", h * 1.1, true, false, livery});
  Image out = k.Finish();
  // Grain goes on the finished image, after all shapes, so it covers sky and aircraft alike.
  Grain(out, 2, dice.Next());
  return out;
}

namespace {

// Splits the rectangle into equal cells and insets a pane in each. With l = 24, r = 76 and 5
// columns a cell is 10.4 wide, and its first pane runs from 25.87 to 32.53. Every pane uses one
// dice draw, so changing the grid also changes whatever is drawn from the same dice afterwards.
void Windows(Sketch& k, double l, double t, double r, double b, int columns, int rows, Colour glass, Colour lit,
             Dice& dice) {
  const double w = (r - l) / columns;
  const double h = (b - t) / rows;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      k.Rect(l + i * w + w * 0.18, t + j * h + h * 0.2, l + (i + 1) * w - w * 0.18, t + (j + 1) * h - h * 0.15,
             dice.Chance(0.4) ? lit : glass);
    }
  }
}

// The ground starts at y = 86, the line on which the buildings rest their lower edges. Move both
// together or they will float or sink.
void Ground(Sketch& k, Colour colour) { k.Rect(0, 86, kSide, kSide, colour); }

void Awning(Sketch& k, double l, double r, double t, Colour a, Colour b) {
  const int stripes = 8;
  const double w = (r - l) / stripes;
  for (int i = 0; i < stripes; ++i) {
    k.Polygon({{l + i * w, t}, {l + (i + 1) * w, t}, {l + (i + 1) * w + 1.5, t + 8}, {l + i * w + 1.5, t + 8}},
              i % 2 ? a : b);
  }
  for (int i = 0; i < stripes; ++i) k.Circle(l + i * w + w / 2 + 1.5, t + 8, w / 2, i % 2 ? a : b);
}

// The figure is anchored at the centre of its head and reaches 20 units below top, so the caller
// must leave that much room in the shop window.
void Dress(Sketch& k, double cx, double top, Colour colour) {
  k.Circle(cx, top, 2.2, Rgb(230, 200, 180));
  k.Polygon({{cx - 3, top + 3}, {cx + 3, top + 3}, {cx + 8, top + 20}, {cx - 8, top + 20}}, colour);
}

void Chimney(Sketch& k, double x, double top, double bottom, double w) {
  k.Rect(x, top, x + w, bottom, Rgb(150, 70, 50));
  k.Rect(x, top + 3, x + w, top + 5, Rgb(230, 230, 230));
  // Each puff sits further right and higher than the last, with a larger radius and a darker grey:
  // radii 3 to 6, red and green from 200 down to 170.
  for (int i = 0; i < 4; ++i)
    k.Circle(x + w / 2 + i * 3.5, top - 4 - i * 4, 3 + i, Rgb(200 - i * 10, 200 - i * 10, 205 - i * 10));
}

// Size sets the width, the number of roof teeth and the number of chimneys. Sizes 1, 2 and 3 give
// widths of 60, 74 and 88 with 3, 4 and 5 teeth; size 4 would be 102 wide and leave the canvas.
void Factory(Sketch& k, int size, Dice& dice) {
  const double width = 46 + size * 14;
  const double l = 50 - width / 2;
  const double r = 50 + width / 2;
  const int teeth = 2 + size;
  const double tw = width / teeth;
  // The chimneys reach down to y = 60 and are painted before the hall, whose top at 56 hides their
  // feet.
  for (int c = 0; c < size; ++c) Chimney(k, l + 6 + c * 14, 30 - size * 3, 60, 6);
  k.Rect(l, 56, r, 86, Rgb(170, 90, 60));
  for (int i = 0; i < teeth; ++i) {
    // A tooth is upright on its left side and slopes down to the right, and the smaller glass
    // triangle is laid inside it.
    k.Polygon({{l + i * tw, 56}, {l + i * tw, 44}, {l + (i + 1) * tw, 56}}, Rgb(120, 124, 134));
    k.Polygon({{l + i * tw + 1, 55}, {l + i * tw + 1, 47}, {l + i * tw + tw * 0.55, 55}}, Rgb(150, 200, 230));
  }
  // Two panes per tooth keep the window row in step with the roof at any size.
  Windows(k, l + 3, 61, r - 3, 74, teeth * 2, 1, Rgb(60, 70, 90), Rgb(250, 220, 120), dice);
  k.Rect(50 - 6, 74, 50 + 6, 86, Rgb(80, 80, 90));
  k.Rect(l, 76, l + 12, 86, Rgb(90, 90, 100));
}

void TvStation(Sketch& k, Dice& dice) {
  k.Polygon({{66, 86}, {74, 86}, {71, 14}, {69, 14}}, Rgb(200, 60, 50));
  // The bars climb 11 units a step and lose 0.4 at both ends, which roughly follows the taper of
  // the mast.
  for (int i = 0; i < 6; ++i) k.Line(67 + i * 0.4, 80 - i * 11, 73 - i * 0.4, 74 - i * 11, Rgb(240, 240, 240), 1.2);
  k.Circle(70, 12, 3, Rgb(250, 80, 60));
  k.Rect(14, 50, 64, 86, Rgb(60, 70, 100));
  Windows(k, 16, 54, 62, 80, 5, 3, Rgb(40, 50, 80), Rgb(140, 200, 250), dice);
  k.Ellipse(20, 36, 38, 52, Rgb(220, 224, 230));
  k.Line(29, 44, 34, 38, Rgb(100, 100, 110), 1.5);
  k.RoundRect(40, 40, 62, 50, 2, Rgb(20, 20, 30));
  k.CentredText(51, 40.5, "TV", {"Arial", 9, true, false, Rgb(250, 220, 60)});
}

void Magazine(Sketch& k, Dice& dice) {
  // A glossy cover leaning on a stack.
  k.Polygon({{24, 88}, {80, 88}, {84, 92}, {28, 92}}, Rgb(200, 200, 205));
  k.Polygon({{22, 84}, {78, 84}, {82, 88}, {26, 88}}, Rgb(230, 80, 120));
  k.RoundRect(28, 12, 74, 84, 1.5, Rgb(250, 248, 244));
  k.Rect(31, 15, 71, 81, Rgb(236, 120, 160));
  k.Circle(51, 46, 13, Rgb(240, 200, 175));
  k.Ellipse(37, 30, 65, 48, Rgb(60, 30, 20));
  // The face is painted again, smaller, over the hair, leaving a rim of hair around it. Without
  // this step the hair would cover the forehead and eyes.
  k.Circle(51, 46, 10, Rgb(240, 200, 175));
  k.Polygon({{36, 81}, {66, 81}, {60, 60}, {42, 60}}, Rgb(40, 30, 60));
  k.Rect(31, 15, 71, 27, Rgb(30, 20, 40));
  k.CentredText(51, 15.5, "GLAM", {"Times New Roman", 11, true, false, Rgb(250, 240, 250)});
  k.Text(33, 68, "NEW", {"Arial", 6, true, false, Rgb(255, 240, 80)});
  k.Text(33, 74, "LOOKS", {"Arial", 6, true, false, Rgb(255, 240, 80)});
  (void)dice;
}

void Agency(Sketch& k, Dice& dice) {
  k.Rect(22, 30, 78, 86, Rgb(200, 196, 186));
  k.Rect(20, 26, 80, 32, Rgb(120, 116, 110));
  Windows(k, 24, 34, 76, 72, 5, 4, Rgb(70, 100, 140), Rgb(250, 230, 150), dice);
  k.Rect(44, 72, 56, 86, Rgb(70, 50, 40));
  // A billboard on the roof.
  k.Rect(30, 8, 70, 24, Rgb(30, 120, 80));
  // The two posts span the gap between the billboard's lower edge at 24 and the roof ledge at 26.
  k.Rect(34, 24, 36, 27, Rgb(80, 80, 80));
  k.Rect(64, 24, 66, 27, Rgb(80, 80, 80));
  k.CentredText(50, 9.5, "ADS", {"Arial", 10, true, false, Rgb(250, 250, 200)});
}

// Size 1 is a boutique and size 2 a department store; every other value, 0 included, becomes the
// row of chain stores. The boutique draws nothing from the dice.
void Shop(Sketch& k, int size, Dice& dice) {
  const std::array<Colour, 3> fronts = {Rgb(220, 120, 160), Rgb(90, 130, 200), Rgb(120, 90, 170)};
  if (size == 1) {
    k.Rect(18, 30, 82, 86, Rgb(240, 232, 220));
    k.Rect(16, 26, 84, 32, Rgb(200, 90, 130));
    k.Rect(24, 46, 56, 84, Rgb(180, 220, 240));
    Dress(k, 34, 54, Rgb(220, 40, 90));
    Dress(k, 46, 56, Rgb(50, 50, 60));
    k.Rect(62, 50, 76, 86, Rgb(110, 60, 50));
    Awning(k, 20, 80, 36, Rgb(250, 250, 250), Rgb(220, 70, 120));
    k.CentredText(50, 25.5, "BOUTIQUE", {"Times New Roman", 7, true, true, Rgb(250, 240, 250)});
    return;
  }
  if (size == 2) {
    k.Rect(12, 18, 88, 86, Rgb(230, 226, 214));
    k.Rect(10, 14, 90, 20, Rgb(60, 90, 150));
    Windows(k, 14, 22, 86, 42, 6, 1, Rgb(100, 130, 170), Rgb(250, 240, 190), dice);
    k.Rect(14, 52, 86, 84, Rgb(170, 210, 235));
    // The fourth dress wraps round to the first colour. The last one stands at x = 58 and spreads
    // 8 units, so it stays clear of the door at 70.
    for (int i = 0; i < 4; ++i) Dress(k, 22 + i * 12, 58, fronts[static_cast<std::size_t>(i % 3)]);
    k.Rect(70, 60, 84, 86, Rgb(70, 60, 60));
    k.Rect(14, 44, 86, 52, Rgb(60, 90, 150));
    k.CentredText(50, 43.5, "STORE", {"Arial", 7, true, false, Rgb(255, 250, 230)});
    return;
  }
  // A row of chain stores under one sign.
  for (int i = 0; i < 3; ++i) {
    // The shops are 28 wide on a step of 30, so they cover 6 to 34, 36 to 64 and 66 to 94.
    const double l = 6 + i * 30;
    // The remainder is taken before the multiplication, so only the middle shop rises by 6 units,
    // and its upper windows below use the same offset.
    k.Rect(l, 34 - i % 2 * 6, l + 28, 86, Shade(Rgb(220, 214, 200), 1.0 - i * 0.06));
    Windows(k, l + 2, 38 - i % 2 * 6, l + 26, 56, 3, 2, Rgb(90, 110, 150), Rgb(250, 230, 160), dice);
    k.Rect(l + 2, 62, l + 26, 84, Rgb(170, 210, 235));
    Dress(k, l + 10, 66, fronts[static_cast<std::size_t>(i)]);
    Awning(k, l, l + 28, 58, Rgb(250, 250, 250), fronts[static_cast<std::size_t>(i)]);
  }
  k.RoundRect(16, 10, 84, 24, 3, Rgb(30, 30, 50));
  k.CentredText(50, 11, "CHAIN", {"Arial", 9, true, false, Rgb(250, 210, 80)});
}

}  // namespace

// Kind 7 is a factory sized by subKind and kind 8 a shop sized by subKind. For other kinds subKind
// chooses the agency, the magazine or, for any remaining value, the television station.
Image PaintCompanyObject(const Subject& s) {
  Dice dice(SeedOf(s.code.data(), s.code.size()));
  const bool factory = s.kind == 7;
  // The sky seed is the first draw from the dice and the building uses the later ones. Adding a
  // draw before this point would change both.
  Sketch k(Sky(factory ? Rgb(120, 140, 170) : Rgb(90, 150, 220), Rgb(210, 230, 245), dice.Next(), true), kScale);
  Ground(k, factory ? Rgb(90, 90, 80) : Rgb(120, 120, 126));
  if (factory) {
    Factory(k, s.subKind, dice);
  } else if (s.kind == 8) {
    Shop(k, s.subKind, dice);
  } else if (s.subKind == 1) {
    Agency(k, dice);
  } else if (s.subKind == 2) {
    Magazine(k, dice);
  } else {
    TvStation(k, dice);
  }
  return k.Finish();
}

namespace {

Image PaintTrophy() {
  Image back(kSide, kSide);
  VerticalGradient(back, Rgb(40, 20, 60), Rgb(10, 5, 20));
  Sketch k(back, kScale);
  // The circles shrink from radius 44 to 4 and must go in that order, since a later large one
  // would hide the smaller. The blend grows from 0 to about 0.55, which makes a glow behind the
  // statue.
  for (int r = 44; r > 0; r -= 4) k.Circle(50, 40, r, Mix(Rgb(40, 20, 60), Rgb(160, 120, 200), (44.0 - r) / 44 * 0.6));
  const Colour gold = Rgb(232, 186, 60);
  const Colour dark = Rgb(170, 120, 30);
  k.Rect(34, 82, 66, 92, Rgb(30, 30, 30));
  k.Rect(38, 76, 62, 82, dark);
  k.Polygon({{44, 76}, {56, 76}, {54, 46}, {46, 46}}, gold);
  k.Ellipse(42, 30, 58, 52, gold);
  k.Circle(50, 24, 7, gold);
  k.Polygon({{42, 38}, {36, 22}, {40, 21}, {46, 36}}, gold);
  k.Polygon({{58, 38}, {64, 22}, {60, 21}, {54, 36}}, gold);
  k.Line(47, 48, 47, 74, dark, 1);
  k.CentredText(50, 83, "OSCAR", {"Arial", 6.5, true, false, gold});
  return k.Finish();
}

Image PaintMedal(int place) {
  const std::array<Colour, 3> metal = {Rgb(236, 196, 60), Rgb(200, 204, 212), Rgb(196, 130, 70)};
  // Clamping keeps the index inside the array. The number printed on the medal is not clamped, so
  // place 7 shows a 7 on the third metal.
  const Colour m = metal[static_cast<std::size_t>(std::clamp(place, 1, 3) - 1)];
  Image back(kSide, kSide);
  VerticalGradient(back, Rgb(250, 246, 236), Rgb(220, 214, 200));
  Sketch k(back, kScale);
  // Both ribbons are painted before the disc, which hides their lower ends, and the blue one
  // crosses over the red.
  k.Polygon({{30, 0}, {46, 0}, {58, 50}, {44, 54}}, Rgb(200, 30, 40));
  k.Polygon({{70, 0}, {54, 0}, {42, 50}, {56, 54}}, Rgb(30, 60, 170));
  k.Circle(50, 66, 27, Shade(m, 0.75));
  k.Circle(50, 66, 23, m);
  k.Ring(50, 66, 18, Shade(m, 0.8), 1.5);
  k.CentredText(50, 50, std::to_string(place), {"Times New Roman", 30, true, false, Shade(m, 0.55)});
  return k.Finish();
}

Image PaintCrowd(std::string_view code, const Subject& s) {
  Dice dice(SeedOf(code.data(), code.size()));
  Image back(kSide, kSide);
  VerticalGradient(back, Rgb(30, 20, 50), Rgb(90, 40, 90));
  Sketch k(back, kScale);
  // Rows are painted from the back to the front, so the heads of one row overlap the bodies behind
  // them. Odd rows shift by 7, about half the spacing of 15, to stand in the gaps.
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < 7; ++i) {
      const double x = 6 + i * 15 + (row % 2) * 7 + dice.Range(-2, 2);
      const double y = 30 + row * 18;
      const Colour skin =
          std::array{Rgb(240, 200, 170), Rgb(200, 150, 110), Rgb(140, 95, 65)}[static_cast<std::size_t>(dice.Pick(3))];
      k.Ellipse(x - 8, y + 8, x + 8, y + 30, Rgb(dice.Pick(200) + 30, dice.Pick(120) + 30, dice.Pick(200) + 30));
      k.Circle(x, y, 6, skin);
      k.Ellipse(x - 6, y - 7, x + 6, y - 1, Rgb(40 + dice.Pick(80), 30, 20));
    }
  }
  // Camera flashes.
  for (int i = 0; i < 5; ++i) k.Circle(dice.Range(10, 90), dice.Range(8, 40), 2.2, Rgb(255, 255, 230));
  (void)s;
  return k.Finish();
}

// Suit colours depend on the seat, while skin, hair and scores come from dice seeded with the
// code, so different jury codes give different people.
Image PaintJury(std::string_view code) {
  Dice dice(SeedOf(code.data(), code.size()));
  Image back(kSide, kSide);
  VerticalGradient(back, Rgb(100, 30, 40), Rgb(40, 10, 20));
  Sketch k(back, kScale);
  for (int i = 0; i < 3; ++i) {
    const double x = 20 + i * 30;
    const Colour skin =
        std::array{Rgb(240, 205, 175), Rgb(210, 160, 120), Rgb(150, 100, 70)}[static_cast<std::size_t>(dice.Pick(3))];
    k.Ellipse(x - 13, 46, x + 13, 80,
              std::array{Rgb(30, 30, 40), Rgb(120, 20, 60), Rgb(40, 60, 110)}[static_cast<std::size_t>(i)]);
    k.Circle(x, 36, 10, skin);
    k.Ellipse(x - 10, 24, x + 10, 36, Rgb(40 + dice.Pick(100), 30 + dice.Pick(40), 20));
    k.Circle(x - 3.5, 36, 1.2, Rgb(20, 20, 20));
    k.Circle(x + 3.5, 36, 1.2, Rgb(20, 20, 20));
  }
  // The table is painted over the jurors' bodies, which reach down to y = 80, so that they appear
  // seated behind it.
  k.Rect(0, 66, kSide, kSide, Rgb(60, 40, 30));
  k.Rect(0, 66, kSide, 69, Rgb(200, 160, 90));
  // Score cards held up.
  for (int i = 0; i < 3; ++i) {
    // A card is 16 wide, so its centre at 12 + 8 = 20 lines up with the first juror; both rows
    // then step by 30.
    const double x = 12 + i * 30;
    k.Rect(x, 48 + i % 2 * 3, x + 16, 62 + i % 2 * 3, Rgb(252, 252, 246));
    // Pick(3) yields 0 to 2, so the scores shown are 8, 9 or 10.
    k.CentredText(x + 8, 47.5 + i % 2 * 3, std::to_string(8 + dice.Pick(3)),
                  {"Arial", 11, true, false, Rgb(20, 20, 20)});
  }
  return k.Finish();
}

// A code shorter than the prefix is compared as it stands and simply does not match, because
// substr stops at the end of the string.
bool Starts(std::string_view code, std::string_view prefix) { return code.substr(0, prefix.size()) == prefix; }

}  // namespace

Image PaintBlankPicture() {
  Image back(kSide, kSide);
  VerticalGradient(back, Rgb(120, 124, 132), Rgb(70, 72, 80));
  Sketch k(back, kScale);
  const Colour figure = Rgb(150, 154, 162);
  k.Circle(50, 40, 17, figure);
  // The shoulders reach to y = 120, beyond the canvas, so only their upper part is visible.
  k.Ellipse(20, 62, 80, 120, figure);
  k.CentredText(50, 26, "?", {"Arial", 26, true, false, Rgb(90, 94, 102)});
  return k.Finish();
}

// The order of the tests matters: kind decides first, so a jet or company object never reaches the
// code checks, and whatever matches nothing becomes a portrait.
Image PaintCataloguePicture(const Subject& s) {
  const std::string_view code = s.code;
  if (s.kind == 3) return PaintJet(s);
  if (s.kind >= 6 && s.kind <= 8) return PaintCompanyObject(s);
  if (code == "Oscar") return PaintTrophy();
  // The fourth character gives the place, so "win2" paints place 2, and a bare "win" counts as
  // place 1.
  if (Starts(code, "win")) return PaintMedal(code.size() > 3 ? code[3] - '0' : 1);
  if (Starts(code, "jury")) return PaintJury(code);
  if (code == "R0001") return PaintCrowd(code, s);
  return PaintPortrait(s);
}

}  // namespace vantor::gamefolder
