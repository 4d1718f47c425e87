#include "frontend/forms/screen_mode_form.h"

#include "core/rules/clock.h"
#include "frontend/start/screen_mode.h"

namespace vantor {

TF0_KARA::TF0_KARA() {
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
