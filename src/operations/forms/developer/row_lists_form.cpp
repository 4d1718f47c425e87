#include "operations/forms/developer/row_lists_form.h"

#include <string>
#include <vector>

#include "core/draw/kit/screen_kit.h"
#include "operations/developer/developer_views.h"

namespace vantor {
namespace {

using enum kit::Kind;

constexpr kit::FontSpec kListFont = kit::Pixels("MS Sans Serif", 11);

// clang-format off
constexpr kit::ControlRow<TF2_SERVIS> kControls[] = {
//   control                kind     left  top  width height caption font
    {&TF2_SERVIS::LB1,      ListBox,    4,  24,  150,  570,  {},     kListFont},
    {&TF2_SERVIS::lb2,      ListBox,  162,  24,  150,  570,  {},     kListFont},
    {&TF2_SERVIS::lb3,      ListBox,  320,  24,  210,  570,  {},     kListFont},
    {&TF2_SERVIS::LB4,      ListBox,  538,  24,   40,  570,  {},     kListFont},
    {&TF2_SERVIS::LB5,      ListBox,  586,  24,  210,  570,  {},     kListFont},
    {&TF2_SERVIS::btClose,  Button,   776,   2,   20,   18,  "X"},
};
// clang-format on

void Fill(platform::ListBox& list, const std::vector<std::string>& lines) {
  list.Clear();
  for (const std::string& line : lines) list.AddItem(line);
}

}  // namespace

TF2_SERVIS::TF2_SERVIS() {
  kit::Place(*this, kControls);
  SetColour(palette::kSilver);
  OnActivate = [this] { FormActivate(); };
  btClose.OnClick = [this] { Close(); };
}

void TF2_SERVIS::FormActivate() {
  const RowLists lists = BuildRowLists();
  Fill(lb2, lists.lb2);
  Fill(lb3, lists.lb3);
  Fill(LB5, lists.LB5);
}

}  // namespace vantor
