#pragma once
// The owned item dialog F_PICK: the card and data of one of the player's own
// items with three actions: move it between the escort and the current city,
// restore its strength, sell the object or dismiss the employee. Its Tag on
// entry is the context (1 the map, 2 the market) x 10000 + the owned slot;
// nothing is read back from it. It closes after a transfer or a sale and on
// a click on its free area, and stays open after a repair.

#include "operations/items/owned_item_actions.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace vantor {

class TF_PICK : public platform::Form {
 public:
  TF_PICK();

  platform::Button BTtransfer{*this};
  platform::Button btRepair{*this};
  platform::Label lbREPAIR{*this};
  platform::Button btProdaj{*this};
  platform::Label lbPRODAJ{*this};
  platform::Label lbClickCancel{*this};

 private:
  void FormShow();
  void FormPaint();
  void FormClick();
  void BTtransferClick();
  void btRepairClick();
  void btProdajClick();

  void PreparePickForm();
  void DrawPickBackground();

  PickSubject item_;
};

}  // namespace vantor
