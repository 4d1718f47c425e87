#pragma once
// The developers' news form F_NEWS: LB1 lists the competitor groups' moves
// as the days added them; LB2 stays empty. Shown modally from the map's
// btNEWS; left by its close button.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/text_controls.h"

namespace vantor {

class TF_NEWS : public platform::Form {
 public:
  TF_NEWS();

  platform::ListBox LB1{*this};
  platform::ListBox LB2{*this};
  platform::Button btClose{*this};  // the caption bar's close button
};

}  // namespace vantor
