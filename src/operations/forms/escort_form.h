#pragma once
// The escort screen F_pratnja: the units travelling with the player as a
// grey panel of cards, two columns of five, scrolled by "UP" and "Down"; a
// click on a card shows it with its data, and the chosen unit can be
// repaired or sold. Shown modally; "Close" leaves it, and so does a sale
// that wins the mission.

#include <cstdint>

#include "operations/escort/escort_panel.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace vantor {

class TF_pratnja final : public platform::Form {
 public:
  TF_pratnja();

  platform::Label lbTitleShadow{*this};
  platform::Label lbTitle{*this};
  platform::Button btGORE{*this};
  platform::Button btDOLE{*this};
  platform::SpeedButton sbtREPAIR{*this};
  platform::SpeedButton sbtProdaj{*this};
  platform::Button btCLOSE{*this};
  platform::Button btMINIMIZE{*this};

  // Places "UP" and "Down" under the panel.
  void PrepareEscortForm();

  // What the screen holds while it is shown; tests look on here.
  const EscortSlotList& Units() const { return list_; }
  int ScrollRow() const { return row_; }
  int ChosenEntry() const { return chosen_; }
  std::uint16_t ChosenSlot() const { return chosenSlot_; }

 private:
  void FormShow();
  void FormActivate();
  void FormPaint();
  void FormMouseDown(platform::MouseButton button, int x, int y);
  void btGOREClick();
  void btDOLEClick();
  void sbtREPAIRClick();
  void sbtProdajClick();
  void btCLOSEClick();
  void btMINIMIZEClick();
  void FormClose();

  void DrawEscortPanel();
  // One row of cards in three steps; direction 1 down, 255 up.
  void ScrollEscortPanel(std::uint8_t direction);
  void ClearEscortSlot(int entry);
  void DrawChosenUnit();
  void ClearChosenUnit();

  EscortSlotList list_;
  int row_ = 0;
  int chosen_ = 0;
  std::uint16_t chosenSlot_ = 0;
  platform::Bitmap scroll_;
};

}  // namespace vantor
