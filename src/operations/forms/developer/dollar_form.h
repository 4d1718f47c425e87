#pragma once
// The developers' pop-up F_DOLAR: an empty borderless box, shown (not
// modally) from the map's btDOLAR with a sum in its Tag that nothing reads.
// It closes on a click, or by itself seven seconds after it was shown.

#include "platform/ui/form.h"
#include "platform/ui/timer.h"

namespace vantor {

class TF_DOLAR : public platform::Form {
 public:
  TF_DOLAR();

  platform::Timer Timer1;

 private:
  void FormPaint();
  void FormClick();
  void Timer1Timer();
};

}  // namespace vantor
