#include "platform/ui/check_box.h"

#include <QPainter>
#include <QWidget>

#include "platform/ui/control_widget.h"
#include "platform/ui/error_boundary.h"
#include "platform/ui/widget_paint.h"

namespace vantor::platform {

namespace {
constexpr int kBox = 13;
}

CheckBox::CheckBox(Container& parent, std::string_view caption) : Control(parent), caption_(caption) {
  Attach(new detail::PaintedWidget(*this, ParentWidget()));
  Widget()->setFocusPolicy(Qt::StrongFocus);
  SetBounds(0, 0, 97, 17);
}

void CheckBox::SetCaption(std::string_view caption) {
  caption_ = caption;
  Invalidate();
}

void CheckBox::SetChecked(bool checked) {
  checked_ = checked;
  Invalidate();
}

void CheckBox::Clicked() {
  checked_ = !checked_;
  Invalidate();
  RunHandler(OnClick);
}

bool CheckBox::KeyPressed(int qtKey) {
  if (qtKey != Qt::Key_Space) return false;
  Clicked();
  return true;
}

void CheckBox::Paint(QPainter& painter) {
  detail::Fill(painter, Widget()->rect(), Colour());
  const QRect box(0, (Height() - kBox) / 2, kBox, kBox);
  detail::Fill(painter, box, Pressed() || !Enabled() ? kButtonFace : colours::kWhite);
  detail::SunkenEdge(painter, box);
  if (checked_) {
    // The desktop's tick: seven columns, three pixels high, falling then rising.
    const QColor ink = detail::ToQColor(Enabled() ? colours::kBlack : detail::kShadow);
    static constexpr int kDrop[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int i = 0; i < 7; ++i) painter.fillRect(QRect(box.left() + 3 + i, box.top() + 3 + kDrop[i], 1, 3), ink);
  }
  const int ty = (Height() - detail::TextHeight(Font())) / 2;
  if (Enabled()) {
    detail::Text(painter, kBox + 4, ty, Font(), caption_);
  } else {
    detail::DisabledText(painter, kBox + 4, ty, Font(), caption_);
  }
  if (Focused() && !caption_.empty()) {
    detail::FocusFrame(painter,
                       QRect(kBox + 3, ty, detail::TextWidth(Font(), caption_) + 2, detail::TextHeight(Font())));
  }
}

}  // namespace vantor::platform
