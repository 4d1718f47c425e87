// The screen kit: a keeper gives back what it keeps and nothing else, texts
// land by their left edge, right edge or middle over what is drawn or on a
// band of their own, fonts grow with the display scale only where they
// should, lines leave out their end pixel, and a geometry table sets up
// every kind of control.

#include "core/draw/kit/screen_kit.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/draw/scaled_size.h"
#include "core/draw/shown_once.h"
#include "core/state/game_state.h"
#include "platform/temp_folder.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/form.h"
#include "support/message_recorder.h"
#include "support/screen_driver.h"

namespace vantor {
namespace {

using platform::Bitmap;
using platform::BrushStyle;

constexpr Colour kPaper = Rgb(10, 20, 30);
constexpr Colour kInk = Rgb(250, 240, 0);
constexpr Colour kGlyphColour = Rgb(0, 200, 90);

// ---------------------------------------------------------------- keeper

struct KeepCase {
  const char* name;
  kit::Keep keep;
  bool penWidth;  // back as found
  bool penColour;
  bool brush;
  bool fontFace;
  bool fontColour;
  bool copyMode;
};

TEST(CanvasKeeper, GivesBackWhatItKeepsAndLeavesTheRestAsDrawn) {
  using kit::Keep;
  const KeepCase cases[] = {
      {"the tools", kit::kTools, true, true, true, true, true, false},
      {"the brush", Keep::Brush, false, false, true, false, false, false},
      {"brush and pen colour", Keep::Brush | Keep::PenColour, false, true, true, false, false, false},
      {"brush and font colour", Keep::Brush | Keep::FontColour, false, false, true, false, true, false},
      {"brush and copy mode", Keep::Brush | Keep::CopyMode, false, false, true, false, false, true},
      {"font, brush, pen colour", Keep::Font | Keep::Brush | Keep::PenColour, false, true, true, true, true, false},
  };
  const platform::Pen pen{Rgb(1, 2, 3), 2};
  const platform::Brush brush{Rgb(4, 5, 6), BrushStyle::Clear};
  const platform::Font font{"Courier New", 11, Rgb(7, 8, 9), false, true, true};
  const platform::Pen drawnPen{Rgb(9, 9, 9), 5, platform::PenMode::Invert};
  const platform::Brush drawnBrush{Rgb(8, 8, 8), BrushStyle::Solid};
  const platform::Font drawnFont{"Arial", 20, Rgb(6, 6, 6), true};
  for (const KeepCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap bitmap(8, 8);
    platform::Canvas& canvas = bitmap.Canvas();
    canvas.pen = pen;
    canvas.brush = brush;
    canvas.font = font;
    canvas.copyMode = platform::CopyMode::SrcCopy;
    {
      const kit::CanvasKeeper keep(canvas, c.keep);
      canvas.pen = drawnPen;
      canvas.brush = drawnBrush;
      canvas.font = drawnFont;
      canvas.copyMode = platform::CopyMode::SrcInvert;
      canvas.MoveTo(5, 6);
    }
    EXPECT_EQ(canvas.pen.width, c.penWidth ? pen.width : drawnPen.width);
    EXPECT_EQ(canvas.pen.mode, c.penWidth ? pen.mode : drawnPen.mode);
    EXPECT_EQ(canvas.pen.colour, c.penColour ? pen.colour : drawnPen.colour);
    EXPECT_EQ(canvas.brush, c.brush ? brush : drawnBrush);
    EXPECT_EQ(canvas.font.name, c.fontFace ? font.name : drawnFont.name);
    EXPECT_EQ(canvas.font.italic, c.fontFace ? font.italic : drawnFont.italic);
    EXPECT_EQ(canvas.font.colour, c.fontColour ? font.colour : drawnFont.colour);
    EXPECT_EQ(canvas.copyMode, c.copyMode ? platform::CopyMode::SrcCopy : platform::CopyMode::SrcInvert);
    EXPECT_EQ(canvas.PenPos(), (platform::Point{5, 6})) << "the pen stays where the drawing left it";
  }
}

TEST(CanvasKeeper, GivesTheToolsBackWhenAPaintEndsInAnError) {
  Bitmap bitmap(8, 8);
  platform::Canvas& canvas = bitmap.Canvas();
  canvas.font = {"Courier New", 11};
  try {
    const kit::CanvasKeeper keep(canvas);
    kit::SetFont(canvas, "ARIAL", 12, kInk, true);
    throw std::runtime_error("a damaged picture");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(canvas.font, (platform::Font{"Courier New", 11}));
}

// ---------------------------------------------------------------- fonts

TEST(KitFonts, OnlyScaledFontsGrowWithTheDisplayScale) {
  struct Case {
    double scale;
    kit::FontSpec spec;
    int size;
    int pixels;
  };
  const double kept = Settings.DisplayScale;
  for (const Case c : {Case{1.0, kit::Scaled("ARIAL", 10), 10, 0}, Case{0.8, kit::Scaled("ARIAL", 10), 8, 0},
                       Case{0.8, kit::Scaled("ARIAL", 9), 7, 0}, Case{0.8, kit::Points("CURIER NEW", 8), 8, 0},
                       Case{0.8, kit::Pixels("Arial", 16), 8, 16}}) {
    SCOPED_TRACE(std::string(c.spec.face) + " " + std::to_string(c.spec.size) + " at " + std::to_string(c.scale));
    Settings.DisplayScale = c.scale;
    const platform::Font font = kit::MakeFont(c.spec);
    EXPECT_EQ(font.size, c.size);
    EXPECT_EQ(font.pixels, c.pixels);
  }
  Settings.DisplayScale = kept;
}

TEST(KitFonts, SettingAFontInOneCallLeavesNoItalicOrUnderlineBehind) {
  Bitmap bitmap(8, 8);
  platform::Canvas& canvas = bitmap.Canvas();
  canvas.font = {"Courier New", 20, colours::kRed, false, true, true, 30};
  kit::SetFont(canvas, "ARIAL", 10, kInk, true);
  EXPECT_EQ(canvas.font, (platform::Font{"ARIAL", ScaledSize(10), kInk, true}));
}

// ---------------------------------------------------------------- texts

class KitTexts : public testing::ScreenTest {
 protected:
  KitTexts() {
    Settings.DisplayScale = 1.0;
    canvas().brush = {kPaper, BrushStyle::Solid};
    canvas().FillRect({0, 0, 400, 60});
    canvas().brush = {colours::kWhite, BrushStyle::Solid};  // a text would fill its cell with it
    kit::SetFont(canvas(), "ARIAL", 10, kInk, true);
  }
  ~KitTexts() override { Settings.DisplayScale = keptScale_; }
  platform::Canvas& canvas() { return bitmap_.Canvas(); }
  int Count(Colour colour) const {
    int n = 0;
    for (int y = 0; y < bitmap_.Height(); ++y)
      for (int x = 0; x < bitmap_.Width(); ++x) n += bitmap_.Canvas().Pixel(x, y) == colour ? 1 : 0;
    return n;
  }

  const double keptScale_ = Settings.DisplayScale;
  Bitmap bitmap_{400, 60};
};

TEST_F(KitTexts, TextsAreDrawnOverThePictureAndGiveTheBrushBack) {
  kit::TextAt(canvas(), 10, 5, "Daily Report");
  kit::TextEndingAt(canvas(), 300, 20, "1,000$");
  kit::CentredText(canvas(), 0, 400, 40, "Vantor");
  EXPECT_GT(Count(kInk), 0);
  EXPECT_EQ(Count(colours::kWhite), 0) << "no text cell was filled";
  EXPECT_EQ(canvas().brush, (platform::Brush{colours::kWhite, BrushStyle::Solid}));
}

TEST_F(KitTexts, ATextOnABandFillsItsOwnCellAndGivesTheBrushBack) {
  constexpr Colour kBand = Rgb(0, 128, 0);
  const std::string text = " x2 best brand ";
  kit::TextOnBand(canvas(), 10, 5, text, kBand);
  const int width = canvas().TextWidth(text);
  const int height = canvas().TextHeight(text);
  EXPECT_GT(Count(kInk), 0);
  EXPECT_EQ(Count(kBand) + Count(kInk), width * height) << "the cell is band or letters, nothing around it";
  EXPECT_EQ(canvas().Pixel(10, 5), kBand) << "the leading space";
  EXPECT_EQ(canvas().Pixel(10 + width - 1, 5 + height - 1), kBand) << "the trailing space";
  EXPECT_EQ(canvas().Pixel(10 + width, 5), kPaper);
  EXPECT_EQ(canvas().Pixel(10, 5 + height), kPaper);
  EXPECT_EQ(canvas().brush, (platform::Brush{colours::kWhite, BrushStyle::Solid}));
}

TEST_F(KitTexts, ATextEndingAtAnEdgeEndsThereWhateverItsWidth) {
  for (const char* text : {"1$", "1,000$", "123,456,789$", "Total per day:"}) {
    SCOPED_TRACE(text);
    kit::TextEndingAt(canvas(), 300, 20, text);
    EXPECT_EQ(canvas().PenPos().x, 300);
  }
}

TEST_F(KitTexts, ACentredTextHasEqualMarginsToAPixel) {
  for (const auto& [x, width, text] : std::vector<std::tuple<int, int, std::string>>{
           {9, 30, "3"}, {44, 30, "12"}, {0, 400, "Vantor"}, {100, 51, "10 days"}}) {
    SCOPED_TRACE(text);
    kit::CentredText(canvas(), x, width, 20, text);
    const int right = canvas().PenPos().x;
    const int left = right - canvas().TextWidth(text);
    EXPECT_EQ(left, kit::CentredX(canvas(), x, width, text));
    EXPECT_LE(std::abs((left - x) - (x + width - right)), 1);
  }
}

TEST_F(KitTexts, TheWidthOfAFontSpecIsThatOfTheCanvasInIt) {
  EXPECT_EQ(kit::TextWidth(kit::Scaled("ARIAL", 10, kInk, true), "Mission Objective:"),
            canvas().TextWidth("Mission Objective:"));
  EXPECT_LT(kit::TextWidth(kit::Scaled("ARIAL", 8), "Mission Objective:"), canvas().TextWidth("Mission Objective:"));
}

// ---------------------------------------------------------------- lines

TEST(KitLines, ALineLeavesOutItsEndAndThePenWhereItEnded) {
  Bitmap bitmap(20, 20);
  platform::Canvas& canvas = bitmap.Canvas();
  kit::Line(canvas, 1, kInk, {2, 5}, {10, 5});
  for (int x = 2; x < 10; ++x) EXPECT_EQ(canvas.Pixel(x, 5), kInk) << x;
  EXPECT_EQ(canvas.Pixel(10, 5), colours::kBlack);
  EXPECT_EQ(canvas.Pixel(1, 5), colours::kBlack);
  EXPECT_EQ(canvas.PenPos(), (platform::Point{10, 5}));
  EXPECT_EQ(canvas.pen.colour, kInk);
  EXPECT_EQ(canvas.pen.width, 1);
}

TEST(KitLines, APolylineRunsThroughEveryPointAtItsWidth) {
  Bitmap bitmap(30, 30);
  platform::Canvas& canvas = bitmap.Canvas();
  kit::Polyline(canvas, 3, kInk, {{2, 20}, {20, 20}, {20, 2}});
  EXPECT_EQ(canvas.Pixel(2, 20), kInk);
  EXPECT_EQ(canvas.Pixel(11, 21), kInk) << "three pixels wide";
  EXPECT_EQ(canvas.Pixel(21, 11), kInk) << "the second leg";
  EXPECT_EQ(canvas.Pixel(11, 11), colours::kBlack);
  EXPECT_EQ(canvas.PenPos(), (platform::Point{20, 2}));
  EXPECT_EQ(canvas.pen.width, 3);
}

TEST(KitLines, AFillIsSolidInItsColour) {
  Bitmap bitmap(10, 10);
  kit::FillSolid(bitmap.Canvas(), {2, 2, 5, 5}, kInk);
  EXPECT_EQ(bitmap.Canvas().Pixel(2, 2), kInk);
  EXPECT_EQ(bitmap.Canvas().Pixel(4, 4), kInk);
  EXPECT_EQ(bitmap.Canvas().Pixel(5, 5), colours::kBlack);
  EXPECT_EQ(bitmap.Canvas().brush, (platform::Brush{kInk, BrushStyle::Solid}));
}

// ---------------------------------------------------------------- tables

// A form with a control of every kind.
class EveryKind final : public platform::Form {
 public:
  EveryKind();

  platform::SpeedButton speed{*this};
  platform::Button button{*this};
  platform::Label title{*this};
  platform::Label line{*this};
  platform::Edit edit{*this};
  platform::ComboBox combo{*this};
  platform::CheckBox check{*this};
  platform::Memo memo{*this};
  platform::ListBox list{*this};
  platform::Panel panel{*this};
  platform::Label inPanel{panel};
  platform::StringGrid grid{*this};
  platform::Image image{*this};
  platform::Timer ticking;
  platform::Timer waiting;
};

using enum kit::Kind;

constexpr kit::FontSpec kTitleFont = kit::Pixels("Arial", 37, colours::kYellow, true);
constexpr kit::FontSpec kLineFont = kit::Pixels("Arial", 12, colours::kBlack, true);
constexpr std::string_view kProbePicture = "\\SLI\\button\\probe.BMP";

// clang-format off
constexpr kit::ControlRow<EveryKind> kEveryKind[] = {
//   control               kind         left top width height caption      font        options                                    extras
    {&EveryKind::speed,    SpeedButton,  10,  5, 129, 33, "New Game",    kLineFont,  kit::kFlat,                                {.hint = "Start", .picture = kProbePicture}},
    {&EveryKind::button,   Button,       -8, 40,  57, 25, "OK",          {},         kit::kDisabled},
    {&EveryKind::title,    Label,       200,  5,   0,  0, "Vantor",      kTitleFont, kit::kTransparent},
    {&EveryKind::line,     Label,        10, 70, 300, 15, "Centred",     kLineFont,  kit::kCentred | kit::kFixedSize},
    {&EveryKind::edit,     Edit,         10, 90, 100, 21, "Player",      {},         kit::kReadOnly},
    {&EveryKind::combo,    ComboBox,    120, 90, 100, 21, "Mexico City"},
    {&EveryKind::check,    CheckBox,    230, 90, 150, 17, "Go to market"},
    {&EveryKind::memo,     Memo,         10, 120, 179, 52, "",           kLineFont,  kit::kReadOnly | kit::kVerticalScrollBar | kit::kHidden, {.colour = colours::kAqua}},
    {&EveryKind::list,     ListBox,     200, 120, 80, 50},
    {&EveryKind::panel,    Panel,       290, 120, 100, 60, "Panel",       {},         kit::kLowered},
    {&EveryKind::inPanel,  Label,         5,  5,   0,  0, "inside"},
    {&EveryKind::grid,     StringGrid,   10, 180, 200, 80},
    {&EveryKind::image,    Image,       220, 190, 40, 40, "",            {},         0,                                         {.picture = kProbePicture}},
    {&EveryKind::ticking,  Timer,       250},
    {&EveryKind::waiting,  Timer,       7000, kit::kHidden},
};
// clang-format on

EveryKind::EveryKind() : Form(400, 300) { kit::Place(*this, kEveryKind); }

class ControlTableTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ForgetShownMessages();
    keptFolder_ = GameFolder;
    GameFolder = folder_.str();
  }
  void TearDown() override {
    GameFolder = keptFolder_;
    ScreenTest::TearDown();
  }
  // A 12 x 12 picture in one colour; its bottom-left pixel, left out of a glyph, purple.
  void WriteProbePicture() {
    QImage picture(12, 12, QImage::Format_RGB32);
    picture.fill(platform::ToQRgb(kGlyphColour));
    picture.setPixel(0, 11, platform::ToQRgb(colours::kPurple));
    ASSERT_TRUE(picture.save(QString::fromStdString(folder_.Write("SLI/button/probe.BMP")), "BMP"));
  }
  static bool Shows(QWidget* widget, Colour colour) {
    const QImage shot = widget->grab().toImage();
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (testing::PixelAt(shot, x, y) == colour) return true;
    return false;
  }

