#include "frontend/forms/screen_mode_form.h"

#include "core/draw/kit/screen_kit.h"
#include "core/rules/clock.h"
#include "frontend/start/screen_mode.h"

namespace vantor {
namespace {

using enum kit::Kind;

constexpr kit::ControlRow<TF0_KARA> kControls[] = {
    {&TF0_KARA::Timer1, Timer, 1000},  // enabled from creation
};

}  // namespace

TF0_KARA::TF0_KARA() {
  kit::Place(*this, kControls);
  OnActivate = [this] { FormActivate(); };
  // It paints nothing of its own: the notice is written by the check.
  Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TF0_KARA::FormActivate() { CheckScreenMode(*this); }

void TF0_KARA::Timer1Timer() {
  // Ticks wait in the queue while the check runs, so the first one that finds
  // the form active comes after it.
  if (!Active() || !Enabled()) return;
  SetEnabled(false);
  FF_WAIT_MS(250);
  Close();
}

}  // namespace vantor
