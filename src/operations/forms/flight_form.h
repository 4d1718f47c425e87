#pragma once
// The flight form F_LET: the sky, and the escort's jet flying across it.
// Its Tag is mode x 10 + phase of the animation; it starts once the form
// is on the screen and the form closes itself when the jet has arrived.

#include "platform/ui/bitmap.h"
#include "platform/ui/form.h"
#include "platform/ui/timer.h"

namespace vantor {

class TF_LET : public platform::Form {
 public:
  TF_LET();

  platform::Timer Timer1;

 private:
  void FormActivate();
  void FormPaint();
  void Timer1Timer();
  void PlayFlightAnimation(int mode, int phase);
  void DrawFlightSprite(int x, int y, int width, int height);

  platform::Bitmap sprite_;
  platform::Bitmap saveUnder_;  // what the sprite covers, put back before it moves
};

}  // namespace vantor
