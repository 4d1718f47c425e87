#include "operations/forms/report_form.h"

#include <array>
#include <string>

#include "core/draw/kit/screen_kit.h"
#include "operations/escort/hidden_dialogs.h"

namespace vantor {
namespace {

using enum kit::Kind;

constexpr int kWidth = 333;
constexpr int kHeight = 225;

constexpr kit::FontSpec kLineFont = kit::Pixels("Arial", 13, colours::kBlack, true);
constexpr kit::Options kLine = kit::kCentred | kit::kFixedSize | kit::kTransparent;

// clang-format off
constexpr kit::ControlRow<TF_POR_ost> kControls[] = {
//   control              kind   left  top  width height caption font       options
    {&TF_POR_ost::Label1, Label,   16,  30,  301,  16,   "",     kLineFont, kLine},
    {&TF_POR_ost::Label2, Label,   16,  60,  301,  16,   "",     kLineFont, kLine},
    {&TF_POR_ost::Label3, Label,   16,  90,  301,  16,   "",     kLineFont, kLine},
    {&TF_POR_ost::Label4, Label,   16, 120,  301,  16,   "",     kLineFont, kLine},
    {&TF_POR_ost::Label5, Label,   16, 150,  301,  16,   "",     kLineFont, kLine},
    {&TF_POR_ost::Label6, Label,   16, 180,  301,  16,   "",     kLineFont, kLine},
};
// clang-format on

}  // namespace

TF_POR_ost::TF_POR_ost() : Form(kWidth, kHeight) {
  kit::Place(*this, kControls);
  SetColour(palette::kSilver);
  OnShow = [this] { FormShow(); };
  OnPaint = [this] { FormPaint(); };
  OnClick = [this] { Close(); };
  for (platform::Label* line : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6})
    line->OnClick = [this] { Close(); };
}

void TF_POR_ost::FormShow() { ShowOutOfBusinessText(); }

void TF_POR_ost::ShowOutOfBusinessText() {
  const std::array<std::string, 6> text = OutOfBusinessText(Tag);
  platform::Label* lines[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
  for (int i = 0; i < 6; ++i) lines[i]->SetCaption(text[i]);
}

void TF_POR_ost::FormPaint() {
  platform::Canvas& canvas = Canvas();
  const kit::CanvasKeeper keep(canvas);
  kit::FillSolid(canvas, {0, 0, kWidth, kHeight}, palette::kSilver);
  kit::Polyline(canvas, 1, colours::kBlack, {{0, kHeight}, {0, 0}, {kWidth, 0}});
  kit::Polyline(canvas, 3, colours::kBlack, {{0, kHeight - 2}, {kWidth - 1, kHeight - 2}, {kWidth - 1, 0}});
}

}  // namespace vantor
