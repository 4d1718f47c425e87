#pragma once
// A panel: a coloured area with an optional raised or lowered edge that
// holds controls of its own, placed relative to it.

#include <string>
#include <string_view>

#include "platform/ui/control.h"

namespace vantor::platform {

enum class Bevel { None, Raised, Lowered };

class Panel : public Control, public Container {
 public:
  explicit Panel(Container& parent);
  void SetBevel(Bevel outer, Bevel inner = Bevel::None);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

  QWidget* ClientWidget() override { return Widget(); }
  const platform::Font& DefaultFont() const override { return Font(); }

 protected:
  void Paint(QPainter& painter) override;

 private:
  Bevel outer_ = Bevel::Raised;
  Bevel inner_ = Bevel::None;
  std::string caption_;
};

}  // namespace vantor::platform
