#pragma once
// The route form F_PUT: the destination in its Tag, its country box, the
// player's people and company objects already there, and the flight time.
// TRAVEL leaves with Tag 0; a click anywhere else on the form cancels and
// leaves the destination in the Tag. Shown modally by AskTravel.

#include "platform/ui/buttons.h"
#include "platform/ui/check_box.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace vantor {

class TF_PUT : public platform::Form {
 public:
  TF_PUT();

  platform::Image imAVION{*this};
  platform::SpeedButton sbtPUTUJ{*this};
  platform::Label Label1{*this};
  platform::CheckBox cbOdmahNaBuy{*this};

 private:
  void FormShow();
  void FormActivate();
  void FormPaint();
  void FormClick();
  void sbtPUTUJClick();
  void cbOdmahNaBuyClick();

  bool guardShown_ = false;  // the bad destination is reported once a showing
};

}  // namespace vantor
