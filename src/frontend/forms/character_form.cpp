#include "frontend/forms/character_form.h"

#include <string>

#include "core/content/game_files.h"
#include "core/draw/info_cards.h"
#include "core/draw/kit/screen_kit.h"
#include "core/draw/object_card.h"
#include "core/draw/picture_files.h"
#include "core/draw/shared_pictures.h"
#include "core/draw/shown_once.h"
#include "core/draw/voices.h"
#include "core/ports/screen_port.h"
#include "core/rules/clock.h"
#include "core/state/game_state.h"
#include "frontend/character/name_file.h"
#include "frontend/draw/tutorial_header.h"
#include "platform/sys/file_error.h"
#include "platform/sys/game_path.h"
#include "platform/sys/plain_message.h"
#include "platform/ui/application.h"
#include "platform/ui/picture.h"

namespace vantor {
namespace {

using enum kit::Kind;

constexpr kit::FontSpec kLabelFont = kit::Pixels("Arial", 11, colours::kYellow, true);
constexpr kit::FontSpec kEditFont = kit::Pixels("Arial", 13, colours::kYellow, true);
constexpr kit::FontSpec kArrowFont = kit::Pixels("Arial", 16, colours::kBlack, true);
constexpr kit::FontSpec kConfirmFont = kit::Pixels("Arial", 13, colours::kBlack, true);

// clang-format off
constexpr kit::ControlRow<TF_igrac> kControls[] = {
//   control                       kind         left  top  width height caption                          font         options
    {&TF_igrac::lbIme,             Label,         48, 270,    0,   0,  "Enter CEO (your) name",        kLabelFont,  kit::kTransparent},
    {&TF_igrac::edIMEigraca,       Edit,          45, 284,  169,  24,  "edIMEigraca",                  kEditFont,   0, {.colour = colours::kBlack}},
    {&TF_igrac::lbIMEfirme,        Label,         47, 342,    0,   0,  "Enter fashion company name",   kLabelFont,  kit::kTransparent},
    {&TF_igrac::edIMEfirme,        Edit,          45, 356,  169,  24,  "edIMEfirme",                   kEditFont,   0, {.colour = colours::kBlack}},
    {&TF_igrac::cnIMEkompanije,    ComboBox,     241, 356,  165,  24,  "or select from the list",      kEditFont,   0, {.colour = colours::kBlack}},
    {&TF_igrac::sbtLEVO,           SpeedButton,  286, 196,   81,  19,  "<<",                           kArrowFont},
    {&TF_igrac::sbtDesno,          SpeedButton,  369, 196,   81,  19,  ">>",                           kArrowFont},
    {&TF_igrac::sbtIzabraoIgraca,  SpeedButton,  552, 540,  137,  20,  "Confirm",                      kConfirmFont},
    {&TF_igrac::btMINIMIZE,        Button,       774,   2,   25,  18,  "_"},
};
// clang-format on

constexpr int kStepMarkers[] = {15, 235, 440};
constexpr const char* kStepCaptions[] = {" Select Character", " Choose Name and Company", " Confirm Selection"};
constexpr kit::FontSpec kStepNumberFont = kit::Scaled("Arial", 14, colours::kYellow, true);
constexpr kit::FontSpec kStepCaptionFont = kit::Scaled("Arial", 12, colours::kYellow, true);
constexpr kit::FontSpec kTutorialFont = kit::Scaled("Arial", 12, colours::kYellow, false);

constexpr int kScrollFrameWait = 50;
constexpr std::string_view kMissingWhileScrolling = "NEMAM SLIKU ZA OVOG";
constexpr int kStripBitmapWidth = CharacterStrip::kWidth + CharacterStrip::kPortrait + CharacterStrip::kGap;
constexpr int kStripBitmapHeight = CharacterStrip::kHeight + CharacterStrip::kPortrait + CharacterStrip::kGap;

constexpr platform::Rect kStripRect =
    platform::Bounds(CharacterStrip::kLeft, CharacterStrip::kTop, CharacterStrip::kWidth, CharacterStrip::kHeight);

// A picture drawn without its background: the colour of its bottom-left
// pixel, or the one given.
void DrawKeyed(platform::Canvas& canvas, int x, int y, const game_files::GameFile& file) {
  std::optional<platform::Bitmap> picture = LoadGamePicture(file.path);
  if (!picture) return;
  if (file.key == game_files::Key::White) picture->SetTransparentColour(colours::kWhite);
  picture->SetTransparent(file.key != game_files::Key::None);
  canvas.Draw(x, y, *picture);
}

}  // namespace

TF_igrac::TF_igrac() {
  kit::Place(*this, kControls);
  for (std::string_view name : kSuggestedCompanyNames) cnIMEkompanije.AddItem(name);
  cnIMEkompanije.SetText("or select from the list");

  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  OnMouseDown = [this](platform::MouseButton, int x, int y) { FormMouseDown(x, y); };
  OnClose = [this] { FormClose(); };
  btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
  cnIMEkompanije.OnChange = [this] { cnIMEkompanijeChange(); };
  sbtLEVO.OnClick = [this] { sbtLEVOClick(); };
  sbtDesno.OnClick = [this] { sbtDesnoClick(); };
  sbtIzabraoIgraca.OnClick = [this] { sbtIzabraoIgracaClick(); };
}

void TF_igrac::FormActivate() {
  // The briefing over it hands the activation back: only a new showing starts afresh.
  if (stripBitmap_) return;
  offset_ = 0;
  selected_ = 0;
  confirmed_ = false;
  list_ = BuildCharacterList();
  stripBitmap_.emplace(kStripBitmapWidth, kStripBitmapHeight);
  edIMEigraca.SetMaxLength(static_cast<int>(kNameLength));
  edIMEfirme.SetMaxLength(static_cast<int>(kNameLength));
  const NameFileRead names = ReadNameFile();
  if (names.Error) {
    platform::ShowMessage(*names.Error);
    return;
  }
  edIMEigraca.SetText(names.Names.PlayerName);
  edIMEfirme.SetText(names.Names.CompanyName);
}

void TF_igrac::FormPaint() {
  platform::Canvas& canvas = Canvas();
  const kit::CanvasKeeper keep(canvas);
  DrawGamePicture(canvas, 0, 0, game_files::kGradientBlue.path);
  DrawKeyed(canvas, 665, 198, game_files::kCharacterLamp);
  DrawKeyed(canvas, 0, 55, game_files::kCharacterStripFrame);
  DrawGamePicture(canvas, 0, 397, game_files::kCharacterNamePanel.path);
  DrawKeyed(canvas, 441, 397, game_files::kCharacterCardFrame);
  DrawCharacterStrip();
  MarkSelectedCharacter(true);

  for (int i = 0; i < 3; ++i) {
    const int y = kStepMarkers[i];
    kit::FillSolid(canvas, {12, y + 2, 32, y + 22}, colours::kBlack);
    kit::FillSolid(canvas, {10, y, 30, y + 20}, palette::kSilver);
    kit::SetFont(canvas, kStepNumberFont);
    const std::string number = std::to_string(i + 1);
    kit::TextAt(canvas, 15, y - 1, number);
    canvas.font.colour = colours::kBlack;
    kit::TextAt(canvas, 14, y - 2, number);
    kit::SetFont(canvas, kStepCaptionFont);
    kit::ShadowedText(canvas, 35, y, kStepCaptions[i], colours::kYellow);
  }

  if (GameStatus.TutorialMode == 1) {
    kit::FillSolid(canvas, {210, 4, 755, 54}, colours::kGrey);
    DrawTutorialHeader(210, 4, canvas);
    kit::SetFont(canvas, kTutorialFont);
    kit::TextAt(canvas, 210, 17, "First choose character you wish to play with.");
    kit::TextAt(canvas, 210, 35, "Each character has unique combat strength points(important in combat");
    kit::FillSolid(canvas, {240, 562, 795, 595}, colours::kGrey);
    DrawTutorialHeader(240, 562, canvas);
    kit::SetFont(canvas, kTutorialFont);
    kit::TextAt(canvas, 240, 575, "After choosing character, enter name and company, and press CONFIRM");
  }
}

void TF_igrac::DrawCharacterSquare(platform::Canvas& canvas, int x, int y, int listIndex, std::string_view missing) {
  using namespace CharacterStrip;
  kit::FillSolid(canvas, platform::Bounds(x, y, kPortrait, kPortrait), colours::kBlack);
  if (listIndex < 1 || listIndex > 20 || list_[listIndex] == 0) return;
  const CatalogueEntry& row = RO[list_[listIndex]];
  const std::string picture = "\\SLI\\ROB\\" + row.PictureFolder.str() + "\\" + row.PictureCode.str();
  try {
    const platform::Bitmap shown = platform::LoadJpeg(
        platform::ResolveGamePath(GameFolder, game_files::CataloguePicturePath(row.PictureFolder, row.PictureCode)));
    canvas.Draw(x + (kPortrait - shown.Width()) / 2, y + (kPortrait - shown.Height()) / 2, shown);
  } catch (const platform::FileError&) {
    // Told once a picture; the square stays black.
    ShowOnce(std::string(missing) + GameFolder + picture);
  }
}

void TF_igrac::DrawCharacterStrip() {
  platform::Canvas& canvas = Canvas();
  const kit::CanvasKeeper keep(canvas);
  kit::FillSolid(canvas, kStripRect, colours::kGrey);
  for (int p = 1; p <= CharacterStrip::kVisible; ++p)
    DrawCharacterSquare(canvas, CharacterCellLeft(p), kCharacterCellTop, offset_ + p, "No pic for ");
}

void TF_igrac::FormMouseDown(int x, int y) {
  const int p = CharacterCellAt(x, y);
  if (p == 0 || offset_ + p > list_[0]) return;
  FF_PLAY_SOUND(kClickSound);
  MarkSelectedCharacter(false);
  selected_ = offset_ + p;
  MarkSelectedCharacter(true);
}

void TF_igrac::MarkSelectedCharacter(bool on) {
  if (selected_ == 0) return;
  const int p = selected_ - offset_;
  if (p < 1 || p > CharacterStrip::kVisible) return;
  platform::Canvas& canvas = Canvas();
  {
    const kit::CanvasKeeper keep(canvas);
    canvas.pen = {on ? colours::kRed : colours::kGrey, 3};
    canvas.brush.style = platform::BrushStyle::Clear;
    const int left = CharacterCellLeft(p);
    canvas.Rectangle(left - 3, kCharacterCellTop - 3, left + CharacterStrip::kPortrait + 3,
                     kCharacterCellTop + CharacterStrip::kPortrait + 3);
  }
  const std::uint16_t id = list_[selected_];
  DrawObjectCard(id, 0, 0, 0, true);
  canvas.Draw(521, 445, CardBitmap);
  FF_DRAW_STRENGTH_CARD(606, 445, id, canvas, true);
}

void TF_igrac::FormClose() { stripBitmap_.reset(); }

void TF_igrac::btMINIMIZEClick() { platform::MinimizeApplication(); }

void TF_igrac::cnIMEkompanijeChange() {
  if (cnIMEkompanije.ItemIndex() >= 0) edIMEfirme.SetText(cnIMEkompanije.Item(cnIMEkompanije.ItemIndex()));
}

void TF_igrac::Scroll(int direction) {
  if (!CanScrollCharacters(offset_, list_, direction)) return;
  FF_PLAY_SOUND(kClickSound);
  MarkSelectedCharacter(false);
  selected_ = 0;
  ScrollCharacterStrip(direction);
  offset_ += direction == kScrollEarlier ? -1 : 1;
}

void TF_igrac::sbtLEVOClick() { Scroll(kScrollEarlier); }
void TF_igrac::sbtDesnoClick() { Scroll(kScrollLater); }

void TF_igrac::ScrollCharacterStrip(int direction) {
  using namespace CharacterStrip;
  if (!stripBitmap_) return;
  platform::Canvas& strip = stripBitmap_->Canvas();
  platform::Canvas& canvas = Canvas();
  const int cell = kPortrait + kGap;
  kit::FillSolid(strip, {0, 0, 750, kHeight}, colours::kGrey);
  const int into = direction == kScrollEarlier ? cell : 0;
  strip.CopyRect(platform::Bounds(into, 0, kWidth, kHeight), canvas, kStripRect);
  if (direction == kScrollEarlier) {
    DrawCharacterSquare(strip, kInsetX, kInsetY, offset_, kMissingWhileScrolling);
  } else {
    DrawCharacterSquare(strip, kWidth + kInsetX, kInsetY, offset_ + 6, kMissingWhileScrolling);
  }
  for (int n = 3; n >= 1; --n) {
    const int from = direction == kScrollEarlier ? cell - cell / n : cell / n;
    canvas.CopyRect(kStripRect, strip, platform::Bounds(from, 0, kWidth, kHeight));
    FF_WAIT_MS(kScrollFrameWait);
  }
}

void TF_igrac::sbtIzabraoIgracaClick() {
  if (selected_ == 0 || confirmed_) return;
  FF_PLAY_SOUND(kClickSound);
  const ConfirmResult result = ConfirmCharacter(list_[selected_], edIMEigraca.Text(), edIMEfirme.Text());
  if (!result.Applied) return;
  confirmed_ = true;
  // The names are kept for this game even when the file could not take them.
  if (result.NameFileError) platform::ShowMessage(*result.NameFileError);
  Screens().ShowModal(FormId::F_misija);
  Hide();
  Close();
  MapClosingFlag = 0;
  Screens().Show(FormId::f_mapa);
}

}  // namespace vantor
