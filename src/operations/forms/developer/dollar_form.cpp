#include "operations/forms/developer/dollar_form.h"

#include "core/draw/kit/screen_kit.h"

namespace vantor {
namespace {

using enum kit::Kind;

constexpr int kWidth = 450;
constexpr int kHeight = 155;

constexpr kit::ControlRow<TF_DOLAR> kControls[] = {
    {&TF_DOLAR::Timer1, Timer, 7000, kit::kHidden},
};

}  // namespace

TF_DOLAR::TF_DOLAR() : Form(kWidth, kHeight) {
  kit::Place(*this, kControls);
  SetColour(palette::kSilver);
  OnPaint = [this] { FormPaint(); };
  OnClick = [this] { FormClick(); };
  // The seven seconds count from each showing, not from the program's start.
  OnShow = [this] {
    Timer1.SetEnabled(false);
    Timer1.SetEnabled(true);
  };
  OnClose = [this] { Timer1.SetEnabled(false); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TF_DOLAR::FormPaint() {}

void TF_DOLAR::FormClick() { Close(); }

void TF_DOLAR::Timer1Timer() {
  if (Visible() && Enabled()) Close();
}

}  // namespace vantor
