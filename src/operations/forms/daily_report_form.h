#pragma once
// The daily report F_noviDan: a silver sheet in the middle of the screen with
// the day's stores and factories, the objective, the time left and the
// competition's move. It credits the profit of the days it covers once each
// time it is shown, and closes on a click anywhere.

#include "platform/ui/form.h"

namespace vantor {

class TF_noviDan : public platform::Form {
 public:
  // Tag: the days to credit, set before the report is shown.
  TF_noviDan();

  void FormPaint();
  void FormClick();

 private:
  void FormShow();
};

}  // namespace vantor
