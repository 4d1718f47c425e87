#include "operations/forms/developer/price_list_form.h"

#include <string>

#include "core/draw/kit/screen_kit.h"
#include "core/draw/shared_pictures.h"
#include "core/ports/screen_port.h"
#include "operations/developer/developer_views.h"

namespace vantor {
namespace {

using enum kit::Kind;

// A fixed pitch keeps the padded prices in columns.
constexpr kit::FontSpec kLineFont = kit::Points("Courier New", 8);
constexpr int kItemHeight = 15;
constexpr int kTextLeft = 22;  // right of the flag

// clang-format off
constexpr kit::ControlRow<TF_SPY> kControls[] = {
//   control            kind     left  top  width height caption font
    {&TF_SPY::LB1,      ListBox,    8,  24,  784,  568,  {},     kLineFont},
    {&TF_SPY::btClose,  Button,   776,   2,   20,   18,  "X"},
};
// clang-format on

}  // namespace

TF_SPY::TF_SPY() {
  kit::Place(*this, kControls);
  SetColour(palette::kSilver);
  LB1.SetItemHeight(kItemHeight);
  LB1.OnDrawItem = [this](platform::Canvas& canvas, int index, platform::Rect rect) {
    LB1DrawItem(canvas, index, rect);
  };
  // The row lists open over the price list once a showing: their closing
  // activates this form again, which must not open them again.
  OnShow = [this] { rowListsShown_ = false; };
  OnActivate = [this] { FormActivate(); };
  btClose.OnClick = [this] { Close(); };
}

void TF_SPY::FormActivate() {
  LB1.Clear();
  for (const std::string& line : BuildPriceList()) LB1.AddItem(line);
  if (rowListsShown_) return;
  rowListsShown_ = true;
  Screens().ShowModal(FormId::F2_SERVIS);
}

void TF_SPY::LB1DrawItem(platform::Canvas& canvas, int index, platform::Rect rect) {
  const kit::CanvasKeeper keep(canvas);
  const bool odd = index % 2 == 1;
  kit::FillSolid(canvas, rect, odd ? colours::kWhite : palette::kSilver);
  kit::SetFont(canvas, kLineFont);
  canvas.font.colour = odd ? colours::kBlack : colours::kBlue;
  if (!odd) FlagIcons.Draw(canvas, rect.left, rect.top + 1, index);
  kit::TextAt(canvas, rect.left + kTextLeft, rect.top + 1, LB1.Item(index));
}

}  // namespace vantor
