#pragma once
// A picture on a form with a canvas of its own, drawn at its top-left
// corner; a transparent picture lets the form show through its key colour.

#include <QImage>

#include "platform/ui/canvas.h"
#include "platform/ui/control.h"

namespace vantor::platform {

class Bitmap;

class Image : public Control {
 public:
  explicit Image(Container& parent);
  // A copy of the picture; the image keeps its transparency.
  void SetPicture(const Bitmap& picture);
  void Clear();
  // Drawing on it enlarges the picture to the control's size first.
  platform::Canvas& Canvas();

 protected:
  void Paint(QPainter& painter) override;

 private:
  QImage picture_;
  platform::Canvas canvas_;
  bool transparent_ = false;
  QRgb key_ = 0;
};

}  // namespace vantor::platform
