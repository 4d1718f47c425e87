/*
 * Paints the full-screen backgrounds, panels, slides and dialogs. Each painter starts from a
 * Backdrop, and most then draw motifs through a Sketch and return what Finish gives. Work on the
 * pixels themselves, such as Clouds, Spotlight and Runway, comes before the Sketch is made or
 * after Finish. Colours, positions and seeds are constants, so the same call repeats the same
 * picture. Motifs are mostly kept close to the backdrop's colours so that text over them stays
 * readable.
 */
#include "screens_art.h"

#include <array>
#include <cmath>
#include <string>

#include "dice.h"
#include "scenery.h"
#include "sketch.h"

namespace vantor::gamefolder {
namespace {

// The size of the full screens. Panels and slides with another size pass their own numbers to
// Backdrop, and several loops and positions below are literals fitted to 800 by 600.
constexpr int kW = 800;
constexpr int kH = 600;

// Watermark replaces the size and colour on every call, so just the typeface and the two flags
// carry over from here.
const TextStyle kFaint{"Times New Roman", 90, true, true, Rgb(0, 0, 0)};

// A big faint word or motif behind a screen, so plain gradients have a theme.
void Watermark(Sketch& k, double x, double y, std::string_view text, Colour colour, double pixels) {
  TextStyle style = kFaint;
  style.colour = colour;
  style.pixels = pixels;
  k.Text(x, y, text, style);
}

// Here size is half the width: 160 round cx = 650 spans x = 490 to 810, a little past the right
// edge of the screen. The outline repeats its first point to close the triangle.
void Hanger(Sketch& k, double cx, double cy, double size, Colour colour, double width) {
  k.Ring(cx, cy - size * 0.55, size * 0.12, colour, width);
  k.Line(cx, cy - size * 0.43, cx, cy - size * 0.3, colour, width);
  k.Polyline({{cx - size, cy + size * 0.25},
              {cx, cy - size * 0.3},
              {cx + size, cy + size * 0.25},
              {cx - size, cy + size * 0.25}},
             colour, width);
}

// Here base is the y of the feet, and the figure is laid out in hundredths of height, its head
// topping out at 98. Both kinds of clothing end 30 units above the feet, where the legs begin, so
// the two share the same legs and arms.
void Silhouette(Sketch& k, double x, double base, double height, Colour colour, bool dress) {
  // A model on the catwalk, seen from the front.
  const double s = height / 100;
  k.Circle(x, base - 92 * s, 6 * s, colour);
  k.Rect(x - 1.5 * s, base - 86 * s, x + 1.5 * s, base - 82 * s, colour);
  if (dress) {
    k.Polygon({{x - 8 * s, base - 82 * s},
               {x + 8 * s, base - 82 * s},
               {x + 5 * s, base - 60 * s},
               {x + 16 * s, base - 30 * s},
               {x - 16 * s, base - 30 * s},
               {x - 5 * s, base - 60 * s}},
              colour);
  } else {
    k.Polygon({{x - 9 * s, base - 82 * s},
               {x + 9 * s, base - 82 * s},
               {x + 7 * s, base - 48 * s},
               {x - 7 * s, base - 48 * s}},
              colour);
    k.Polygon({{x - 7 * s, base - 48 * s},
               {x + 7 * s, base - 48 * s},
               {x + 5 * s, base - 30 * s},
               {x - 5 * s, base - 30 * s}},
              colour);
  }
  k.Line(x - 3 * s, base - 30 * s, x - 5 * s, base, colour, 2.6 * s);
  k.Line(x + 3 * s, base - 30 * s, x + 3 * s, base, colour, 2.6 * s);
  k.Line(x - 8 * s, base - 80 * s, x - 11 * s, base - 52 * s, colour, 2.2 * s);
  k.Line(x + 8 * s, base - 80 * s, x + 11 * s, base - 52 * s, colour, 2.2 * s);
}

}  // namespace

Image PaintMenuBackground() {
  Image image = Backdrop(kW, kH, Rgb(40, 12, 60), Rgb(8, 4, 16), 0.25, 101);
  // The beams are painted before the runway, which then blends over them at 85 percent, leaving
  // them faint on the floor.
  Spotlight(image, 470, 380, 0.28, Rgb(255, 230, 250));
  Spotlight(image, 690, 300, 0.22, Rgb(220, 230, 255));
  Runway(image, 380, Rgb(50, 30, 70), Rgb(230, 190, 250));
  Sketch k(image, 2);
  // The base at 382 lies just below the runway's horizon at 380, so no strip of sky shows beneath
  // the buildings.
  Skyline(k, 382, 150, Rgb(24, 10, 36), Rgb(250, 210, 120), 7);
  // Each figure stands lower and is taller than the last, from base 470 and height 120 to base 534
  // and height 160, so drawing them in this order puts the nearer ones in front.
  for (int i = 0; i < 5; ++i)
    Silhouette(k, 300 + i * 66 - (i % 2) * 10, 470 + i * 16, 120 + i * 10, Rgb(10, 4, 16), i % 2 == 0);
  // The menu's column: a glass panel with a plate behind every button.
  k.RoundRect(12, 26, 166, 482, 10, Rgb(60, 40, 80));
  k.RoundRect(14, 28, 164, 480, 9, Rgb(90, 70, 110));
  // The tops are unevenly spaced, so they are listed rather than computed. The panel above ends at
  // y = 482 and the last plate at 469, which leaves no room for another plate below without
  // enlarging the panel.
  for (int y : {40, 92, 147, 262, 321, 379, 434}) {
    k.RoundRect(22, y - 2, 155, y + 35, 6, Rgb(40, 20, 50));
    k.RoundRect(24, y, 153, y + 33, 5, Rgb(214, 206, 222));
    k.RoundRect(26, y + 1, 151, y + 12, 4, Rgb(236, 232, 242));
  }
  // A calm band under the version line.
  k.RoundRect(566, 580, 798, 599, 4, Rgb(200, 196, 210));
  Image out = k.Finish();
  // The grain goes on after Finish, so it lies over the panel and figures as well as the backdrop.
  Grain(out, 2, 5);
  return out;
}

Image PaintGradientBlue() {
  Image image = Backdrop(kW, kH, Rgb(20, 40, 110), Rgb(4, 10, 40), 0.18, 202);
  Sketch k(image, 1);
  Hanger(k, 650, 300, 160, Rgb(28, 50, 122), 7);
  return k.Finish();
}

Image PaintGradientGold() {
  Image image = Backdrop(kW, kH, Rgb(110, 70, 20), Rgb(30, 16, 6), 0.2, 303);
  Sketch k(image, 1);
  Watermark(k, 260, 230, "V", Rgb(124, 82, 28), 300);
  return k.Finish();
}

Image PaintMissionList() {
  Image image = Backdrop(kW, kH, Rgb(10, 80, 90), Rgb(6, 24, 40), 0.2, 404);
  Sketch k(image, 1);
  // A faint globe behind the mission details.
  k.Ring(580, 330, 200, Rgb(20, 96, 104), 4);
  k.Ring(580, 330, 140, Rgb(16, 88, 98), 3);
  k.Line(380, 330, 780, 330, Rgb(20, 96, 104), 3);
  // The second ellipse lies six pixels inside the first and covers all but its rim, leaving a
  // meridian line. Being filled, the pair also hides the inner ring and the equator where they
  // cross the middle.
  k.Ellipse(500, 130, 660, 530, Rgb(14, 70, 82));
  k.Ellipse(506, 136, 654, 524, Rgb(12, 60, 74));
  return k.Finish();
}

Image PaintCampaignList() {
  Image image = Backdrop(kW, kH, Rgb(110, 20, 30), Rgb(30, 6, 10), 0.2, 505);
  Sketch k(image, 1);
  // The radii run from 60 to 340 while the red falls from 120 to 78, so the rings fade outwards;
  // the largest run off the screen.
  for (int i = 0; i < 8; ++i) k.Ring(600, 320, 60 + i * 40, Rgb(120 - i * 6, 26, 34), 2);
  return k.Finish();
}

Image PaintBriefing() {
  // Mid-tone steel: the labels are black and the briefing lines yellow.
  Image image = Backdrop(kW, kH, Rgb(104, 128, 160), Rgb(62, 80, 110), 0.12, 606);
  Sketch k(image, 1);
  k.Rect(0, 0, kW, 2, Rgb(40, 50, 70));
  // The first rule is at y = 358. The rules end at x = 490, short of the side panel that starts at
  // 498.
  for (int y = 300; y < kH; y += 24) k.Rect(4, y + 58, 490, y + 59, Rgb(96, 118, 150));
  k.Rect(498, 0, kW, kH, Rgb(84, 104, 136));
  return k.Finish();
}

Image PaintCampaignScreen() {
  // This picture is 700 by 500, and the rings are centred across that width, at x = 350.
  Image image = Backdrop(700, 500, Rgb(250, 238, 214), Rgb(214, 196, 166), 0.1, 707);
  Sketch k(image, 1);
  for (int i = 0; i < 6; ++i) k.Ring(350, 260, 60 + i * 45, Rgb(240 - i * 3, 224 - i * 3, 196 - i * 3), 2);
  return k.Finish();
}

Image PaintMarketBackground() {
  // Light, like a shop's white walls: the market writes navy and black.
  Image image = Backdrop(kW, kH, Rgb(246, 246, 240), Rgb(218, 222, 226), 0.04, 808);
  Sketch k(image, 1);
  for (int x = 0; x < kW; x += 40) k.Rect(x, 0, x + 1, kH, Rgb(232, 234, 232));
  // Buildings and windows are only slightly darker than the wall or close to it, so the dark
  // market text stays legible across them.
  Skyline(k, 600, 60, Rgb(206, 212, 220), Rgb(226, 230, 236), 19);
  Silhouette(k, 560, 600, 90, Rgb(214, 216, 222), true);
  return k.Finish();
}

Image PaintMarketGrid() {
  Image image = Backdrop(446, 233, Rgb(224, 226, 230), Rgb(196, 200, 208), 0.05, 809);
  Sketch k(image, 1);
  // The limits 233 and 446 repeat the size passed to Backdrop and must change with it.
  for (int y = 20; y < 233; y += 20) k.Rect(0, y, 446, y + 1, Rgb(206, 208, 214));
  Hanger(k, 360, 130, 60, Rgb(206, 208, 216), 4);
  return k.Finish();
}

Image PaintObjectsBackground() {
  Image image = Backdrop(kW, kH, Rgb(24, 24, 30), Rgb(4, 4, 8), 0.15, 909);
  Sketch k(image, 1);
  Skyline(k, 600, 200, Rgb(14, 14, 20), Rgb(46, 42, 30), 23);
  // The rules are drawn after the skyline and so cross it, from y = 58 to y = 534 in steps of 28.
  for (int y = 58; y < 560; y += 28) k.Rect(5, y, 795, y + 1, Rgb(30, 30, 38));
  return k.Finish();
}

Image PaintCombatCity() {
  // A city street at night, the fashion show's billboards lit.
  Image image = Backdrop(kW, kH, Rgb(20, 14, 50), Rgb(60, 30, 60), 0.15, 1001);
  Sketch k(image, 2);
  Skyline(k, 470, 300, Rgb(30, 24, 50), Rgb(250, 220, 140), 31);
  // The billboards have their own seed, so changing the skyline's does not move them.
  Dice dice(33);
  for (int i = 0; i < 6; ++i) {
    // A shift of up to 10 either way keeps the 90-wide boards apart: the first ends at x = 120 at
    // most and the second starts at 140 at the earliest.
    const double x = 20 + i * 130 + dice.Range(-10, 10);
    const double y = 60 + dice.Range(0, 200);
    const Colour c =
        std::array{Rgb(210, 40, 140), Rgb(40, 160, 210), Rgb(230, 180, 40)}[static_cast<std::size_t>(i % 3)];
    k.Rect(x, y, x + 90, y + 46, Shade(c, 0.55));
    k.Rect(x + 3, y + 3, x + 87, y + 43, c);
    Silhouette(k, x + 24, y + 44, 40, Shade(c, 0.5), i % 2 == 0);
    k.Text(x + 40, y + 14, "SALE", {"Arial", 14, true, false, Rgb(255, 250, 240)});
  }
  // The street starts at the skyline's base of 470, so the two meet without a gap.
  k.Rect(0, 470, kW, kH, Rgb(40, 36, 44));
  for (int x = 0; x < kW; x += 80) k.Rect(x, 478, x + 40, 482, Rgb(200, 190, 120));
  return k.Finish();
}

Image PaintCombatSky() {
  Image image = Backdrop(kW, kH, Rgb(40, 100, 190), Rgb(170, 210, 240), 0.05, 1101);
  Clouds(image, 0.42, 260, 1102);
  Sketch k(image, 2);
  Skyline(k, 486, 120, Rgb(70, 90, 120), Rgb(220, 230, 240), 41);
  Dice dice(44);
  // The board's colour is indexed by i without wrapping, so the loop must not run past the four
  // entries of that array.
  for (int i = 0; i < 4; ++i) {
    const double x = 80 + i * 180;
    // The pole starts at y = 400, under the board that ends at 402, and stands on the skyline's
    // base at 486.
    k.Rect(x + 30, 400, x + 34, 486, Rgb(80, 80, 90));
    k.Rect(x, 360, x + 64, 402, Rgb(30, 40, 80));
    k.Rect(x + 2, 362, x + 62, 400,
           std::array{Rgb(250, 200, 40), Rgb(40, 170, 220), Rgb(220, 60, 90),
                      Rgb(80, 200, 120)}[static_cast<std::size_t>(i)]);
    k.Text(x + 8, 372, "$$$", {"Arial", 14, true, false, Rgb(30, 30, 40)});
  }
  return k.Finish();
}

Image PaintCombatField() {
  Image image = Backdrop(kW, kH, Rgb(70, 70, 80), Rgb(40, 40, 46), 0.2, 1201);
  // With the horizon at 60 the floor fills nearly the whole picture, leaving a narrow band of
  // backdrop on top.
  Runway(image, 60, Rgb(60, 56, 66), Rgb(150, 150, 160));
  return image;
}

Image PaintBaseBackground() {
  Image image = Backdrop(kW, kH, Rgb(60, 66, 78), Rgb(22, 24, 30), 0.2, 1301);
  Sketch k(image, 1);
  for (int x = 0; x < kW; x += 50) k.Rect(x, 0, x + 2, kH, Rgb(54, 60, 72));
  for (int y = 0; y < kH; y += 50) k.Rect(0, y, kW, y + 2, Rgb(54, 60, 72));
  return k.Finish();
}

Image PaintRouteSky() {
  // A bright sky: the route form writes navy, black and shadowed yellow.
  Image image = Backdrop(292, 288, Rgb(150, 196, 240), Rgb(226, 240, 252), 0.03, 1401);
  Clouds(image, 0.35, 120, 1402, Rgb(250, 252, 255));
  return image;
}

Image PaintFlightSky() {
  Image image = Backdrop(451, 285, Rgb(30, 90, 180), Rgb(170, 210, 245), 0.04, 1501);
  Clouds(image, 0.45, 150, 1502);
  Sketch k(image, 2);
  // The earth far below.
  k.Ellipse(-200, 250, 650, 520, Rgb(70, 120, 90));
  k.Ellipse(-200, 256, 650, 530, Rgb(80, 140, 100));
  Image out = k.Finish();
  // Applied after Finish, these smaller clouds drift over the earth as well as the sky.
  Clouds(out, 0.2, 60, 1503);
  return out;
}

// Slides count from 1, and slide must be at least 1, since slide - 1 indexes the tones. Beyond 4
// the tones repeat but the scene does not: slide 5 has the colours of slide 1 with the skyline of
// the default case.
Image PaintIntroSlide(int slide) {
  static constexpr std::array<std::array<Colour, 2>, 4> kTones = {{{Rgb(120, 30, 90), Rgb(20, 6, 30)},
                                                                   {Rgb(20, 110, 60), Rgb(4, 30, 16)},
                                                                   {Rgb(30, 90, 180), Rgb(170, 210, 245)},
                                                                   {Rgb(180, 110, 40), Rgb(40, 20, 10)}}};
  const auto& tone = kTones[static_cast<std::size_t>((slide - 1) % 4)];
  Image image = Backdrop(600, 450, tone[0], tone[1], 0.2, 1600u + static_cast<std::uint32_t>(slide));
  if (slide == 3) Clouds(image, 0.4, 150, 1610);
  Sketch k(image, 2);
  switch (slide) {
    case 1:
      for (int i = 0; i < 5; ++i) Silhouette(k, 120 + i * 90, 420, 260 - i * 12, Rgb(14, 4, 20), i % 2 == 0);
      break;
    case 2:
      for (int i = 0; i < 9; ++i) {
        // Each note is 80 wide but moves only 50 right and 22 up, so it overlaps the one before
        // and the row climbs like a staircase.
        k.RoundRect(60 + i * 50, 300 - i * 22, 140 + i * 50, 340 - i * 22, 4, Rgb(60, 150, 80));
        k.Text(85 + i * 50, 306 - i * 22, "$", {"Arial", 26, true, false, Rgb(230, 250, 200)});
      }
      break;
    case 3:
      k.Polygon({{120, 240}, {420, 210}, {480, 225}, {420, 240}}, Rgb(240, 240, 244));
      k.Polygon({{260, 226}, {330, 226}, {280, 140}, {250, 140}}, Rgb(200, 204, 214));
      k.Polygon({{260, 234}, {330, 234}, {280, 320}, {250, 320}}, Rgb(200, 204, 214));
      break;
    default:
      Skyline(k, 450, 330, Rgb(30, 16, 10), Rgb(250, 200, 120), 1620);
      break;
  }
  return k.Finish();
}

// The first switch sets the colours and the second the ornament, so a new theme needs a case in
// both. City keeps the starting colours. Ornaments are placed from width and height and so follow
// the dialog's size.
Image PaintDialog(DialogTheme theme, int width, int height) {
  // Light in the middle, where the dialogs write black text, themed at the rim.
  Colour top = Rgb(236, 236, 240);
  Colour bottom = Rgb(206, 210, 220);
  Colour accent = Rgb(160, 170, 190);
  switch (theme) {
    case DialogTheme::Message:
      top = Rgb(240, 236, 224);
      bottom = Rgb(214, 204, 180);
      accent = Rgb(190, 170, 120);
      break;
    case DialogTheme::City:
      break;
    case DialogTheme::Fashion:
      top = Rgb(250, 232, 244);
      bottom = Rgb(230, 196, 222);
      accent = Rgb(214, 150, 196);
      break;
    case DialogTheme::Brand:
      top = Rgb(232, 248, 236);
      bottom = Rgb(196, 226, 204);
      accent = Rgb(140, 196, 156);
      break;
    case DialogTheme::Business:
      top = Rgb(232, 240, 252);
      bottom = Rgb(196, 210, 236);
      accent = Rgb(140, 164, 210);
      break;
  }
  Image image = Backdrop(width, height, top, bottom, 0.04, 1700u + static_cast<std::uint32_t>(theme));
  Sketch k(image, 2);
  switch (theme) {
    case DialogTheme::City:
    case DialogTheme::Business:
      Skyline(k, height, height * 0.22, accent, Mix(accent, top, 0.5), 1710u + static_cast<std::uint32_t>(theme));
      break;
    case DialogTheme::Fashion:
      // Four figures are spread evenly between margins of 20: a width of 340 puts them at x = 20,
      // 120, 220 and 320.
      for (int i = 0; i < 4; ++i) Silhouette(k, 20 + i * (width - 40) / 3.0, height, height * 0.3, accent, i % 2 == 0);
      break;
    case DialogTheme::Brand:
      // The centre is 20 pixels in from the bottom right corner, so the larger rings show just as
      // arcs.
      for (int i = 0; i < 7; ++i) k.Ring(width - 20, height - 20, 20 + i * 14, accent, 2);
      break;
    case DialogTheme::Message:
      Hanger(k, width - 50, height - 40, 34, accent, 3);
      break;
  }
  // The frame is drawn last so that ornaments reaching the edge do not cover it.
  k.Frame(0, 0, width, height, Shade(accent, 0.8), 2);
  return k.Finish();
}

}  // namespace vantor::gamefolder
