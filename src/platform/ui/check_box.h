#pragma once
// A check box with its caption to the right; a click on it turns it over.

#include <string>
#include <string_view>

#include "platform/ui/control.h"

namespace vantor::platform {

class CheckBox : public Control {
 public:
  explicit CheckBox(Container& parent, std::string_view caption = {});
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  bool Checked() const { return checked_; }
  // Changes the mark only: OnClick runs for the player's clicks.
  void SetChecked(bool checked);

 protected:
  void Clicked() override;
  void Paint(QPainter& painter) override;
  bool KeyPressed(int qtKey) override;

 private:
  std::string caption_;
  bool checked_ = false;
};

}  // namespace vantor::platform
