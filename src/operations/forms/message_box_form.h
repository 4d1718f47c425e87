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

  platform::Label LB1{*this};
  platform::Label LB2{*this};
  platform::Label LB3{*this};
  platform::Label LB4{*this};
  platform::Label LB5{*this};
  platform::Label LB6{*this};  // no message writes it
  platform::Button BT1{*this};
  platform::Button BT2{*this};
  platform::Button bt3{*this};
  platform::Memo Memo1{*this};  // the credits of the About box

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