  testing::TempFolder folder_;
  std::string keptFolder_;
};

TEST_F(ControlTableTest, EveryControlStandsWhereItsRowPutsItWithItsCaptionAndFont) {
  WriteProbePicture();
  EveryKind form;
  struct Place {
    const char* name;
    const platform::Control& control;
    int left, top, width, height;
  };
  for (const Place& p : std::vector<Place>{{"speed", form.speed, 10, 5, 129, 33},
                                           {"button", form.button, -8, 40, 57, 25},
                                           {"line", form.line, 10, 70, 300, 15},
                                           {"edit", form.edit, 10, 90, 100, 21},
                                           {"combo", form.combo, 120, 90, 100, 21},
                                           {"check", form.check, 230, 90, 150, 17},
                                           {"memo", form.memo, 10, 120, 179, 52},
                                           {"list", form.list, 200, 120, 80, 50},
                                           {"panel", form.panel, 290, 120, 100, 60},
                                           {"grid", form.grid, 10, 180, 200, 80},
                                           {"image", form.image, 220, 190, 40, 40}}) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(p.control.Left(), p.left);
    EXPECT_EQ(p.control.Top(), p.top);
    EXPECT_EQ(p.control.Width(), p.width);
    EXPECT_EQ(p.control.Height(), p.height);
  }
  EXPECT_EQ(form.speed.Caption(), "New Game");
  EXPECT_EQ(form.button.Caption(), "OK");
  EXPECT_EQ(form.title.Caption(), "Vantor");
  EXPECT_EQ(form.edit.Text(), "Player");
  EXPECT_EQ(form.combo.Text(), "Mexico City");
  EXPECT_EQ(form.check.Caption(), "Go to market");
  EXPECT_EQ(form.panel.Caption(), "Panel");
  EXPECT_EQ(form.speed.Font(), kit::MakeFont(kLineFont));
  EXPECT_EQ(form.title.Font(), kit::MakeFont(kTitleFont));
  EXPECT_EQ(form.button.Font(), form.Font()) << "a row without a font keeps the form's";
  EXPECT_EQ(form.memo.Colour(), colours::kAqua);
  const platform::ListBox plain(form);
  EXPECT_EQ(form.list.Colour(), plain.Colour()) << "a row without a colour keeps the control's";
}

