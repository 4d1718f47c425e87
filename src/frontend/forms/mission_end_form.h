#pragma once
// The end of a mission F_pobeda: the result, the mission's statistics and its
// score. Tag 0 after a decided mission: closing it goes on to the menu, the
// score table or the campaign's next level. Tag 1 shows the statistics
// during play and returns to the screen that opened it.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace vantor {

class TF_pobeda final : public platform::Form {
 public:
  TF_pobeda();

  platform::Label lbPOBEDA{*this};
  platform::Button btMINIMIZE{*this};
  platform::Button btClose{*this};

 private:
  void FormShow();
  void FormPaint();
  void FormClose();
};

}  // namespace vantor
