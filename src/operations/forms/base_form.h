#pragma once
// The base screen F_BAZA: the city's company objects with the staff that
// adds to them, the units stationed in the city and the escort as two grids
// of cards, and, in the transfer mode, the chosen unit with the button that
// moves it between the escort and the city. Shown modally; "Close" leaves it.

#include <cstdint>

#include "operations/escort/base_screen.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/timer.h"

namespace vantor {

class TF_BAZA final : public platform::Form {
 public:
  TF_BAZA();

  platform::SpeedButton BTgore{*this};
  platform::SpeedButton BTdole{*this};
  platform::SpeedButton sbtTransferUnits{*this};
  platform::SpeedButton sbtImprove{*this};
  platform::SpeedButton sbtQhelp{*this};
  platform::SpeedButton sbtClose{*this};
  platform::Button btMOVE{*this};
  platform::Button btMINIMIZE{*this};
  platform::Timer Timer1;

  // What the screen holds while it is shown; tests look on here.
  const BaseSlotTable& Slots() const { return table_; }

 private:
  void FormShow();
  void FormActivate();
  void FormPaint();
  void FormMouseDown(platform::MouseButton button, int x, int y);
  void IM1MouseDown(int x, int y);
  void Im2MouseDown(int x, int y);
  void btMOVEClick();
  void BTgoreClick();
  void BTdoleClick();
  void sbtTransferUnitsClick();
  void sbtCloseClick();
  void sbtQhelpClick();
  void Timer1Timer();
  void btMINIMIZEClick();

  void DrawGrids();
  void DrawCard(int entry);
  void DrawObjects();
  void DrawUnitPanel();
  void ShowTransferMode();
  void Choose(int entry);
  void ScrollEscortGrid(int direction);
  int StationUnits() const;

  BaseSlotTable table_;
};

}  // namespace vantor
