#pragma once
// Quick help: one picture a game screen, chosen by the Tag the screen shows
// it with (1 map, 2 combat, 3 market, 4 statistics, 5 base), on the page's
// colour. A click on it closes it; "MORE HELP" opens the full help in the
// browser.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"

namespace vantor {

class TF_QHELP final : public platform::Form {
 public:
  TF_QHELP();

  platform::Image Image1{*this};
  platform::SpeedButton sbtMoreHelp{*this};

 private:
  void FormActivate();
  void FormPaint();
  void FormClick();
  void sbtMoreHelpClick();
};

}  // namespace vantor
