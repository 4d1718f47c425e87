#pragma once
// Inside the layer only: the Qt widget of a form. Its paint event only
// copies the form's retained picture; the mouse and keys go to the Form.

#include <QWidget>

namespace vantor::platform {

class Form;

class FormWidget final : public QWidget {
 public:
  FormWidget(Form& form, QWidget* parent);
  Form& form() const { return form_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Form& form_;
};

}  // namespace vantor::platform
