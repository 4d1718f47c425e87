#include "platform/ui/label.h"

#include <QPainter>
#include <QWidget>

#include "platform/ui/control_widget.h"
#include "platform/ui/widget_paint.h"

namespace vantor::platform {

Label::Label(Container& parent, std::string_view caption) : Control(parent), caption_(caption) {
  Attach(new detail::PaintedWidget(*this, ParentWidget()));
  Widget()->setFocusPolicy(Qt::NoFocus);
  Fit();
}

void Label::SetCaption(std::string_view caption) {
  caption_ = caption;
  Fit();
  Invalidate();
}

void Label::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  Fit();
}

void Label::SetAlignment(Alignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

void Label::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void Label::Fit() {
  if (!autoSize_ || fitting_) return;
  // An empty caption still measures one blank, as the desktop's label did.
  const std::string_view text = caption_.empty() ? std::string_view(" ") : std::string_view(caption_);
  fitting_ = true;
  SetBounds(Left(), Top(), detail::TextWidth(Font(), text), detail::TextHeight(Font()));
  fitting_ = false;
}

void Label::Paint(QPainter& painter) {
  if (!transparent_) detail::Fill(painter, Widget()->rect(), Colour());
  const int x = detail::AlignedX(alignment_, 0, Width(), detail::TextWidth(Font(), caption_));
  if (Enabled()) {
    detail::Text(painter, x, 0, Font(), caption_);
  } else {
    detail::DisabledText(painter, x, 0, Font(), caption_);
  }
}

}  // namespace vantor::platform