TEST_F(ControlTableTest, TheOptionsOfARowAreSetAtCreation) {
  WriteProbePicture();
  EveryKind form;
  EXPECT_TRUE(form.speed.Flat());
  EXPECT_EQ(form.speed.Hint(), "Start");
  EXPECT_TRUE(form.speed.ShowHint());
  EXPECT_FALSE(form.button.ShowHint());
  EXPECT_FALSE(form.button.Enabled());
  EXPECT_TRUE(form.speed.Enabled());
  EXPECT_FALSE(form.memo.Visible());
  EXPECT_TRUE(form.list.Visible());
  EXPECT_TRUE(form.title.Transparent());
  EXPECT_FALSE(form.line.Transparent());
  EXPECT_TRUE(form.title.AutoSize());
  EXPECT_FALSE(form.line.AutoSize());
  EXPECT_EQ(form.ticking.Interval(), 250);
  EXPECT_TRUE(form.ticking.Enabled());
  EXPECT_EQ(form.waiting.Interval(), 7000);
  EXPECT_FALSE(form.waiting.Enabled());
}

TEST_F(ControlTableTest, ALabelWithoutAFixedSizeIsAsLargeAsItsText) {
  WriteProbePicture();
  EveryKind form;
  EXPECT_EQ(form.title.Left(), 200);
  EXPECT_EQ(form.title.Top(), 5);
  const int width = form.title.Width();
  EXPECT_GT(width, 0);
  form.title.SetCaption("Vantor Vantor");
  EXPECT_GT(form.title.Width(), width);
  EXPECT_EQ(form.inPanel.Left(), 5) << "a control in a panel is placed in it";
  EXPECT_EQ(form.inPanel.Widget()->mapTo(form.Widget(), QPoint(0, 0)).x(), 290 + 5);
}

