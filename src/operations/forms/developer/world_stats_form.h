#pragma once
// The developers' world statistics F_HQ (Tag 1, "World Stats"): every
// country record with its flag, name and brand points, and eleven unseen
// boxes of 6 x 4 cells into which the player's items are sorted by kind; a
// press on a cell names it and shows the item there. Shown modally from the
// map's btHQ; left by its close button.

#include "operations/developer/developer_views.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"

namespace vantor {

class TF_HQ : public platform::Form {
 public:
  TF_HQ();

  platform::Button BTobrisisve{*this};
  platform::Button btClose{*this};  // the caption bar's close button

  const HqBoxFill& Boxes() const { return boxes_; }

 private:
  void FormActivate();
  void FormPaint();
  void FormMouseDown(platform::MouseButton button, int x, int y);
  void BTobrisisveClick();

  HqBoxFill boxes_;
};

}  // namespace vantor
