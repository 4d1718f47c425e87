#include "platform/ui/panel.h"

#include <QPainter>
#include <QWidget>

#include "platform/ui/control_widget.h"
#include "platform/ui/widget_paint.h"

namespace vantor::platform {

namespace {

QRect DrawBevel(QPainter& painter, const QRect& rect, Bevel bevel) {
  if (bevel == Bevel::None) return rect;
  if (bevel == Bevel::Raised) {
    detail::Edge(painter, rect, detail::kLight, detail::kShadow);
  } else {
    detail::Edge(painter, rect, detail::kShadow, detail::kLight);
  }
  return rect.adjusted(1, 1, -1, -1);
}

}  // namespace

Panel::Panel(Container& parent) : Control(parent) {
  Attach(new detail::PaintedWidget(*this, ParentWidget()));
  Widget()->setFocusPolicy(Qt::NoFocus);
  SetBounds(0, 0, 185, 41);
}

void Panel::SetBevel(Bevel outer, Bevel inner) {
  outer_ = outer;
  inner_ = inner;
  Invalidate();
}

void Panel::SetCaption(std::string_view caption) {
  caption_ = caption;
  Invalidate();
}

void Panel::Paint(QPainter& painter) {
  const QRect all = Widget()->rect();
  detail::Fill(painter, all, Colour());
  DrawBevel(painter, DrawBevel(painter, all, outer_), inner_);
  if (!caption_.empty()) {
    const int x = (all.width() - detail::TextWidth(Font(), caption_)) / 2;
    const int y = (all.height() - detail::TextHeight(Font())) / 2;
    detail::Text(painter, x, y, Font(), caption_);
  }
}

}  // namespace vantor::platform
