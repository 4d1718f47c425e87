#include "operations/forms/escort_form.h"

#include "core/content/game_files.h"
#include "core/draw/info_cards.h"
#include "core/draw/kit/screen_kit.h"
#include "core/draw/object_card.h"
#include "core/draw/picture_files.h"
#include "core/draw/shared_pictures.h"
#include "core/draw/status_panel.h"
#include "core/draw/voices.h"
#include "core/rules/clock.h"
#include "core/state/game_state.h"
#include "platform/ui/application.h"

namespace vantor {
namespace {

using enum kit::Kind;
using namespace EscortLayout;

constexpr kit::FontSpec kTitleShadowFont = kit::Pixels("Arial", 19, colours::kNavy, true);
constexpr kit::FontSpec kTitleFont = kit::Pixels("Arial", 19, colours::kYellow, true);
constexpr kit::Options kTitle = kit::kTransparent;

constexpr Colour kPanelGrey = Rgb(128, 128, 128);
constexpr platform::Rect kPanel{kPanelLeft, kPanelTop, kPanelLeft + kPanelWidth, kPanelTop + kPanelHeight};
constexpr int kChosenCardX = 244;
constexpr int kChosenCardY = 130;
constexpr int kChosenDataY = 206;
// Where the chosen unit's card and data stand, blacked out when it is gone.
constexpr platform::Rect kDetailArea{kChosenCardX - 4, kChosenCardY - 4, kChosenCardX + 90, kChosenDataY + 104};
constexpr int kScrollSteps = 3;
constexpr int kScrollWaitMs = 50;

// clang-format off
constexpr kit::ControlRow<TF_pratnja> kControls[] = {
//   control                     kind         left  top  width height caption                 font              options
    {&TF_pratnja::lbTitleShadow, Label,        238,   4,    0,   0,  "Company Escort Units",  kTitleShadowFont, kTitle},
    {&TF_pratnja::lbTitle,       Label,        237,   2,    0,   0,  "Company Escort Units",  kTitleFont,       kTitle},
    {&TF_pratnja::btGORE,        Button,         0,   0,    0,   0,  "UP"},
    {&TF_pratnja::btDOLE,        Button,         0,   0,    0,   0,  "Down"},
    {&TF_pratnja::sbtREPAIR,     SpeedButton,  367, 296,  121,  25,  "Repair Unit",           {},               kit::kDisabled},
    {&TF_pratnja::sbtProdaj,     SpeedButton,  367, 332,  121,  25,  "Sell Unit"},
    {&TF_pratnja::btCLOSE,       Button,       683,   2,   88,  20,  "Close"},
    {&TF_pratnja::btMINIMIZE,    Button,       774,   2,   25,  18,  "_"},
};
// clang-format on

}  // namespace

TF_pratnja::TF_pratnja() {
  kit::Place(*this, kControls);
  SetColour(colours::kBlack);
  PrepareEscortForm();
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  OnClose = [this] { FormClose(); };
  OnMouseDown = [this](platform::MouseButton button, int x, int y) { FormMouseDown(button, x, y); };
  btGORE.OnClick = [this] { btGOREClick(); };
  btDOLE.OnClick = [this] { btDOLEClick(); };
  sbtREPAIR.OnClick = [this] { sbtREPAIRClick(); };
  sbtProdaj.OnClick = [this] { sbtProdajClick(); };
  btCLOSE.OnClick = [this] { btCLOSEClick(); };
  btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
}

void TF_pratnja::PrepareEscortForm() {
  btGORE.SetBounds(kPanelLeft, kPanelTop + kPanelHeight, kPanelWidth, kButtonHeight);
  btDOLE.SetBounds(kPanelLeft, kPanelTop + kPanelHeight + kButtonHeight, kPanelWidth, kButtonHeight);
}

void TF_pratnja::FormShow() {
  row_ = 0;
  chosen_ = 0;
  chosenSlot_ = 0;
}

void TF_pratnja::FormActivate() {
  PrepareEscortForm();
  if (scroll_.Width() == 0) scroll_ = platform::Bitmap(kPanelWidth, kPanelHeight + kCardPitch);
  // A message box over the screen activates it again when it closes: the
  // units are counted anew, and the chosen one stays chosen while it travels on.
  const std::uint16_t keep = chosenSlot_;
  list_ = CollectEscortUnits();
  chosen_ = 0;
  chosenSlot_ = 0;
  for (int i = 1; i <= list_.count && keep != 0; ++i) {
    if (list_.entries[i].Slot == keep) {
      chosen_ = i;
      chosenSlot_ = keep;
    }
  }
  while (row_ > 0 && !EscortMayScrollDown(row_ - 1, list_.count)) --row_;
  sbtREPAIR.SetEnabled(chosenSlot_ != 0 && EscortMayRepair(chosenSlot_));
}

void TF_pratnja::FormPaint() {
  platform::Canvas& canvas = Canvas();
  const kit::CanvasKeeper keep(canvas);
  DrawGamePicture(canvas, 0, 0, game_files::kGradientBlue.path);
  DrawEscortPanel();
  FF_DRAW_STATUS_PANEL(canvas, 600, 415, 0, 0);
  DrawGamePicture(canvas, 224, 110, game_files::kEscortDetailBow.path, colours::kWhite);
  DrawGamePicture(canvas, 224, 110, game_files::kEscortDetailBox.path, colours::kWhite);
  DrawGamePicture(canvas, kPanelLeft + kPanelWidth, kPanelTop, game_files::kEscortRightLamp.path, colours::kWhite);
  DrawGamePicture(canvas, kPanelLeft - 14, kPanelTop, game_files::kEscortLeftLamp.path, colours::kWhite);
  DrawGamePicture(canvas, 224, 96, game_files::kEscortTopLamp.path, colours::kWhite);
  DrawChosenUnit();
}

void TF_pratnja::DrawEscortPanel() {
  platform::Canvas& canvas = Canvas();
  const kit::CanvasKeeper keep(canvas);
  kit::FillSolid(canvas, kPanel, kPanelGrey);
  for (int i = FirstVisibleEntry(row_); i <= LastVisibleEntry(row_) && i <= list_.count; ++i) {
    const EscortEntry& entry = list_.entries[i];
    if (entry.CatalogueId == 0) continue;
    const ScreenPlace place = EscortCardPlace(entry, row_);
    DrawObjectCard(entry.CatalogueId, 0, static_cast<std::uint8_t>(entry.Slot), 0, false);
    canvas.Draw(place.x, place.y, CardBitmap);
  }
}

void TF_pratnja::DrawChosenUnit() {
  if (chosenSlot_ == 0) return;
  platform::Canvas& canvas = Canvas();
  const kit::CanvasKeeper keep(canvas);
  kit::FillSolid(canvas, kDetailArea, colours::kBlack);
  DrawObjectCard(MoPR[chosenSlot_].CatalogueId, 0, static_cast<std::uint8_t>(chosenSlot_), 0, false);
  canvas.Draw(kChosenCardX, kChosenCardY, CardBitmap);
  FF_DRAW_UNIT_CARD(kChosenCardX, kChosenDataY, 0, chosenSlot_, 0, 0, canvas, true, true, false);
}

void TF_pratnja::ClearChosenUnit() {
  const kit::CanvasKeeper keep(Canvas());
  kit::FillSolid(Canvas(), kDetailArea, colours::kBlack);
}

void TF_pratnja::FormMouseDown(platform::MouseButton, int x, int y) {
  const int entry = EscortEntryAt(list_, row_, x, y);
  if (entry == 0) return;
  chosen_ = entry;
  chosenSlot_ = list_.entries[entry].Slot;
  DrawChosenUnit();
  sbtREPAIR.SetEnabled(EscortMayRepair(chosenSlot_));
}

void TF_pratnja::ScrollEscortPanel(std::uint8_t direction) {
  const bool down = direction == 1;
  // The six rows from the upper one in view, the entering one included.
  const int top = down ? row_ : row_ - 1;
  {
    platform::Canvas& strip = scroll_.Canvas();
    kit::FillSolid(strip, {0, 0, scroll_.Width(), scroll_.Height()}, kPanelGrey);
    for (int i = FirstVisibleEntry(top); i <= LastVisibleEntry(top) + kColumns && i <= list_.count; ++i) {
      const EscortEntry& entry = list_.entries[i];
      if (entry.CatalogueId == 0) continue;
      const ScreenPlace place = EscortCardPlace(entry, top);
      DrawObjectCard(entry.CatalogueId, 0, static_cast<std::uint8_t>(entry.Slot), 0, false);
      strip.Draw(place.x - kPanelLeft, place.y - kPanelTop, CardBitmap);
    }
  }
  for (int step = 1; step <= kScrollSteps; ++step) {
    const int moved = kCardPitch * step / kScrollSteps;
    const int offset = down ? moved : kCardPitch - moved;
    Canvas().CopyRect(kPanel, scroll_.Canvas(), {0, offset, kPanelWidth, offset + kPanelHeight});
    FF_WAIT_MS(kScrollWaitMs);
  }
  row_ += down ? 1 : -1;
}

void TF_pratnja::btGOREClick() {
  if (!EscortMayScrollUp(row_)) return;
  FF_PLAY_SOUND(kClickSound);
  ScrollEscortPanel(255);
}

void TF_pratnja::btDOLEClick() {
  if (!EscortMayScrollDown(row_, list_.count)) return;
  FF_PLAY_SOUND(kClickSound);
  ScrollEscortPanel(1);
}

void TF_pratnja::sbtREPAIRClick() {
  const std::uint16_t slot = chosenSlot_;
  if (slot == 0 || !RepairEscortUnit(slot)) return;
  sbtREPAIR.SetEnabled(false);
  DrawEscortPanel();
  FF_DRAW_STATUS_PANEL(Canvas(), 600, 415, 0, 0);
  chosenSlot_ = slot;
  DrawChosenUnit();
}

void TF_pratnja::sbtProdajClick() {
  const std::uint16_t slot = chosenSlot_;
  if (slot == 0 || !SellEscortUnit(slot)) return;
  chosen_ = 0;
  chosenSlot_ = 0;
  sbtREPAIR.SetEnabled(false);
  FF_DRAW_STATUS_PANEL(Canvas(), 600, 415, 0, 0);
  for (int i = 1; i <= list_.count; ++i) {
    if (list_.entries[i].Slot == slot) ClearEscortSlot(i);
  }
  ClearChosenUnit();
  if (GameStatus.MissionResult == 1) Close();
}

void TF_pratnja::ClearEscortSlot(int entry) {
  EscortEntry& e = list_.entries[entry];
  const ScreenPlace place = EscortCardPlace(e, row_);
  if (entry >= FirstVisibleEntry(row_) && entry <= LastVisibleEntry(row_)) {
    const kit::CanvasKeeper keep(Canvas());
    kit::FillSolid(Canvas(), {place.x, place.y, place.x + CardSize, place.y + kCardPitch}, kPanelGrey);
  }
  e.CatalogueId = 0;
  e.Slot = 0;
}

void TF_pratnja::btCLOSEClick() {
  FF_PLAY_SOUND(kClickSound);
  Close();
}

void TF_pratnja::btMINIMIZEClick() { platform::MinimizeApplication(); }

void TF_pratnja::FormClose() { scroll_ = platform::Bitmap(); }

}  // namespace vantor
