/*
 * Paints the pictures of the game's buttons, each holding the enabled and the disabled look side
 * by side. LookOf gives a glyph its caption, colour and width class, and State draws one look from
 * that: plate, icon, then caption. PaintButtonGlyph calls State twice and pastes the results into
 * one image. A new glyph needs a case in both LookOf and Icon, and a caption that fits the room
 * State leaves for it.
 */
#include "buttons_art.h"

#include <cmath>
#include <string_view>

#include "sketch.h"

namespace vantor::gamefolder {
namespace {

constexpr Colour kFace = Rgb(192, 192, 192);  // the button's face shows at the corners

// The wide flag decides more than the width: State also takes the icon's place and the caption's
// size and position from it.
struct Look {
  std::string_view caption;
  Colour plate;
  bool wide;
};

Look LookOf(Glyph glyph) {
  switch (glyph) {
    case Glyph::Market:
      return {"MARKET", Rgb(30, 110, 60), false};
    case Glyph::Map:
      return {"MAP", Rgb(30, 80, 160), false};
    case Glyph::Objects:
      return {"OBJECTS", Rgb(110, 60, 140), false};
    case Glyph::Briefing:
      return {"BRIEF", Rgb(150, 100, 30), false};
    case Glyph::Stats:
      return {"STATS", Rgb(40, 110, 130), false};
    case Glyph::GameMenu:
      return {"GAME", Rgb(90, 90, 100), false};
    case Glyph::FashionShow:
      return {"FASHION SHOW", Rgb(190, 40, 130), true};
    case Glyph::BrandCampaign:
      return {"BRAND CAMPAIGN", Rgb(30, 130, 70), true};
    case Glyph::FashionOscar:
      return {"FASHION OSCAR", Rgb(170, 120, 20), true};
    case Glyph::EndDay:
      return {"END DAY", Rgb(30, 50, 130), true};
  }
  // Reached only by a value outside the cases above: a narrow button without caption, its plate in
  // the face colour.
  return {"", kFace, false};
}

// Draws around the centre x, y in button pixels, with y growing downwards. Later shapes cover
// earlier ones, so the order within a case matters.
void Icon(Sketch& k, Glyph glyph, double x, double y, Colour ink) {
  switch (glyph) {
    case Glyph::Market:  // a shopping bag
      k.Rect(x - 4, y - 2, x + 4, y + 4, ink);
      k.Ring(x, y - 2, 2.4, ink, 0.9);
      break;
    case Glyph::Map:  // a globe
      k.Ring(x, y, 4.5, ink, 0.9);
      k.Line(x - 4.5, y, x + 4.5, y, ink, 0.8);
      k.Ellipse(x - 1.8, y - 4.5, x + 1.8, y + 4.5, ink);
      break;
    case Glyph::Objects:  // a building
      k.Rect(x - 4, y - 4, x + 4, y + 4.5, ink);
      k.Rect(x - 2.5, y - 2.5, x - 0.8, y - 0.8, Rgb(110, 60, 140));
      k.Rect(x + 0.8, y - 2.5, x + 2.5, y - 0.8, Rgb(110, 60, 140));
      k.Rect(x - 1, y + 1.5, x + 1, y + 4.5, Rgb(110, 60, 140));
      break;
    case Glyph::Briefing:  // a page
      k.Rect(x - 3.5, y - 4.5, x + 3.5, y + 4.5, ink);
      for (int i = 0; i < 4; ++i) k.Rect(x - 2.2, y - 3 + i * 2, x + 2.2, y - 2.4 + i * 2, Rgb(150, 100, 30));
      break;
    case Glyph::Stats:  // a bar chart
      k.Rect(x - 4.5, y + 1, x - 2, y + 4.5, ink);
      k.Rect(x - 1.2, y - 2, x + 1.2, y + 4.5, ink);
      k.Rect(x + 2, y - 4.5, x + 4.5, y + 4.5, ink);
      break;
    case Glyph::GameMenu:  // three lines
      for (int i = 0; i < 3; ++i) k.Rect(x - 4.5, y - 3.5 + i * 3, x + 4.5, y - 2.2 + i * 3, ink);
      break;
    case Glyph::FashionShow:  // a dress
      k.Circle(x, y - 5, 1.8, ink);
      k.Polygon({{x - 2.5, y - 3}, {x + 2.5, y - 3}, {x + 5.5, y + 6}, {x - 5.5, y + 6}}, ink);
      break;
    case Glyph::BrandCampaign:  // a loudspeaker
      k.Polygon({{x - 6, y - 2}, {x - 2, y - 2}, {x + 4, y - 6}, {x + 4, y + 6}, {x - 2, y + 2}, {x - 6, y + 2}}, ink);
      break;
    case Glyph::FashionOscar:  // a statuette
      k.Circle(x, y - 5, 2, ink);
      k.Polygon({{x - 2, y - 3}, {x + 2, y - 3}, {x + 1.2, y + 4}, {x - 1.2, y + 4}}, ink);
      k.Rect(x - 3.5, y + 4, x + 3.5, y + 6.5, ink);
      break;
    case Glyph::EndDay:  // a crescent moon
      k.Circle(x, y, 5.5, ink);
      // Covers the upper right of the first circle, and what is left of it forms the crescent.
      k.Circle(x + 2.5, y - 1.5, 4.8, Rgb(30, 50, 130));
      break;
  }
}

Image State(Glyph glyph, int width, bool enabled) {
  const Look look = LookOf(glyph);
  Sketch k(width, 22, 4, kFace);
  const Colour plate = enabled ? look.plate : Rgb(150, 150, 150);
  const Colour ink = enabled ? Rgb(255, 236, 110) : Rgb(205, 205, 205);
  // The second shape ends 0.6 short of the first at the right and bottom, so a thin rim of the
  // first stays visible there. The third covers only the upper part of the plate.
  k.RoundRect(1, 1, width - 1, 21, 3, Shade(plate, 0.6));
  k.RoundRect(1, 1, width - 1.6, 20.4, 3, plate);
  k.RoundRect(2, 1.6, width - 2.6, 9, 2.5, Shade(plate, 1.18));
  // The caption takes the largest size that fits, on two lines when one is too tight.
  const double left = look.wide ? 20 : 2;
  // A wide button has 85 - 20 - 3 = 62 pixels for the caption, centred at 51. A narrow one has 36
  // - 2 - 3 = 31, centred at 17.5.
  const double room = width - left - 3;
  const double cx = left + room / 2;
  if (look.wide)
    Icon(k, glyph, 11, 11, ink);
  else
    Icon(k, glyph, width / 2.0, 6.5, ink);
  TextStyle style{"Arial", look.wide ? 12 : 7.5, true, false, ink};
  // The size falls in steps of 0.5 and stops here even if the caption is still too wide: at most
  // six steps from 12 to 9, or four from 7.5 to 5.5.
  const double smallest = look.wide ? 9 : 5.5;
  while (style.pixels > smallest && k.TextWidth(look.caption, style) > room) style.pixels -= 0.5;
  const std::size_t space = look.caption.find(' ');
  // A caption without a space cannot be split, so it stays on one line at the smallest size,
  // whether it fits or not.
  if (k.TextWidth(look.caption, style) <= room || space == std::string_view::npos) {
    k.CentredText(cx, look.wide ? (22 - style.pixels * 1.15) / 2 : 12.5, look.caption, style);
  } else {
    // Two lines start 9 pixels apart in a height of 22, so their size is fixed instead of the one
    // the loop ended with.
    style.pixels = 8.5;
    k.CentredText(cx, 1.5, look.caption.substr(0, space), style);
    k.CentredText(cx, 10.5, look.caption.substr(space + 1), style);
  }
  return k.Finish();
}

}  // namespace

// The enabled half is on the left and the disabled one on the right: 170 by 22 pixels for a wide
// button, 72 by 22 for a narrow one.
Image PaintButtonGlyph(Glyph glyph) {
  const int width = LookOf(glyph).wide ? 85 : 36;
  Image both(width * 2, 22, kFace);
  both.Paste(State(glyph, width, true), 0, 0);
  both.Paste(State(glyph, width, false), width, 0);
  return both;
}

}  // namespace vantor::gamefolder
