#pragma once
// The developers' row lists F2_SERVIS: every catalogue row (lb2), the free
// units standing in a country (lb3) and the current city's market (LB5);
// LB1 and LB4 stay empty. Shown modally over the price list and from the
// market; left by its close button.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/text_controls.h"

namespace vantor {

class TF2_SERVIS : public platform::Form {
 public:
  TF2_SERVIS();

  platform::ListBox LB1{*this};
  platform::ListBox lb2{*this};
  platform::ListBox lb3{*this};
  platform::ListBox LB4{*this};
  platform::ListBox LB5{*this};
  platform::Button btClose{*this};  // the caption bar's close button

 private:
  void FormActivate();
};

}  // namespace vantor
