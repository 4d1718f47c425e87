// People: a head-and-shoulders portrait drawn from the picture code, so each
// code has its own face, hair and clothes, in the colours of the person's kind.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "catalogue_art.h"
#include "dice.h"
#include "sketch.h"

namespace vantor::gamefolder {
namespace {

// The drawing code places everything by literal coordinates on a 100 by 100 canvas, with x = 50 as
// the middle line of the face. Changing this constant alone would not resize the portrait.
constexpr int kSide = 100;
constexpr int kScale = 3;

// This table and the two after it are indexed by a dice roll over their size, so adding, removing
// or reordering entries changes the look that existing codes get.
constexpr std::array kSkins = {Rgb(255, 224, 196), Rgb(241, 194, 160), Rgb(224, 172, 132), Rgb(198, 140, 98),
                               Rgb(160, 104, 70),  Rgb(120, 78, 52),   Rgb(250, 210, 175), Rgb(92, 60, 42)};
constexpr std::array kHairColours = {Rgb(28, 22, 20),    Rgb(70, 44, 28),  Rgb(120, 78, 40),   Rgb(196, 150, 84),
                                     Rgb(232, 200, 120), Rgb(160, 52, 28), Rgb(150, 150, 150), Rgb(52, 36, 30)};
constexpr std::array kIrisColours = {Rgb(60, 110, 170), Rgb(90, 60, 30), Rgb(50, 120, 80), Rgb(40, 30, 24),
                                     Rgb(110, 110, 130)};

// The two back colours make the vertical gradient and also feed the light's blend. The clothes
// must stay four, because the painter rolls an index from exactly four.
struct Palette {
  Colour backTop;
  Colour backBottom;
  Colour light;  // the spot behind the head
  std::array<Colour, 4> clothes;
};

// Kinds 2, 4 and 5 have their own colours and other kinds share the brownish default. The
// character flag is tested first, so a character's kind decides the clothes but not the
// background.
Palette PaletteOf(std::uint8_t kind, bool character) {
  // Fashion in rose and violet, brand in greens, business in blues; the
  // characters a player can choose stand before gold, dressed by their kind.
  if (character) {
    Palette gold{Rgb(150, 110, 30), Rgb(60, 40, 10), Rgb(255, 230, 150), {}};
    // Kinds 2 and 4 hold the same colours as below but in another order, so the same roll can
    // dress a character differently: index 1 for kind 2 is violet here and near black there. Other
    // kinds get the business clothes.
    gold.clothes = kind == 2   ? std::array{Rgb(200, 30, 120), Rgb(150, 60, 200), Rgb(30, 30, 40), Rgb(240, 240, 240)}
                   : kind == 4 ? std::array{Rgb(40, 160, 90), Rgb(30, 30, 30), Rgb(200, 90, 40), Rgb(230, 200, 60)}
                               : std::array{Rgb(30, 40, 80), Rgb(60, 60, 70), Rgb(20, 60, 120), Rgb(90, 70, 50)};
    return gold;
  }
  switch (kind) {
    case 2:
      return {Rgb(120, 20, 90),
              Rgb(60, 10, 60),
              Rgb(230, 120, 200),
              {Rgb(200, 30, 120), Rgb(30, 30, 40), Rgb(240, 240, 240), Rgb(150, 60, 200)}};
    case 4:
      return {Rgb(20, 100, 70),
              Rgb(10, 50, 40),
              Rgb(150, 230, 170),
              {Rgb(40, 160, 90), Rgb(230, 200, 60), Rgb(30, 30, 30), Rgb(200, 90, 40)}};
    case 5:
      return {Rgb(30, 60, 140),
              Rgb(10, 20, 60),
              Rgb(140, 170, 240),
              {Rgb(30, 40, 80), Rgb(60, 60, 70), Rgb(20, 60, 120), Rgb(90, 70, 50)}};
    default:
      return {Rgb(140, 120, 30),
              Rgb(70, 60, 10),
              Rgb(250, 230, 140),
              {Rgb(120, 90, 30), Rgb(40, 40, 40), Rgb(140, 30, 30), Rgb(30, 80, 60)}};
  }
}

// Decides in order: kind 2 with subkind 1 or 2, then a list of first names, then the name's last
// letter, then a coin toss. Only the first and last of these use a roll, so the path taken also
// shifts the rolls that follow.
bool LooksFemale(const Subject& s, Dice& dice) {
  if (s.kind == 2 && (s.subKind == 1 || s.subKind == 2)) return !dice.Chance(0.08);
  // Without a space, find returns npos and substr keeps the whole name. An empty name, or one that
  // starts with a space, leaves this empty and ends at the coin toss.
  std::string first(s.name.substr(0, s.name.find(' ')));
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char can hold for accented letters.
  for (char& c : first) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The entries must be lower case, since the name has been lowered before the search. The list is
  // needed for names such as "ruth" or "carmen", whose last letter would decide against them.
  static constexpr std::array<std::string_view, 12> kFemale = {"ingrid", "ruth", "greta",  "helen",  "mei",  "noor",
                                                               "elin",   "ines", "carmen", "yasmin", "lior", "sigrid"};
  if (std::find(kFemale.begin(), kFemale.end(), first) != kFemale.end()) return true;
  if (!first.empty()) {
    const char last = first.back();
    if (last == 'a' || last == 'e' || last == 'y' || last == 'i') return true;
    return false;
  }
  return dice.Chance(0.5);
}

// Here w is half the width of the body, so w = 36 puts the lower corners at x = 10 and x = 90. The
// body ends at y = 101, one past the canvas, so that no background shows beneath it. A suit takes
// precedence over the neckline.
void Shoulders(Sketch& k, Colour cloth, bool suit, bool female, Dice& dice, Colour skin) {
  const double w = female ? dice.Range(30, 36) : dice.Range(36, 42);
  // Upper body as a rounded trapezoid reaching the bottom edge.
  k.Polygon(
      {{50 - w + 6, 84}, {50 - w + 14, 76}, {50 + w - 14, 76}, {50 + w - 6, 84}, {50 + w + 4, 101}, {50 - w - 4, 101}},
      cloth);
  // The two ellipses round off the trapezoid's shoulders; with w = 36 the left one spans x = 12 to
  // 38.
  k.Ellipse(50 - w - 2, 78, 50 - w + 26, 104, cloth);
  k.Ellipse(50 + w - 26, 78, 50 + w + 2, 104, cloth);
  if (suit) {
    // Shirt, tie and lapels.
    k.Polygon({{42, 76}, {58, 76}, {54, 101}, {46, 101}}, Rgb(235, 235, 240));
    const Colour tie = dice.Chance(0.5) ? Rgb(170, 20, 30) : Rgb(dice.Pick(200), dice.Pick(120), 60 + dice.Pick(150));
    k.Polygon({{48, 78}, {52, 78}, {53.5, 96}, {50, 101}, {46.5, 96}}, tie);
    k.Polygon({{42, 76}, {47, 76}, {50, 96}, {38, 86}}, Shade(cloth, 0.75));
    k.Polygon({{58, 76}, {53, 76}, {50, 96}, {62, 86}}, Shade(cloth, 0.75));
  } else if (female) {
    // A neckline that shows the collarbones.
    const double depth = dice.Range(82, 90);
    k.Polygon({{41, 76}, {59, 76}, {50, depth}}, skin);
    if (dice.Chance(0.5)) {
      for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0;
        // Nine beads hang on a parabola: t = 0 gives (42, 79), t = 0.5 the lowest point (50, 84),
        // and t = 1 gives (58, 79).
        k.Circle(42 + 16 * t, 79 + 5 * (1 - (2 * t - 1) * (2 * t - 1)), 1.1, Rgb(250, 246, 230));
      }
    }
  } else {
    k.Polygon({{43, 76}, {57, 76}, {50, 84}}, Shade(cloth, 1.25));
  }
}

// Must run before the neck and head are painted, as they cover the middle of these shapes. Styles
// 3 to 5 have a back part; the others draw nothing here and get all their hair from HairFront.
void HairBack(Sketch& k, int style, Colour hair, double headR) {
  switch (style) {
    case 3:  // long and straight
      k.RoundRect(50 - headR - 5, 22, 50 + headR + 5, 88, 10, hair);
      break;
    case 4:  // long waves
      k.Ellipse(50 - headR - 9, 20, 50 + headR + 9, 90, hair);
      break;
    case 5:  // bob
      k.RoundRect(50 - headR - 4, 22, 50 + headR + 4, 64, 12, hair);
      break;
    default:
      break;
  }
}

// Runs after the head so that the hair lies over the forehead. The style numbers are shared with
// HairBack and the choice in PaintPortrait. Only the default case, reached by styles 3 to 5, uses
// a roll.
void HairFront(Sketch& k, int style, Colour hair, double headR, double headTop, Dice& dice) {
  switch (style) {
    case 0:  // short crop
      k.Ellipse(50 - headR - 1, headTop - 2, 50 + headR + 1, headTop + 22, hair);
      break;
    case 1:  // side parting
      k.Ellipse(50 - headR - 2, headTop - 3, 50 + headR + 2, headTop + 20, hair);
      k.Polygon({{50 - headR - 2, headTop + 10},
                 {50 + 4, headTop + 2},
                 {50 + headR + 2, headTop + 14},
                 {50 + headR, headTop + 6},
                 {50, headTop - 3}},
                hair);
      break;
    case 2:  // bald with a rim
      // Two patches at the temples leave the crown as bare skin.
      k.Ellipse(50 - headR - 1, headTop + 14, 50 - headR + 6, headTop + 28, hair);
      k.Ellipse(50 + headR - 6, headTop + 14, 50 + headR + 1, headTop + 28, hair);
      break;
    case 6:  // bun on top
      k.Circle(50, headTop - 3, 8, hair);
      k.Ellipse(50 - headR - 1, headTop - 1, 50 + headR + 1, headTop + 18, hair);
      break;
    case 7:  // curls
      for (int i = 0; i < 9; ++i) {
        // The angle runs from 0 to about pi, setting nine curls on an arch: i = 0 sits at the left
        // temple, i = 4 at the top (50, headTop - 1) and i = 8 at the right temple.
        const double a = 3.14159 * (i / 8.0);
        k.Circle(50 - std::cos(a) * (headR + 1), headTop + 12 - std::sin(a) * 13, 7, hair);
      }
      break;
    default: {  // the long styles' fringe
      const bool sideSwept = dice.Chance(0.5);
      k.Ellipse(50 - headR - 2, headTop - 3, 50 + headR + 2, headTop + 19, hair);
      if (sideSwept) {
        k.Polygon({{50 - headR, headTop + 14},
                   {50 + headR * 0.6, headTop + 4},
                   {50 + headR + 2, headTop + 16},
                   {50 + headR, headTop}},
                  hair);
      }
      break;
    }
  }
}

// The eyes, nose and mouth hang from eyeY, so moving it shifts them together. The beard is fitted
// to the head through headR and cy instead, with only its inner edge following the mouth.
void Face(Sketch& k, const Subject& s, Dice& dice, bool female, Colour skin, Colour hair, double headR, double cy) {
  const Colour shadow = Shade(skin, 0.82);
  // Eyes.
  const double eyeY = cy + dice.Range(-2, 1);
  // This is the distance from the middle line to each eye, so the eyes stand twice as far apart.
  // Cheeks and glasses reuse it to stay lined up.
  const double gap = dice.Range(7, 9);
  const Colour iris = kIrisColours[static_cast<std::size_t>(dice.Pick(static_cast<int>(kIrisColours.size())))];
  for (int side : {-1, 1}) {
    const double ex = 50 + side * gap;
    // White, iris, pupil and glint go from largest to smallest, as each is painted over the one
    // before.
    k.Ellipse(ex - 4, eyeY - 2.4, ex + 4, eyeY + 2.4, Rgb(250, 250, 248));
    k.Circle(ex, eyeY, 2.2, iris);
    k.Circle(ex, eyeY, 1.0, Rgb(15, 12, 10));
    k.Circle(ex + 0.7, eyeY - 0.7, 0.45, Rgb(255, 255, 255));
    if (female) {
      k.Line(ex - 4.5, eyeY - 2.2, ex + 4.5, eyeY - 2.6, Rgb(20, 15, 15), 0.9);
      k.Ellipse(ex - 4.5, eyeY - 4.6, ex + 4.5, eyeY - 2.0, Mix(skin, Rgb(150, 80, 150), 0.35));
      // The line is drawn again because the eye shadow just painted reaches down to eyeY - 2.0 and
      // covers it.
      k.Line(ex - 4.5, eyeY - 2.2, ex + 4.5, eyeY - 2.6, Rgb(20, 15, 15), 0.9);
    }
    // Rolled inside the loop, so the two brows can differ in height by up to two pixels.
    const double browLift = dice.Range(5, 7);
    k.Line(ex - 4.5, eyeY - browLift + side * 0.0, ex + 4.5, eyeY - browLift - 1.2, Shade(hair, 0.8),
           female ? 1.0 : 1.7);
  }
  // Nose and mouth.
  k.Polygon({{50, eyeY + 2}, {52.5, eyeY + 11}, {48.5, eyeY + 11.5}}, shadow);
  const double mouthY = eyeY + dice.Range(15, 17);
  const double mouthW = dice.Range(5, 7.5);
  if (female) {
    const Colour lips = std::array{Rgb(200, 40, 70), Rgb(170, 30, 50), Rgb(220, 90, 110),
                                   Rgb(150, 50, 90)}[static_cast<std::size_t>(dice.Pick(4))];
    k.Ellipse(50 - mouthW, mouthY - 2, 50 + mouthW, mouthY + 2.6, lips);
    k.Line(50 - mouthW + 1, mouthY, 50 + mouthW - 1, mouthY, Shade(lips, 0.6), 0.6);
    k.Ellipse(50 - gap - 7, eyeY + 6, 50 - gap + 1, eyeY + 11, Mix(skin, Rgb(240, 120, 130), 0.35));
    k.Ellipse(50 + gap - 1, eyeY + 6, 50 + gap + 7, eyeY + 11, Mix(skin, Rgb(240, 120, 130), 0.35));
  } else {
    const bool smile = dice.Chance(0.5);
    if (smile) {
      k.Ellipse(50 - mouthW, mouthY - 1.5, 50 + mouthW, mouthY + 2.5, Rgb(120, 40, 40));
      // Skin painted over the upper part of the dark ellipse leaves just the curve below mouthY,
      // which reads as a smile.
      k.Rect(50 - mouthW, mouthY - 2, 50 + mouthW, mouthY, skin);
    } else {
      k.Line(50 - mouthW, mouthY, 50 + mouthW, mouthY, Rgb(130, 60, 55), 1.3);
    }
    if (dice.Chance(0.3))
      k.Polygon({{50 - mouthW - 1, mouthY - 1.5},
                 {50 + mouthW + 1, mouthY - 1.5},
                 {50 + mouthW - 1, mouthY - 4},
                 {50 - mouthW + 1, mouthY - 4}},
                hair);
    if (dice.Chance(0.22)) {
      // A beard along the jaw.
      k.Polygon({{50 - headR + 1, cy + 4},
                 {50 - headR + 4, cy + 16},
                 {50, cy + headR + 3},
                 {50 + headR - 4, cy + 16},
                 {50 + headR - 1, cy + 4},
                 {50 + headR - 5, cy + 14},
                 {50, mouthY + 3},
                 {50 - headR + 5, cy + 14}},
                hair);
    }
  }
  // Glasses for some designers, editors and business people; shades for celebrities.
  const bool celebrity = s.kind == 4 && s.subKind == 2;
  // Kind 2 fails the test before Chance is called and uses no roll, so it never gets glasses.
  if (celebrity ? dice.Chance(0.45) : (s.kind != 2 && dice.Chance(0.28))) {
    const Colour frame = celebrity ? Rgb(20, 20, 20) : Rgb(60 + dice.Pick(80), 40, 30);
    for (int side : {-1, 1}) {
      const double ex = 50 + side * gap;
      if (celebrity) {
        k.RoundRect(ex - 5.5, eyeY - 3.5, ex + 5.5, eyeY + 3.5, 2.5, Rgb(25, 25, 35));
      } else {
        k.Ring(ex, eyeY, 5, frame, 1.0);
      }
    }
    // The bridge joins the inner edges of the two lenses: with gap = 8 it runs from x = 47 to x =
    // 53.
    k.Line(50 - gap + 5, eyeY - 1, 50 + gap - 5, eyeY - 1, frame, 1.0);
  }
}

}  // namespace

