#pragma once
// The company objects overview F_Baza3: every company object the player
// owns in the world, country by country, seventeen to a page, with its
// figures and the employees who add to it. Shown modally from the map or the
// market; a click on the free area closes it. In the tutorial its timer
// opens the objects step once.

#include <cstdint>

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/timer.h"

namespace vantor {

class TF_Baza3 final : public platform::Form {
 public:
  TF_Baza3();

  platform::SpeedButton SbtBack{*this};
  platform::SpeedButton sbtNext{*this};
  platform::Button btMINIMIZE{*this};
  platform::Button btClose{*this};
  platform::Timer Timer1;

  // The page shown (0-based) and the last one.
  std::uint8_t Page() const { return page_; }
  std::uint8_t LastPage() const { return last_; }

 private:
  void FormActivate();
  void FormPaint();
  void FormClick();
  void SbtBackClick();
  void sbtNextClick();
  void btMINIMIZEClick();
  void btCloseClick();
  void Timer1Timer();

  void DrawWorldObjects();
  void ShowPageButtons();

  std::uint8_t page_ = 0;
  std::uint8_t last_ = 0;
};

}  // namespace vantor
