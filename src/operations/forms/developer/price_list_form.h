#pragma once
// The developers' price list F_SPY: one line a sub-kind of the kind table
// with its price at each level, the rows drawn in two alternating styles.
// Its first activation of each showing opens the row lists F2_SERVIS over
// it. Shown from the market; left by its close button.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/text_controls.h"

namespace vantor {

class TF_SPY : public platform::Form {
 public:
  TF_SPY();

  platform::ListBox LB1{*this};
  platform::Button btClose{*this};  // the caption bar's close button

 private:
  void FormActivate();
  void LB1DrawItem(platform::Canvas& canvas, int index, platform::Rect rect);

  bool rowListsShown_ = false;
};

}  // namespace vantor
