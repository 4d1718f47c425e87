#pragma once
// Inside the layer only: the glue between a control's Qt widget and its
// Control. Every mouse event is taken (so none falls through to the form),
// a disabled control swallows the mouse, and presses, releases, moves and
// keys go to the Control, which runs the game's handlers.

#include <QEnterEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <type_traits>
#include <utility>

#include "platform/ui/control.h"

namespace vantor::platform::detail {

bool IsMouseInput(QEvent::Type type);

template <class Base>
class ControlWidget : public Base {
 public:
  template <class... Args>
  explicit ControlWidget(Control& owner, Args&&... args) : Base(std::forward<Args>(args)...), owner_(owner) {}

 protected:
  bool event(QEvent* e) override {
    if (!this->isEnabled() && IsMouseInput(e->type())) {
      e->accept();
      return true;
    }
    return Base::event(e);
  }
  void mousePressEvent(QMouseEvent* e) override {
    Base::mousePressEvent(e);
    e->accept();
    owner_.MousePress(*e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if constexpr (std::is_same_v<Base, QWidget>) {
      mousePressEvent(e);  // a second press, as the desktop counts it
    } else {
      Base::mouseDoubleClickEvent(e);
      e->accept();
      owner_.MousePress(*e);
    }
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    Base::mouseReleaseEvent(e);
    e->accept();
    owner_.MouseRelease(*e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    Base::mouseMoveEvent(e);
    e->accept();
    owner_.MouseMove(*e);
  }
  void enterEvent(QEnterEvent* e) override {
    Base::enterEvent(e);
    owner_.Hover(true);
  }
  void leaveEvent(QEvent* e) override {
    Base::leaveEvent(e);
    owner_.Hover(false);
  }
  void focusInEvent(QFocusEvent* e) override {
    Base::focusInEvent(e);
    this->update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    Base::focusOutEvent(e);
    this->update();
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (!owner_.Key(*e)) Base::keyPressEvent(e);
  }
  void PaintOwner(QPainter& painter) { owner_.Paint(painter); }

  Control& owner_;
};

// A control that draws itself: labels, buttons, check boxes, panels, images.
class PaintedWidget final : public ControlWidget<QWidget> {
 public:
  PaintedWidget(Control& owner, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantor::platform::detail
