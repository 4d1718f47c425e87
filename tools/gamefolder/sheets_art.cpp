/*
 * Paints the picture sheets cell by cell, and the flight sprites as single pictures. A sheet
 * painter hands its cell function to Assemble, which reads size, count and pitch from the game
 * file's record and pastes one picture per index. Each cell function draws in cell units on an
 * enlarged Sketch, back to front, and returns it reduced: Finish blends the edges, while
 * FinishKeyed keeps the ground colour exact for pictures on a key colour. Tables and index
 * arithmetic here must agree with the cell counts in game_files, since the index is not checked.
 */
#include "sheets_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "core/content/game_files.h"
#include "dice.h"
#include "flags.h"
#include "sketch.h"

namespace vantor::gamefolder {
namespace {

namespace gf = game_files;

// The sheet's cells in image-list order, with `gutter` between them.
Image Assemble(const gf::GameFile& file, Colour gutter, const std::function<Image(int)>& cell) {
  const gf::SheetCells& c = file.cells;
  // The gutter colour fills the whole sheet first, so it also shows in any places of the last row
  // that the count leaves empty.
  Image sheet(file.width, file.height, gutter);
  for (int index = 0; index < c.count; ++index) {
    const Image picture = cell(index);
    // Pitch is the step from one cell's corner to the next, gutter included. With five columns,
    // index 7 lands in column 2 of row 1. A sheet with cells needs a column count above zero,
    // because both operations divide by it.
    sheet.Paste(picture, c.pitchX * (index % c.columns), c.pitchY * (index / c.columns));
  }
  return sheet;
}

// Kind symbols, 28 x 20: a plate in the kind's colour with its sign.
Image KindIcon(int index) {
  struct Look {
    Colour plate;
    Colour sign;
  };
  // Row order is the icon index and has to stay in step with the switch below. A new kind needs a
  // row here, a case there and a larger cell count.
  static constexpr std::array<Look, 15> kLooks = {{
      {Rgb(30, 60, 200), Rgb(250, 230, 90)},     // 0 business
      {Rgb(220, 40, 200), Rgb(255, 250, 250)},   // 1 models
      {Rgb(60, 170, 90), Rgb(250, 250, 240)},    // 2 designers
      {Rgb(60, 170, 90), Rgb(255, 230, 60)},     // 3 celebrities, editors, stylists
      {Rgb(230, 200, 30), Rgb(40, 40, 80)},      // 4 secretaries
      {Rgb(110, 110, 120), Rgb(230, 230, 235)},  // 5 technology
      {Rgb(220, 40, 200), Rgb(255, 215, 60)},    // 6 prizes, juries, critics
      {Rgb(30, 60, 200), Rgb(230, 230, 240)},    // 7 lawyers
      {Rgb(30, 60, 200), Rgb(200, 240, 255)},    // 8 inspectors
      {Rgb(20, 130, 150), Rgb(240, 250, 250)},   // 9 the world
      {Rgb(40, 150, 80), Rgb(250, 250, 200)},    // 10 brand objects
      {Rgb(30, 80, 220), Rgb(255, 240, 120)},    // 11 sales objects
      {Rgb(22, 30, 126), Rgb(240, 200, 80)},     // 12 factories
      {Rgb(0, 170, 200), Rgb(255, 255, 250)},    // 13 jets
      {Rgb(150, 110, 20), Rgb(255, 230, 120)},   // 14 money
  }};
  // An index above 14 would read past the table, even though the switch would still send it to the
  // default branch.
  const Look& look = kLooks[static_cast<std::size_t>(index)];
  Sketch k(28, 20, 4, Rgb(20, 20, 24));
  k.RoundRect(0.5, 0.5, 27.5, 19.5, 3, look.plate);
  // A second, smaller plate shaded by 1.25 covers the upper part. Its inset of one unit leaves the
  // base plate visible as a rim.
  k.RoundRect(1.5, 1.5, 26.5, 8, 2.5, Shade(look.plate, 1.25));
  const Colour s = look.sign;
  switch (index) {
    case 0:  // briefcase
      k.RoundRect(7, 7, 21, 16, 1.5, s);
      k.Frame(11, 4.5, 17, 8, s, 1.3);
      // Painting in the plate's colour over the sign works as a cut-out, here the gap across the
      // case. It has to follow the body; the gear's hub and the globe's lines use the same trick.
      k.Rect(7, 10.5, 21, 11.5, look.plate);
      break;
    case 1:  // a dress
      k.Circle(14, 4.5, 2, s);
      k.Polygon({{11.5, 7}, {16.5, 7}, {20, 17}, {8, 17}}, s);
      break;
    case 2:  // scissors
      k.Ring(9, 13.5, 2.8, s, 1.4);
      k.Ring(19, 13.5, 2.8, s, 1.4);
      k.Line(10.5, 11.5, 18, 3, s, 1.5);
      k.Line(17.5, 11.5, 10, 3, s, 1.5);
      break;
    case 3:  // a star
    case 9: {
      std::vector<P> star;
      // Ten points 36 degrees apart, starting straight up, alternate between radius 7.5 and 3.2 to
      // give tips and notches. Point 0 is the top tip at (14, 3); point 5 is the notch at the
      // bottom, about (14, 13.7).
      for (int i = 0; i < 10; ++i) {
        const double a = -1.5708 + i * 3.14159 / 5;
        const double r = i % 2 ? 3.2 : 7.5;
        star.push_back({14 + std::cos(a) * r, 10.5 + std::sin(a) * r});
      }
      if (index == 9) {
        k.Circle(14, 10, 7, s);
        k.Line(7, 10, 21, 10, look.plate, 1);
        k.Line(14, 3, 14, 17, look.plate, 1);
      } else {
        k.Polygon(star, s);
      }
      break;
    }
    case 4:  // a pencil
      k.Polygon({{6, 15}, {19, 4}, {22, 7}, {9, 18}}, s);
      k.Polygon({{6, 15}, {9, 18}, {5, 19}}, Rgb(240, 200, 160));
      break;
    case 5:  // a gear
      k.Circle(14, 10, 6.5, s);
      // Eight teeth sit 45 degrees apart (0.785 radians). Centred 7 units out with radius 1.8,
      // they overlap the 6.5 disc and reach 8.8, which still fits the 20-unit height.
      for (int i = 0; i < 8; ++i) {
        const double a = i * 0.785;
        k.Circle(14 + std::cos(a) * 7, 10 + std::sin(a) * 7, 1.8, s);
      }
      k.Circle(14, 10, 2.5, look.plate);
      break;
    case 6:  // a cup
      k.Polygon({{9, 4}, {19, 4}, {17, 11}, {11, 11}}, s);
      k.Rect(13, 11, 15, 14, s);
      k.Rect(10, 14, 18, 16.5, s);
      break;
    case 7:  // scales
      k.Line(14, 3, 14, 16, s, 1.4);
      k.Line(7, 6, 21, 6, s, 1.4);
      k.Polygon({{4.5, 11}, {9.5, 11}, {7, 7}}, s);
      k.Polygon({{18.5, 11}, {23.5, 11}, {21, 7}}, s);
      k.Rect(10, 15.5, 18, 17, s);
      break;
    case 8:  // a magnifier
      k.Ring(12, 9, 4.5, s, 1.6);
      k.Line(15, 12, 21, 17, s, 2.2);
      break;
    case 10:  // a loudspeaker
      k.Polygon({{7, 8}, {11, 8}, {19, 3}, {19, 17}, {11, 12}, {7, 12}}, s);
      k.Line(21, 7, 23, 6, s, 1);
      k.Line(21, 13, 23, 14, s, 1);
      break;
    case 11:  // a shopping bag
      k.Rect(8, 8, 20, 17, s);
      k.Ring(14, 8, 3.2, s, 1.2);
      break;
    case 12:  // a factory
      k.Polygon({{5, 17}, {5, 9}, {10, 12}, {10, 9}, {15, 12}, {15, 9}, {20, 12}, {20, 4}, {23, 4}, {23, 17}}, s);
      break;
    case 13:  // a jet
      k.Polygon({{4, 10}, {21, 8.5}, {25, 10}, {21, 11.5}}, s);
      k.Polygon({{11, 9.5}, {16, 9.5}, {12, 3}, {9.5, 3}}, s);
      k.Polygon({{11, 10.5}, {16, 10.5}, {12, 17}, {9.5, 17}}, s);
      k.Polygon({{4, 10}, {7, 10}, {5, 5}, {3.5, 5}}, s);
      break;
    default:  // a coin
      k.Circle(14, 10, 6.5, s);
      k.CentredText(14, 4.3, "$", {"Arial", 10, true, false, look.plate});
      break;
  }
  return k.Finish();
}

// One explosion frame, 42 x 42 on white: a flash, a fireball, then smoke.
Image ExplosionFrame(int frame) {
  Sketch k(42, 42, 3, colours::kWhite);
  // The frame number alone sets the dice's start value: 3 for frame 0, 10 for frame 1. The draws
  // are taken in sequence, so an extra Range call changes the values that later puffs and sparks
  // receive.
  Dice dice(static_cast<std::uint32_t>(frame) * 7u + 3u);
  // Time runs from 0 at frame 0 to 1 at frame 23, so a different frame count needs a different
  // divisor.
  const double t = frame / 23.0;
  // Growth is complete at t = 0.45, just where fade starts to rise. Frame 10 is still at 96
  // percent with fade 0; frame 11 has full size, radius 19, and fade 0.05.
  const double grow = std::min(1.0, t * 2.2);
  const double radius = 4 + 15 * grow;
  const double fade = std::max(0.0, (t - 0.45) / 0.55);
  // Smoke puffs grow and drift up as the fire dies.
  for (int i = 0; i < 9; ++i) {
    // Nine steps of 0.698 radians, 40 degrees each, close the circle, and the random part keeps
    // the ring from looking regular.
    const double a = i * 0.698 + dice.Range(0, 0.4);
    const double d = radius * dice.Range(0.45, 0.85);
    const double cx = 21 + std::cos(a) * d;
    const double cy = 22 + std::sin(a) * d - fade * 6;
    // The last factor goes from 0.6 to 1.2, so puffs double in size, random spread aside, while
    // the fire burns out.
    const double pr = radius * dice.Range(0.35, 0.5) * (0.6 + fade * 0.6);
    k.Circle(cx, cy, pr, Mix(Rgb(110, 100, 95), Rgb(200, 196, 192), fade));
    // A lighter disc of half the radius, shifted up and left, gives the puff a lit side.
    k.Circle(cx - pr * 0.25, cy - pr * 0.25, pr * 0.5, Mix(Rgb(140, 130, 124), Rgb(226, 222, 218), fade));
  }
  // The fire goes over the smoke, as three discs from the largest to the smallest so that each
  // leaves a rim of the one before. They shrink towards a fifth of the radius; at frame 23 fade
  // reaches 1 and smoke alone remains.
  if (fade < 1.0) {
    const double fire = radius * (1.0 - fade * 0.8);
    k.Circle(21, 22 - fade * 4, fire, Mix(Rgb(230, 70, 20), Rgb(160, 140, 130), fade));
    k.Circle(21, 22 - fade * 4, fire * 0.72, Mix(Rgb(250, 160, 30), Rgb(180, 160, 150), fade));
    k.Circle(21, 22 - fade * 4, fire * 0.42, Mix(Rgb(255, 240, 150), Rgb(200, 190, 180), fade));
  }
  // Sparks early on.
  if (t < 0.5) {
    for (int i = 0; i < 10; ++i) {
      const double a = dice.Range(0, 6.283);
      const double d = radius * dice.Range(1.0, 1.35);
      k.Circle(21 + std::cos(a) * d, 22 + std::sin(a) * d, 1.1, Rgb(255, 200, 60));
    }
  }
  return k.FinishKeyed(colours::kWhite);
}

// A level picture, 15 x 31: the level's number over a gauge that fills to 18.
Image LevelPicture(int index) {
  // The first 19 cells are the player's levels 0 to 18, the next 19 the opponent's. Index 24 is
  // therefore the opponent's level 5.
  const bool opponent = index >= 19;
  const int level = index % 19;
  const Colour plate = opponent ? Rgb(150, 20, 20) : Rgb(0, 100, 30);
  Sketch k(15, 31, 4, Rgb(10, 10, 10));
  k.RoundRect(0.3, 0.3, 14.7, 30.7, 2.5, plate);
  k.RoundRect(1.2, 1.2, 13.8, 12.5, 2, Shade(plate, 0.6));
  // Two-digit levels get a smaller font so that they fit the 15-unit width.
  k.CentredText(7.5, 0.8, std::to_string(level), {"Arial", level >= 10 ? 9 : 10.5, true, false, Rgb(255, 230, 40)});
  // Three rows of stars: one star for every two levels, from the bottom up.
  const double filled = level / 18.0;
  k.Rect(3, 14, 12, 29, Shade(plate, 0.5));
  // The gauge is 15 units high and fills upwards from y = 29. Level 9 fills 7.5 units, so its top
  // is at 21.5; level 0 gives an empty rectangle.
  k.Rect(3, 29 - 15 * filled, 12, 29, opponent ? Rgb(250, 120, 60) : Rgb(120, 230, 60));
  // Marks stand 2.5 units apart, which equals three levels. They are drawn after the fill so that
  // they stay visible across it.
  for (int i = 1; i < 6; ++i) k.Rect(3, 14 + i * 2.5, 12, 14 + i * 2.5 + 0.4, Shade(plate, 0.4));
  return k.Finish();
}

// A map arrow, 20 x 20: direction 0 left, 1 up, 2 right, 3 down.
Image Arrow(int direction) {
  Sketch k(20, 20, 4, Rgb(10, 20, 50));
  k.RoundRect(0.5, 0.5, 19.5, 19.5, 4, Rgb(20, 40, 110));
  k.Ring(10, 10, 9, Rgb(250, 220, 60), 1);
  // Each outline begins at the arrow's tip. Right is left turned half a circle about (10, 10), and
  // down is up turned the same way: a point (x, y) becomes (20 - x, 20 - y). A changed shape
  // should be carried over to its opposite.
  static constexpr std::array<std::array<P, 7>, 4> kShapes = {{
      {{{3, 10}, {10, 3.5}, {10, 7.5}, {16.5, 7.5}, {16.5, 12.5}, {10, 12.5}, {10, 16.5}}},
      {{{10, 3}, {16.5, 10}, {12.5, 10}, {12.5, 16.5}, {7.5, 16.5}, {7.5, 10}, {3.5, 10}}},
      {{{17, 10}, {10, 16.5}, {10, 12.5}, {3.5, 12.5}, {3.5, 7.5}, {10, 7.5}, {10, 3.5}}},
      {{{10, 17}, {3.5, 10}, {7.5, 10}, {7.5, 3.5}, {12.5, 3.5}, {12.5, 10}, {16.5, 10}}},
  }};
  const auto& shape = kShapes[static_cast<std::size_t>(direction)];
  k.Polygon(std::vector<P>(shape.begin(), shape.end()), Rgb(255, 225, 60));
  return k.Finish();
}

// A base icon, 12 x 12 on fuchsia: brand objects 0..2, stores 3..5, factories 6..8.
Image BaseIcon(int index) {
  Sketch k(12, 12, 6, colours::kFuchsia);
  // Index 7 splits into size 1 and group 2, the middle factory.
  const int size = index % 3;
  const int group = index / 3;
  const Colour plate = group == 0 ? Rgb(30, 150, 70) : group == 1 ? Rgb(30, 70, 220) : Rgb(22, 30, 126);
  // The dark plate covers the cell except outside its rounded corners, where fuchsia is left for
  // FinishKeyed.
  k.RoundRect(0, 0, 12, 12, 2.5, Rgb(20, 20, 20));
  k.RoundRect(0.8, 0.8, 11.2, 11.2, 2, plate);
  const Colour sign = Rgb(255, 230, 80);
  if (group == 0) {
    if (size == 0) {
      k.CentredText(6, 0.6, "A", {"Arial", 10, true, false, sign});
    } else if (size == 1) {
      k.Rect(3, 2.2, 9, 9.8, sign);
      k.Rect(4, 3.2, 8, 4.4, plate);
    } else {
      k.Polygon({{5.2, 10}, {6.8, 10}, {6.3, 2}, {5.7, 2}}, sign);
      k.Ring(6, 3, 2.4, sign, 0.8);
    }
  } else if (group == 1) {
    // Half the shop's width: 2.5, 3.7 or 4.9 units. The awning adds 0.5 on each side, so the
    // largest spans 0.6 to 11.4 of the 12 units.
    const double w = 2.5 + size * 1.2;
    k.Rect(6 - w, 5, 6 + w, 10, sign);
    k.Polygon({{6 - w - 0.5, 5}, {6 + w + 0.5, 5}, {6 + w, 3}, {6 - w, 3}}, Rgb(250, 120, 150));
    k.Rect(5, 7, 7, 10, plate);
  } else {
    k.Rect(2, 6, 10, 10, sign);
    // Larger sizes get more and taller chimneys: one with its top at 3.6, two at 2.8, three at 2.
    for (int c = 0; c <= size; ++c) k.Rect(2.5 + c * 2.6, 2 + (2 - size) * 0.8, 4 + c * 2.6, 6, sign);
  }
  return k.FinishKeyed(colours::kFuchsia);
}

// Draws a jet pointing right. The point (x, y) is on its centre line near the tail, not its
// corner: before scaling it reaches from 4 behind to 46 ahead, and from 14 above to 15 below. The
// far wing and tail fin come before the fuselage and the near wing after it, which makes the
// overlaps read correctly.
void SmallJet(Sketch& k, double x, double y, double scale, Colour livery) {
  const auto X = [&](double v) { return x + v * scale; };
  const auto Y = [&](double v) { return y + v * scale; };
  k.Polygon({{X(14), Y(-1)}, {X(24), Y(-1)}, {X(16), Y(-14)}, {X(11), Y(-14)}}, Rgb(170, 176, 188));
  k.Polygon({{X(0), Y(-3)}, {X(6), Y(-3)}, {X(2), Y(-12)}, {X(-1), Y(-12)}}, livery);
  k.RoundRect(X(-1), Y(-3.5), X(40), Y(3.5), 3.5 * scale, Rgb(236, 238, 242));
  k.Polygon({{X(38), Y(-3.5)}, {X(46), Y(0)}, {X(38), Y(3.5)}}, Rgb(236, 238, 242));
  k.Rect(X(2), Y(0.6), X(42), Y(1.8), livery);
  k.Polygon({{X(38), Y(-2.6)}, {X(43), Y(-0.6)}, {X(38), Y(-0.6)}}, Rgb(40, 60, 90));
  for (int i = 0; i < 7; ++i) k.Rect(X(10 + i * 3.6), Y(-2), X(11.6 + i * 3.6), Y(-0.6), Rgb(50, 80, 120));
  k.Polygon({{X(16), Y(1)}, {X(26), Y(1)}, {X(18), Y(15)}, {X(13), Y(15)}}, Rgb(205, 210, 220));
  k.Rect(X(-4), Y(-1.2), X(-1), Y(1.2), Rgb(255, 170, 60));
}

void PropPlane(Sketch& k, double x, double y, double scale) {
  const auto X = [&](double v) { return x + v * scale; };
  const auto Y = [&](double v) { return y + v * scale; };
  k.RoundRect(X(0), Y(-3), X(30), Y(3), 3 * scale, Rgb(230, 200, 60));
  k.Polygon({{X(0), Y(-2)}, {X(4), Y(-2)}, {X(2), Y(-9)}, {X(0), Y(-9)}}, Rgb(200, 60, 40));
  k.Rect(X(12), Y(-1), X(18), Y(12), Rgb(210, 180, 50));
  k.Rect(X(12), Y(-12), X(18), Y(1), Rgb(210, 180, 50));
  k.Rect(X(30), Y(-7), X(31.5), Y(7), Rgb(60, 60, 60));
}

}  // namespace

Image PaintKindIconSheet() { return Assemble(gf::kKindIconSheet, Rgb(40, 40, 40), KindIcon); }
// Explosion, arrow and base sheets repeat their cells' ground colour as the gutter, so a gap looks
// the same as the ground around a picture.
Image PaintExplosionSheet() { return Assemble(gf::kExplosionSheet, colours::kWhite, ExplosionFrame); }
Image PaintLevelSheet() { return Assemble(gf::kLevelSheet, Rgb(40, 40, 40), LevelPicture); }
Image PaintArrowSheet() { return Assemble(gf::kArrowSheet, Rgb(10, 20, 50), Arrow); }
Image PaintSmallBaseIconSheet() { return Assemble(gf::kSmallBaseIconSheet, colours::kFuchsia, BaseIcon); }

Image PaintFlagSheet(bool small) {
  const gf::GameFile& file = small ? gf::kSmallFlagSheet : gf::kFlagSheet;
  // The lambda captures by reference, which holds because Assemble makes all its calls before
  // PaintFlagSheet returns.
  return Assemble(file, Rgb(60, 60, 60), [&](int index) {
    const int w = file.cells.width;
    const int h = file.cells.height;
    Sketch k(w, h, small ? 6 : 4, colours::kWhite);
    // Cell 0 shows flag 1, so the sheet has no cell for flag number 0.
    DrawFlag(k, index + 1, 0, 0, w, h);
    // A hairline edge, so white flags stand apart from the map.
    if (!small) k.Frame(0, 0, w, h, Rgb(70, 70, 70), 0.5);
    return k.Finish();
  });
}

Image PaintFlightSprite(int jets, int others) {
  const Colour key = colours::kFuchsia;
  Sketch k(110, 140, 3, key);
  // Returning here also keeps the total above zero for the division that sets the row step.
  if (jets == 0 && others == 0) {
    // No company jet yet: the party flies on a scheduled airliner.
    SmallJet(k, 12, 70, 1.9, Rgb(40, 90, 170));
    return k.FinishKeyed(key);
  }
  const int total = jets + others;
  // More planes are drawn smaller: one plane at 1.48, seven at 0.76, and from eight on at the
  // lower limit of 0.75.
  const double scale = std::clamp(1.6 - total * 0.12, 0.75, 1.5);
  // Rows are 26 units apart for up to four planes, then share 118 units: five planes get 23.6
  // each. A lone plane is moved down by 46 to y = 73, about mid-height.
  const double rowStep = std::min(26.0, 118.0 / total);
  for (int i = 0; i < total; ++i) {
    // A staggered formation, the leader in front.
    const double y = 14 + rowStep * (i + 0.5) + (total == 1 ? 46 : 0);
    const double x = 8 + (i % 2) * 14 + (i == 0 ? 8 : 0);
    // Jets take the first rows and the other planes follow. Liveries repeat after five, so the
    // sixth jet looks like the first.
    if (i < jets) {
      SmallJet(k, x, y, scale,
               std::array{Rgb(200, 40, 40), Rgb(30, 90, 170), Rgb(20, 140, 110), Rgb(120, 40, 150),
                          Rgb(30, 30, 40)}[static_cast<std::size_t>(i % 5)]);
    } else {
      PropPlane(k, x + 10, y, scale);
    }
  }
  return k.FinishKeyed(key);
}

}  // namespace vantor::gamefolder
