#pragma once
// A line of text on a form: transparent or on its own colour, aligned in
// its bounds, sized to its text unless told otherwise. Caption, font,
// colour, bounds and the click handler may all change at run time.

#include <string>
#include <string_view>

#include "platform/ui/control.h"

namespace vantor::platform {

class Label : public Control {
 public:
  explicit Label(Container& parent, std::string_view caption = {});
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  // On: the label's width and height follow its text (the left edge stays).
  void SetAutoSize(bool autoSize);
  bool AutoSize() const { return autoSize_; }
  void SetAlignment(Alignment alignment);
  // Transparent: the form's picture shows around the letters.
  void SetTransparent(bool transparent);
  bool Transparent() const { return transparent_; }

 protected:
  void Paint(QPainter& painter) override;
  void Restyle() override { Fit(); }
  void BoundsChanged() override { Fit(); }

 private:
  void Fit();

  std::string caption_;
  Alignment alignment_ = Alignment::Left;
  bool autoSize_ = true;
  bool transparent_ = false;
  bool fitting_ = false;
};

}  // namespace vantor::platform