TEST_F(ControlTableTest, ACentredLineHasItsTextInTheMiddle) {
  WriteProbePicture();
  EveryKind form;
  const QImage shot = form.line.Widget()->grab().toImage();
  int first = shot.width();
  int last = -1;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (testing::PixelAt(shot, x, y) == colours::kBlack) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  ASSERT_GE(last, 0);
  EXPECT_LE(std::abs(first - (shot.width() - 1 - last)), 3);
}

TEST_F(ControlTableTest, GlyphsAndPicturesComeFromTheGameFolder) {
  WriteProbePicture();
  EveryKind form;
  EXPECT_TRUE(Shows(form.speed.Widget(), kGlyphColour));
  EXPECT_FALSE(Shows(form.speed.Widget(), colours::kPurple)) << "the glyph's key colour is left out";
  EXPECT_EQ(testing::PixelAt(form.image.Widget()->grab().toImage(), 5, 5), kGlyphColour);
}

TEST_F(ControlTableTest, AMissingPictureIsNamedOnceAndTheControlsStillStand) {
  testing::MessageRecorder messages;
  EveryKind first;
  EveryKind second;
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_NE(messages.messages()[0].find("probe.BMP"), std::string::npos);
  EXPECT_FALSE(Shows(second.speed.Widget(), kGlyphColour));
  EXPECT_EQ(second.speed.Caption(), "New Game");
  EXPECT_EQ(second.image.Width(), 40);
}

}  // namespace
}  // namespace vantor
