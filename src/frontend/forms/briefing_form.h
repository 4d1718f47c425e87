#pragma once
// The mission briefing, shown modally once a mission before the world map:
// what the player has to do, the briefing lines, and the starting employees
// and company objects. A click anywhere closes it. In the tutorial its timer
// opens the first tutorial prompt.

#include "platform/ui/form.h"
#include "platform/ui/timer.h"

namespace vantor {

class TF_misija final : public platform::Form {
 public:
  TF_misija();

  platform::Timer Timer1;

 private:
  void FormPaint();
  void FormClick();
  void Timer1Timer();

  void WriteBriefingText();
  void DrawBriefingAssets();
};

}  // namespace vantor
