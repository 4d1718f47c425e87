#include "operations/forms/hidden_buy_form.h"

#include "core/content/game_files.h"
#include "core/draw/info_cards.h"
#include "core/draw/kit/screen_kit.h"
#include "core/draw/object_card.h"
#include "core/draw/picture_files.h"
#include "core/draw/shared_pictures.h"
#include "core/draw/voices.h"
#include "core/state/game_state.h"
#include "operations/escort/hidden_dialogs.h"

namespace vantor {
namespace {

using enum kit::Kind;

constexpr int kWidth = 292;
constexpr int kHeight = 237;

constexpr kit::FontSpec kLineFont = kit::Pixels("Arial", 12, colours::kYellow, true);
constexpr kit::Options kLine = kit::kCentred | kit::kFixedSize | kit::kTransparent;

// clang-format off
constexpr kit::ControlRow<TF_kupisebi> kControls[] = {
//   control                kind    left  top  width height caption   font       options
    {&TF_kupisebi::lb01,     Label,    10, 136,  272,  15,   "",       kLineFont, kLine},
    {&TF_kupisebi::LB02,     Label,    10, 153,  272,  15,   "",       kLineFont, kLine},
    {&TF_kupisebi::LB03,     Label,    10, 170,  272,  15,   "",       kLineFont, kLine},
    {&TF_kupisebi::btKUPI,   Button,   40, 198,   90,  25,   "Buy"},
    {&TF_kupisebi::btCancel, Button,  162, 198,   90,  25,   "Cancel"},
};
// clang-format on

}  // namespace

TF_kupisebi::TF_kupisebi() : Form(kWidth, kHeight) {
  kit::Place(*this, kControls);
  SetColour(colours::kBlack);
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  OnClick = [this] { FormClick(); };
  btKUPI.OnClick = [this] { btKUPIClick(); };
  btCancel.OnClick = [this] { btCancelClick(); };
}

void TF_kupisebi::FormActivate() {
  offer_ = Tag >= 0 && Tag <= 0xFFFF ? static_cast<std::uint16_t>(Tag) : 0;
  const HiddenBuyLines lines = HiddenBuyText(offer_);
  lb01.SetCaption(lines.lb01);
  LB02.SetCaption(lines.LB02);
  LB03.SetCaption(lines.LB03);
}

void TF_kupisebi::FormPaint() {
  platform::Canvas& canvas = Canvas();
  const kit::CanvasKeeper keep(canvas);
  DrawGamePicture(canvas, 0, 0, game_files::kRouteBackground.path);
  if (offer_ != 0 && CatalogueTable::Holds(offer_) && RO[offer_].id != 0) {
    DrawObjectCard(offer_, 0, 0, 0, false);
    canvas.Draw(50, 25, CardBitmap);
    FF_DRAW_UNIT_CARD(126, 25, offer_, 0, 0, 0, canvas, true, false, false);
  }
  kit::Polyline(canvas, 3, colours::kBlack, {{0, kHeight - 2}, {kWidth - 1, kHeight - 2}, {kWidth - 1, 0}});
}

void TF_kupisebi::btKUPIClick() {
  FF_PLAY_SOUND(kClickSound);
  Tag = TakeIntoEscort(offer_);
  Close();
}

void TF_kupisebi::btCancelClick() {
  Tag = 0;
  Close();
}

void TF_kupisebi::FormClick() { btCancelClick(); }

}  // namespace vantor
