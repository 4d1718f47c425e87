#pragma once
// The message box: up to five centred lines for the message type in
// GameStatus.MessageRequest, with YES and NO, with OK, or with no button at
// all, when a click anywhere on it closes it. Shown modally; its Tag is the
// answer (MessageAnswer).

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/text_controls.h"

namespace vantor {

class TF_PORraz : public platform::Form {
 public:
  TF_PORraz();

  platform::Label LB1;
  platform::Label LB2;
  platform::Label LB3;
  platform::Label LB4;
  platform::Label LB5;
  platform::Label LB6;  // no message writes it
  platform::Button BT1;
  platform::Button BT2;
  platform::Button bt3;
  platform::Memo Memo1;  // the credits of the About box

 private:
  void FormActivate();
  void FormPaint();
  void BT1Click();
  void BT2Click();
  void bt3Click();
  // The form and its five lines: only a box without buttons closes on a click.
  void FormClick();
};

}  // namespace vantor
