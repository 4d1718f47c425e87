#pragma once
// The out-of-business notice F_POR_ost: six lines written from its Tag
// (mode x 100000000 + country x 10000 + object kind). Shown modally; a click
// on it or on any line closes it.

#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace vantor {

class TF_POR_ost final : public platform::Form {
 public:
  TF_POR_ost();

  platform::Label Label1{*this};
  platform::Label Label2{*this};
  platform::Label Label3{*this};
  platform::Label Label4{*this};
  platform::Label Label5{*this};
  platform::Label Label6{*this};

 private:
  void FormShow();
  void FormPaint();
  void ShowOutOfBusinessText();
};

}  // namespace vantor
