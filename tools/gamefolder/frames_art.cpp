/*
 * Builds pictures in code by stacking flat shapes, the larger and darker ones first, so that the
 * rims left uncovered read as borders and bevels. The painters draw on a Sketch in the final
 * picture's coordinates and hand back its Image. A picture that must show its background starts
 * filled with a key colour, may paint that key again to cut an opening, and ends with FinishKeyed;
 * an opaque one ends with Finish. CheckPicture in game_folder.cpp compares the bottom-left pixel
 * with the key, so keyed shapes stop short of that corner or round it off.
 */
#include "frames_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "dice.h"
#include "sketch.h"

namespace vantor::gamefolder {
namespace {

constexpr Colour kKey = colours::kFuchsia;  // for pictures keyed by their bottom-left pixel
// Where a picture's entry in the file table names a key, the painter has to use that same one, or
// CheckPicture throws.
constexpr Colour kWhiteKey = colours::kWhite;
constexpr Colour kSteel = Rgb(120, 126, 140);
constexpr Colour kSteelDark = Rgb(56, 60, 72);
constexpr Colour kSteelLight = Rgb(196, 202, 214);
constexpr Colour kGold = Rgb(214, 170, 60);

// Cuts an opening by painting the key over what is already there, so it must come after the plate
// it pierces. The dark rim lies one pixel outside the given edges, which leaves the opening its
// full size.
void Hole(Sketch& k, double l, double t, double r, double b, double radius, Colour key) {
  k.RoundRect(l - 1, t - 1, r + 1, b + 1, radius, kSteelDark);
  k.RoundRect(l, t, r, b, radius, key);
}

// The light disc is smaller and shifted up and left, so the dark one shows as a shadow at the
// lower right.
void Bolt(Sketch& k, double x, double y) {
  k.Circle(x, y, 2.4, kSteelDark);
  k.Circle(x - 0.4, y - 0.4, 1.8, kSteelLight);
}

// A frame of `band` pixels around the hole (l, t)-(r, b), the key everywhere else.
Image FrameAround(int width, int height, double l, double t, double r, double b, double band, Colour key,
                  Colour fill = kSteel) {
  // The key fills the whole canvas first. Callers leave a margin outside the band, so the corner
  // pixel stays key: the deploy frame's hole (17, 26)-(437, 126) with band 8 gives a plate from
  // (9, 18) to (445, 134) in 452 x 152.
  Sketch k(width, height, 3, key);
  k.RoundRect(l - band, t - band, r + band, b + band, band, kSteelDark);
  k.RoundRect(l - band + 1, t - band + 1, r + band - 1, b + band - 1, band - 1, kSteelLight);
  // Starts one pixel further in at the left and top but ends level with the light plate at the
  // right and bottom, so the highlight remains on two sides only.
  k.RoundRect(l - band + 2, t - band + 2, r + band - 1, b + band - 1, band - 1, fill);
  Hole(k, l, t, r, b, 2, key);
  // Half a band out from each corner of the hole puts the bolts on the middle line of the band.
  Bolt(k, l - band / 2, t - band / 2);
  Bolt(k, r + band / 2, t - band / 2);
  Bolt(k, l - band / 2, b + band / 2);
  Bolt(k, r + band / 2, b + band / 2);
  return k.FinishKeyed(key);
}

// Border, oval and sign are fractions of the height, so one routine serves notes from 12 to 28
// pixels high; the width only moves the centre.
void Banknote(Sketch& k, double l, double t, double w, double h, Colour paper, Colour ink) {
  k.RoundRect(l, t, l + w, t + h, h * 0.12, Shade(paper, 0.7));
  k.RoundRect(l + 0.6, t + 0.6, l + w - 0.6, t + h - 0.6, h * 0.1, paper);
  // The line would be 0.6 wide on a note 12 high; the floor of 0.5 takes over below a height of
  // 10.
  k.Frame(l + h * 0.12, t + h * 0.12, l + w - h * 0.12, t + h - h * 0.12, ink, std::max(0.5, h * 0.05));
  k.Ellipse(l + w / 2 - h * 0.32, t + h * 0.2, l + w / 2 + h * 0.32, t + h * 0.8, Shade(paper, 1.15));
  k.CentredText(l + w / 2, t + h * 0.12, "$", {"Arial", h * 0.72, true, false, ink});
}

}  // namespace

Image PaintStatusFrame() {
  // Seen only along the panel's left and top edges; the top is light for the day line.
  Sketch k(200, 152, 3, kKey);
  // The plates run to the right edge without a border there, but end at row 148 of 152, which
  // leaves key at the bottom-left corner.
  k.RoundRect(0, 0, 200, 148, 8, kSteelDark);
  k.RoundRect(1, 1, 200, 147, 7, kSteelLight);
  k.RoundRect(2, 2, 200, 146, 7, kSteel);
  k.Rect(96, 3, 200, 18, Rgb(222, 224, 230));
  // Clears everything right of x 13 and below y 20, so an L of metal remains; the bolts and the
  // title must lie on it.
  k.Rect(13, 20, 200, 152, kKey);
  for (int y = 30; y < 140; y += 26) Bolt(k, 6.5, y);
  k.Text(18, 4, "STATUS", {"Arial", 11, true, false, Rgb(250, 230, 120)});
  return k.FinishKeyed(kKey);
}

// The panel is opaque. The flag changes its colour and moves the caption from the top edge to the
// bottom edge, while the dark field between stays in place.
Image PaintTimePanel(bool asap) {
  Sketch k(84, 44, 4, Rgb(40, 40, 48));
  k.RoundRect(0.5, 0.5, 83.5, 43.5, 4, kSteelDark);
  k.RoundRect(1.5, 1.5, 82.5, 42.5, 4, asap ? Rgb(70, 60, 100) : Rgb(40, 70, 110));
  k.RoundRect(6, 16, 78, 38, 3, Rgb(20, 20, 24));
  const TextStyle caption{"Arial", 8.5, true, false, Rgb(250, 230, 120)};
  if (asap) {
    k.CentredText(42, 35.5, "TIME SPENT", caption);
  } else {
    k.CentredText(42, 2.5, "TIME LEFT", caption);
  }
  return k.Finish();
}

Image PaintProfitGoal() {
  Sketch k(100, 60, 3, Rgb(220, 232, 214));
  // Later notes cover earlier ones, each 3 to the right and 5 higher: the first lies at (6, 30),
  // the fifth at (18, 10).
  for (int i = 0; i < 5; ++i) Banknote(k, 6 + i * 3, 30 - i * 5, 70, 28, Rgb(150, 200, 140), Rgb(30, 90, 40));
  k.Text(54, 40, "5000", {"Arial", 14, true, false, Rgb(20, 80, 30)});
  return k.Finish();
}

Image PaintProfitCard() {
  Image image(66, 25);
  VerticalGradient(image, Rgb(206, 236, 196), Rgb(160, 212, 150));
  Sketch k(image, 3);
  // Only slightly lighter than the gradient, so the sign stays a faint mark in the card.
  k.Text(40, 2, "$", {"Arial", 22, true, false, Rgb(178, 222, 168)});
  return k.Finish();
}

Image PaintDollarIcon(bool green) {
  Sketch k(34, 16, 4, Rgb(192, 192, 192));
  const Colour paper = green ? Rgb(120, 200, 110) : Rgb(230, 110, 100);
  const Colour ink = green ? Rgb(20, 80, 30) : Rgb(120, 20, 20);
  // The rear note goes first and is shaded to 0.9, which keeps the two apart where they overlap.
  Banknote(k, 1, 2, 30, 13, Shade(paper, 0.9), ink);
  Banknote(k, 3, 0.5, 30, 13, paper, ink);
  return k.Finish();
}

Image PaintCashPicture() {
  Sketch k(40, 20, 4, Rgb(192, 192, 192));
  for (int i = 0; i < 3; ++i) Banknote(k, 2 + i * 2, 7 - i * 3, 34, 12, Rgb(120, 200, 110), Rgb(20, 80, 30));
  return k.Finish();
}

Image PaintEscortLabel() {
  // The strip of the people in the jet: light where the captions are black.
  Sketch k(600, 50, 3, kWhiteKey);
  // The plate fills the whole picture; only the rounding of its corners leaves the bottom-left
  // pixel to the key.
  k.RoundRect(0, 0, 600, 50, 8, kSteelDark);
  k.RoundRect(1, 1, 599, 49, 7, Rgb(170, 176, 188));
  k.RoundRect(3, 3, 597, 47, 6, Rgb(212, 214, 220));
  k.Rect(6, 9, 552, 40, Rgb(176, 180, 190));
  k.Text(250, 0.5, "ESCORT", {"Arial", 8, true, false, Rgb(90, 96, 110)});
  return k.FinishKeyed(kWhiteKey);
}

Image PaintSidePanelFrame() {
  Sketch k(200, 600, 2, kWhiteKey);
  // The column stops at 594 of 600 rows, so the corner below it stays key, as does the area to its
  // right apart from the cap.
  k.RoundRect(0, 0, 12, 594, 5, kSteelDark);
  k.RoundRect(1, 1, 11, 593, 4, kSteelLight);
  k.RoundRect(2.5, 2, 10, 592, 4, kSteel);
  for (int y = 20; y < 590; y += 60) Bolt(k, 6, y);
  // A cap along the top over the side panel.
  k.Rect(12, 0, 200, 1, kSteelDark);
  return k.FinishKeyed(kWhiteKey);
}

Image PaintDeployFrame() {
  // FrameAround returns a finished image. It is opened again for the caption, which sits in the
  // top band between y 18 and 26, and then has to be finished with the same key again.
  Image frame = FrameAround(452, 152, 17, 26, 437, 126, 8, kWhiteKey);
  Sketch k(frame, 2);
  k.Text(190, 17.5, "DEPLOY ZONE", {"Arial", 7.5, true, false, Rgb(250, 230, 120)});
  return k.FinishKeyed(kWhiteKey);
}

Image PaintCombatInfoPanel() {
  Sketch k(234, 103, 3, kSteelDark);
  k.RoundRect(0, 0, 234, 103, 6, kSteel);
  k.RoundRect(2, 2, 232, 101, 5, Rgb(90, 96, 110));
  k.Rect(31, 13, 215, 95, Rgb(192, 192, 192));
  k.Text(34, 0.5, "UNIT INFO", {"Arial", 9, true, false, Rgb(250, 230, 120)});
  Bolt(k, 12, 50);
  Bolt(k, 224, 50);
  return k.Finish();
}

Image PaintTurnLabelFrame() {
  Sketch k(83, 116, 3, kWhiteKey);
  // The label takes rows 8 to 72 of 116; the rows above and below it remain key.
  k.RoundRect(0, 8, 83, 72, 8, kSteelDark);
  k.RoundRect(1, 9, 82, 71, 7, Rgb(130, 40, 40));
  k.RoundRect(3, 11, 80, 69, 6, Rgb(70, 16, 20));
  return k.FinishKeyed(kWhiteKey);
}

Image PaintCharacterLamp() {
  Sketch k(120, 30, 3, kKey);
  k.RoundRect(2, 8, 118, 22, 7, kSteelDark);
  k.RoundRect(3, 9, 117, 21, 6, kGold);
  // Five lights with centres from x 18 to x 102.
  for (int i = 0; i < 5; ++i) k.Circle(18 + i * 21, 15, 4, Rgb(255, 240, 170));
  return k.FinishKeyed(kKey);
}

Image PaintCharacterStripFrame() { return FrameAround(740, 160, 67, 25, 667, 135, 10, kWhiteKey); }

Image PaintCharacterNamePanel() {
  Image image(441, 203);
  VerticalGradient(image, Rgb(26, 46, 110), Rgb(8, 16, 50));
  Sketch k(image, 2);
  k.Frame(0, 0, 441, 203, kSteelDark, 2);
  k.Frame(2, 2, 439, 201, kSteel, 1);
  return k.Finish();
}

Image PaintCharacterCardFrame() { return FrameAround(359, 203, 72, 40, 318, 170, 9, kKey); }

Image PaintEscortDetailBow() {
  Sketch k(376, 260, 2, kWhiteKey);
  k.RoundRect(0, 0, 376, 250, 30, kSteelDark);
  k.RoundRect(2, 2, 374, 248, 29, kSteel);
  // Painting key inside the plate turns it into a ring 10 pixels wide.
  k.RoundRect(10, 10, 366, 240, 24, kWhiteKey);
  return k.FinishKeyed(kWhiteKey);
}

Image PaintEscortDetailBox() { return FrameAround(120, 200, 12, 12, 108, 188, 6, kWhiteKey, Rgb(90, 96, 110)); }

Image PaintLamp(int width, int height) {
  Sketch k(width, height, 3, kWhiteKey);
  const bool vertical = height > width;
  k.RoundRect(0, 0, width, height, std::min(width, height) / 2.0, kSteelDark);
  k.RoundRect(1.5, 1.5, width - 1.5, height - 1.5, std::min(width, height) / 2.0 - 1.5, kGold);
  // Whole steps of 40 pixels: a length of 530 gives 13 lights with centres from 20 to 500, 376
  // gives 9, and a lamp shorter than 40 gets none.
  const int lights = (vertical ? height : width) / 40;
  for (int i = 0; i < lights; ++i) {
    const double along = 20 + i * 40;
    if (vertical)
      k.Circle(width / 2.0, along, width * 0.25, Rgb(255, 244, 190));
    else
      k.Circle(along, height / 2.0, height * 0.25, Rgb(255, 244, 190));
  }
  // Rounded ends leave the bottom-left pixel to the key.
  return k.FinishKeyed(kWhiteKey);
}

Image PaintBaseFrame(int width, int height, std::string_view title) {
  // The hole follows the picture's size: 300 x 415 gives (10, 26)-(290, 403), and the plate ends
  // four rows above the bottom.
  Image frame = FrameAround(width, height, 10, 26, width - 10, height - 12, 8, kWhiteKey);
  Sketch k(frame, 2);
  // The title plaque has a fixed width of 140 and reaches one pixel into the frame's top edge at y
  // 18, so the two join.
  k.RoundRect(width / 2.0 - 70, 1, width / 2.0 + 70, 19, 6, kSteelDark);
  k.RoundRect(width / 2.0 - 69, 2, width / 2.0 + 69, 18, 5, Rgb(70, 76, 92));
  k.CentredText(width / 2.0, 3, title, {"Arial", 11, true, false, Rgb(250, 230, 120)});
  return k.FinishKeyed(kWhiteKey);
}

Image PaintMenuLogo() {
  Sketch k(196, 130, 3, kKey);
  // An emblem: a hanger in a gold ring over the name.
  k.Circle(98, 42, 38, Rgb(120, 80, 20));
  k.Circle(98, 42, 35, kGold);
  k.Circle(98, 42, 31, Rgb(40, 14, 50));
  // The ring's lowest point, 24 + 4.5 = 28.5, is where the neck starts; the neck ends at y 34, the
  // top of the triangle.
  k.Ring(98, 24, 4.5, kGold, 2.4);
  k.Line(98, 28.5, 98, 34, kGold, 2.4);
  // The first point is repeated to close the triangle.
  k.Polyline({{72, 54}, {98, 34}, {124, 54}, {72, 54}}, kGold, 2.6);
  const TextStyle name{"Times New Roman", 34, true, false, Rgb(250, 220, 120)};
  // The dark copy, one pixel right and down, must come first to act as the shadow of the name.
  k.CentredText(99, 83, "VANTOR", {"Times New Roman", 34, true, false, Rgb(60, 20, 40)});
  k.CentredText(98, 82, "VANTOR", name);
  return k.FinishKeyed(kKey);
}

}  // namespace vantor::gamefolder
