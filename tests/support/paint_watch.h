#pragma once
// The parts of a form's widget that are painted, for the screen or for a
// grab, as the paint events bring them.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>
#include <vector>

#include "platform/ui/form.h"

namespace vantor::testing {

class PaintWatch final : public QObject {
 public:
  explicit PaintWatch(platform::Form& form) : widget_(form.Widget()) { widget_->installEventFilter(this); }
  ~PaintWatch() override { widget_->removeEventFilter(this); }
  PaintWatch(const PaintWatch&) = delete;
  PaintWatch& operator=(const PaintWatch&) = delete;

  std::vector<QRegion> painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }

 private:
  QWidget* widget_;
};

}  // namespace vantor::testing
