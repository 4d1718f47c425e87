#pragma once
// The announcement before a contest and, on the same form, the in-game menu.
// Shown modally. With an announcement Tag (AnnouncementTag::kAnnounce) it
// tells what the contest is and takes the player's answer: Tag 100 out when
// he declined, otherwise the contest is fought. With a Tag from
// GameMenuTag::kShow on it shows "Save Game", "Quit Game" and "Return to
// Game", which leave 100001, 100002 and 100003 in the Tag.

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace vantor {

enum class ConfrontAfter;

class TF_poruka final : public platform::Form {
 public:
  TF_poruka();

  platform::Label LB1{*this};
  platform::Label LB2{*this};
  platform::Label LB3{*this};
  platform::Label LB4{*this};
  platform::Label lb5{*this};
  platform::Label LB6{*this};
  platform::Button bt1{*this};
  platform::Button bt2{*this};
  platform::Button BT3{*this};
  platform::SpeedButton sbtSave{*this};
  platform::SpeedButton sbtExitMenu{*this};
  platform::SpeedButton sbtReturnToGame{*this};

 private:
  void FormActivate();
  void FormPaint();
  void ShowConfrontAnnouncement();
  void bt1Click();
  void bt2Click();
  void BT3Click();
  void ConfrontClickThrough();
  void sbtSaveClick();
  void sbtExitMenuClick();
  void sbtReturnToGameClick();

  void SetConfrontTextColour();
  void DrawPorukaBackground(int combatKind);
  // The labels and buttons as the dialog's state has them.
  void ShowConfrontState();
  void Follow(ConfrontAfter after);
  void ChooseFromMenu(int tag);
};

}  // namespace vantor