// One dice, seeded from code and kind, serves the whole portrait in a fixed sequence. Adding,
// removing or moving a roll changes everything drawn after it, in the helpers too. Name, subkind,
// level and the character flag also affect the result. Layers go from back to front: light, back
// hair, neck, clothes, ears, head, front hair, face.
Image PaintPortrait(const Subject& s) {
  Dice dice(SeedOf(s.code.data(), s.code.size()) ^ (static_cast<std::uint32_t>(s.kind) << 8));
  const Palette palette = PaletteOf(s.kind, s.character);
  Image back(kSide, kSide);
  VerticalGradient(back, palette.backTop, palette.backBottom);
  Sketch k(back, kScale);
  // A studio light behind the head.
  for (int r = 46; r > 0; r -= 3) {
    k.Circle(50 + dice.Range(-1, 1), 40, r, Mix(palette.backTop, palette.light, (46.0 - r) / 46.0 * 0.55));
  }
  const bool female = LooksFemale(s, dice);
  const Colour skin = kSkins[static_cast<std::size_t>(dice.Pick(static_cast<int>(kSkins.size())))];
  Colour hair = kHairColours[static_cast<std::size_t>(dice.Pick(static_cast<int>(kHairColours.size())))];
  // The roll comes last in the test, so it is used up only for men of level 3 or above.
  if (s.level >= 3 && !female && dice.Chance(0.4)) hair = Rgb(170, 170, 175);
  // Repeated entries act as weights: styles 3 and 4 each have two chances in seven, and styles 0
  // and 1 each have two in six. The Pick arguments must match the array lengths.
  const int style = female ? std::array{3, 4, 5, 6, 7, 3, 4}[static_cast<std::size_t>(dice.Pick(7))]
                           : std::array{0, 1, 2, 0, 1, 7}[static_cast<std::size_t>(dice.Pick(6))];
  const Colour cloth = palette.clothes[static_cast<std::size_t>(dice.Pick(4))];
  const bool suit = s.kind == 5 || (!female && dice.Chance(0.35));
  const double headR = female ? dice.Range(15.5, 17.5) : dice.Range(17, 19.5);
  const double cy = 44;
  // This is the top of the head ellipse drawn below: headR = 18 gives 44 - 18 - 6 = 20. Keep the
  // two formulas in step, or the hair will not sit on the skull.
  const double headTop = cy - headR - 6;

  HairBack(k, style, hair, headR);
  // The neck is longer than what shows, so that the head can overlap its top and the clothes its
  // foot without a gap.
  k.Rect(44, cy + 12, 56, 80, Shade(skin, 0.86));  // neck
  Shoulders(k, cloth, suit, female, dice, skin);
  // Ears, then the head.
  k.Ellipse(50 - headR - 3.5, cy - 4, 50 - headR + 4, cy + 8, Shade(skin, 0.92));
  k.Ellipse(50 + headR - 4, cy - 4, 50 + headR + 3.5, cy + 8, Shade(skin, 0.92));
  if (female && dice.Chance(0.6)) {
    const Colour gem = dice.Chance(0.5) ? Rgb(250, 210, 60) : Rgb(200, 220, 255);
    k.Circle(50 - headR - 0.5, cy + 9, 1.6, gem);
    k.Circle(50 + headR + 0.5, cy + 9, 1.6, gem);
  }
  k.Ellipse(50 - headR, cy - headR - 6, 50 + headR, cy + headR + 4, skin);
  // A slightly darker ellipse inside the lower half, with the same bottom edge, shades the jaw.
  k.Ellipse(50 - headR + 3, cy + 4, 50 + headR - 3, cy + headR + 4, Shade(skin, 0.95));
  HairFront(k, style, hair, headR, headTop, dice);
  Face(k, s, dice, female, skin, hair, headR, cy);
  Image out = k.Finish();
  Grain(out, 3, SeedOf(s.code.data(), s.code.size()));
  return out;
}

}  // namespace vantor::gamefolder
