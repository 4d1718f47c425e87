/*
 * Paints the catalogue rows of one kind as small cells with picture and data. The whole state is
 * kind_ and subKind_: activation sets the opening pair, a button sets another kind with every
 * sub-kind, and FormPaint asks for the matching cells each time. Nothing is kept between
 * paintings, so pictures are loaded and decoded again for each one.
 */
#include "operations/forms/developer/catalogue_browser_form.h"

#include <filesystem>
#include <optional>
#include <string>

#include "core/draw/catalogue_picture.h"
#include "core/draw/kit/screen_kit.h"
#include "core/draw/picture_files.h"
#include "operations/developer/developer_views.h"

namespace vantor {
namespace {

using enum kit::Kind;

constexpr int kWidth = 800;
constexpr int kHeight = 522;
constexpr int kPictureBox = 25;
constexpr int kHalfScaleWidest = 55;

constexpr kit::FontSpec kCellFont = kit::Scaled("ARIAL", 7);

// clang-format off
constexpr kit::ControlRow<TF_ALL> kControls[] = {
//   control              kind    left  top  width height caption
    {&TF_ALL::btConvert,   Button,    2, 500,   86,  20,  "convert"},
    {&TF_ALL::btFASHION,   Button,   90, 500,   86,  20,  "model"},
    {&TF_ALL::btAir,       Button,  178, 500,   86,  20,  "btAir"},
    {&TF_ALL::btMarketing, Button,  266, 500,   86,  20,  "marketing"},
    {&TF_ALL::btBusiness,  Button,  354, 500,   86,  20,  "business"},
    {&TF_ALL::btObjmarket, Button,  442, 500,   86,  20,  "obj marketing"},
    {&TF_ALL::btOBJprod,   Button,  530, 500,   86,  20,  "procuctionOBJ"},
    {&TF_ALL::btSALES,     Button,  618, 500,   86,  20,  "btSALES"},
    {&TF_ALL::btClose,     Button,  776,   2,   20,  18,  "X"},
};
// clang-format on

// The row's own picture, small enough for its box; none when the row has none.
std::optional<platform::Bitmap> BoxPicture(std::uint16_t row) {
  const std::string file = GameFilePath(CataloguePictureGamePath(row));
  std::error_code error;
  // The error_code form does not throw, so a path that cannot be read counts as no picture, just
  // like a missing file, and no load is tried.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  const std::optional<platform::JpegPicture> picture = LoadCataloguePicture(row);
  if (!picture) return std::nullopt;
  // Two scales bring different widths near the 25-pixel box: a picture 50 wide is halved to 25,
  // one 100 wide is quartered to 25.
  return DecodePicture(*picture, picture->Width() <= kHalfScaleWidest ? 2 : 4);
}

void DrawCell(platform::Canvas& canvas, const BrowserCell& cell) {
  const int x = cell.x;
  const int y = cell.y;
  // Without a picture the box is not blackened either, and the cell shows its texts on the bare
  // ground.
  if (const std::optional<platform::Bitmap> picture = BoxPicture(cell.row)) {
    kit::FillSolid(canvas, {x, y, x + kPictureBox, y + kPictureBox}, colours::kBlack);
    // Centres the picture in the box: one 21 wide is moved right by (25 - 21) / 2 = 2. A picture
    // wider than the box gets a shift of zero or less and sticks out.
    canvas.Draw(x + (kPictureBox - picture->Width()) / 2, y + (kPictureBox - picture->Height()) / 2, *picture);
  }
  // Has to be set before the yellow band, whose size is measured from the name in the current
  // font.
  kit::SetFont(canvas, kCellFont);
  kit::TextAt(canvas, x + 26, y, cell.index);
  kit::FillSolid(canvas, {x + 43, y, x + 43 + canvas.TextWidth(cell.nameLine), y + canvas.TextHeight(cell.nameLine)},
                 colours::kYellow);
  kit::TextAt(canvas, x + 43, y, cell.nameLine);
  kit::TextAt(canvas, x + 128, y, cell.price);
  kit::TextAt(canvas, x + 90, y + 11, cell.level);
  kit::TextAt(canvas, x + 43, y + 11, cell.location);
  if (!cell.withdrawn.empty()) kit::TextAt(canvas, x + 73, y + 11, cell.withdrawn);
}

}  // namespace

TF_ALL::TF_ALL() : Form(kWidth, kHeight) {
  kit::Place(*this, kControls);
  SetColour(palette::kSilver);
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  btConvert.OnClick = [this] { btConvertClick(); };
  btAir.OnClick = [this] { btAirClick(); };
  btFASHION.OnClick = [this] { btFASHIONClick(); };
  btMarketing.OnClick = [this] { btMarketingClick(); };
  btBusiness.OnClick = [this] { btBusinessClick(); };
  btObjmarket.OnClick = [this] { btObjmarketClick(); };
  btOBJprod.OnClick = [this] { btOBJprodClick(); };
  btSALES.OnClick = [this] { btSALESClick(); };
  btClose.OnClick = [this] { Close(); };
}

// Runs at every activation, so coming back to the browser drops the kind chosen before and returns
// to this pair.
void TF_ALL::FormActivate() {
  kind_ = 5;
  subKind_ = 2;
}

void TF_ALL::FormPaint() {
  platform::Canvas& canvas = Canvas();
  const kit::CanvasKeeper keep(canvas);
  // Clears the cells of the kind shown before; a kind with fewer rows would otherwise leave old
  // ones standing.
  kit::FillSolid(canvas, {0, 0, Width(), Height()}, palette::kSilver);
  for (const BrowserCell& cell : CatalogueBrowserCells(kind_, subKind_)) DrawCell(canvas, cell);
}

// The sub-kind has to be reset along with the kind, or the 2 of the opening view would go on
// narrowing the new list.
void TF_ALL::ShowKind(std::uint8_t kind) {
  kind_ = kind;
  subKind_ = 0;
  Repaint();
}

void TF_ALL::btConvertClick() { ShowKind(1); }
void TF_ALL::btFASHIONClick() { ShowKind(2); }
void TF_ALL::btAirClick() { ShowKind(3); }

// Draws at once over what is shown, where the others ask for a repaint.
void TF_ALL::btMarketingClick() {
  kind_ = 4;
  subKind_ = 0;
  // FormPaint fills the ground itself, so the earlier cells go even without a repaint.
  FormPaint();
}

// Shows more than the opening view, which has the same kind 5 but only its sub-kind 2.
void TF_ALL::btBusinessClick() { ShowKind(5); }
void TF_ALL::btObjmarketClick() { ShowKind(6); }
void TF_ALL::btOBJprodClick() { ShowKind(7); }
void TF_ALL::btSALESClick() { ShowKind(8); }

}  // namespace vantor
