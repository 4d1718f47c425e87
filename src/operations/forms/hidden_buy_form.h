#pragma once
// The buy-a-unit dialog F_kupisebi: the offer's card and data with the
// question whether to take it into the escort. Tag in: the offer's
// catalogue id; out: the new owned slot after "Buy", 0 after "Cancel" or a
// click on the dialog.

#include <cstdint>

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace vantor {

class TF_kupisebi final : public platform::Form {
 public:
  TF_kupisebi();

  platform::Label lb01{*this};
  platform::Label LB02{*this};
  platform::Label LB03{*this};
  platform::Button btKUPI{*this};
  platform::Button btCancel{*this};

 private:
  void FormActivate();
  void FormPaint();
  void btKUPIClick();
  void btCancelClick();
  void FormClick();

  std::uint16_t offer_ = 0;
};

}  // namespace vantor
