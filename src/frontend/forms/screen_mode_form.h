#pragma once
// The screen-mode form: shown once, over the menu at its first activation,
// while the display is measured and, if need be, switched to 800 x 600 with
// its notice up. Its timer closes it on the first tick after the check; a
// switch that cannot start ends the program.

#include "platform/ui/form.h"
#include "platform/ui/timer.h"

namespace vantor {

class TF0_KARA final : public platform::Form {
 public:
  TF0_KARA();

  platform::Timer Timer1;

 private:
  void FormActivate();
  void FormPaint();
  void Timer1Timer();
};

}  // namespace vantor
