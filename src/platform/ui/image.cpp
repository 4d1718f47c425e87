/*
 * Keeps a control's picture as a 32-bit QImage and paints it unscaled. SetPicture copies a bitmap
 * in together with its key colour, while Canvas lets callers draw on the picture directly. Both
 * end in Invalidate, so the change shows at a later Paint.
 */
#include "platform/ui/image.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/ui/bitmap.h"
#include "platform/ui/control_widget.h"
#include "platform/ui/widget_paint.h"

namespace vantor::platform {

Image::Image(Container& parent) : Control(parent), canvas_(picture_) {
  Attach(new detail::PaintedWidget(*this, ParentWidget()));
  Widget()->setFocusPolicy(Qt::NoFocus);
  SetBounds(0, 0, 105, 105);
}

void Image::SetPicture(const Bitmap& picture) {
  picture_ = picture.Image().convertToFormat(QImage::Format_RGB32);
  transparent_ = picture.Transparent();
  key_ = ToQRgb(picture.TransparentColour());
  Invalidate();
}

void Image::Clear() {
  picture_ = QImage();
  transparent_ = false;
  Invalidate();
}

platform::Canvas& Image::Canvas() {
  // Each side takes the larger value: a 50 x 200 picture in a 105 x 105 control becomes 105 x 200.
  // Old pixels stay at the top left, new area is white.
  if (picture_.width() < Width() || picture_.height() < Height()) {
    QImage larger(std::max(picture_.width(), Width()), std::max(picture_.height(), Height()), QImage::Format_RGB32);
    larger.fill(detail::ToQColor(colours::kWhite));
    QPainter painter(&larger);
    painter.drawImage(0, 0, picture_);
    painter.end();
    picture_ = larger;
  }
  Invalidate();
  return canvas_;
}

void Image::Paint(QPainter& painter) {
  if (picture_.isNull()) return;
  if (!transparent_) {
    painter.drawImage(0, 0, picture_);
    return;
  }
  // Compared without the top byte, since RGB32 pixels read back with alpha 0xFF.
  const QRgb key = key_ & 0xFFFFFF;
  for (int y = 0; y < picture_.height(); ++y) {
    for (int x = 0; x < picture_.width(); ++x) {
      const QRgb pixel = picture_.pixel(x, y);
      if ((pixel & 0xFFFFFF) != key) painter.fillRect(QRect(x, y, 1, 1), QColor::fromRgb(pixel));
    }
  }
}

}  // namespace vantor::platform
