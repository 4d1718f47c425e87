#pragma once
// The character choice, right after the mission choice: the player marks one
// of the characters on the scrolling strip, types or picks the names and
// confirms; the briefing follows, then the world map. No way back.

#include <optional>
#include <string_view>

#include "frontend/character/character_choice.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/text_controls.h"

namespace vantor {

class TF_igrac final : public platform::Form {
 public:
  TF_igrac();

  platform::Label lbIme{*this};
  platform::Edit edIMEigraca{*this};
  platform::Label lbIMEfirme{*this};
  platform::Edit edIMEfirme{*this};
  platform::ComboBox cnIMEkompanije{*this};
  platform::SpeedButton sbtLEVO{*this};
  platform::SpeedButton sbtDesno{*this};
  platform::SpeedButton sbtIzabraoIgraca{*this};
  platform::Button btMINIMIZE{*this};

  int CharacterStripOffset() const { return offset_; }
  int SelectedCharacter() const { return selected_; }

 private:
  void FormActivate();
  void FormPaint();
  void FormMouseDown(int x, int y);
  void FormClose();
  void btMINIMIZEClick();
  void cnIMEkompanijeChange();
  void sbtLEVOClick();
  void sbtDesnoClick();
  void sbtIzabraoIgracaClick();

  void DrawCharacterStrip();
  // `missing` begins the message for a missing picture.
  void DrawCharacterSquare(platform::Canvas& canvas, int x, int y, int listIndex, std::string_view missing);
  void ScrollCharacterStrip(int direction);
  void MarkSelectedCharacter(bool on);
  void Scroll(int direction);

  CharacterListRecord list_;
  int offset_ = 0;
  int selected_ = 0;
  bool confirmed_ = false;  // the character is applied once a showing
  std::optional<platform::Bitmap> stripBitmap_;
};

}  // namespace vantor
