#include "frontend/forms/screen_mode_form.h"

#include <string_view>

#include "core/rules/clock.h"
#include "frontend/menu/screen_mode.h"
#include "platform/ui/application.h"

namespace vantor {
namespace {

constexpr std::string_view kNotice = "CHANGING SCREEN RESOLUTION TO 800x600....";

}  // namespace

TF0_KARA::TF0_KARA() {
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TF0_KARA::FormActivate() {
  BringToFront();
  if (!CheckScreenMode()) platform::TerminateApplication();
}

// Nothing but the notice, while the display is switched.
void TF0_KARA::FormPaint() {
  if (!ScreenModeNoticeShown()) return;
  platform::Canvas& canvas = Canvas();
  const platform::Font font = canvas.font;
  const platform::Brush brush = canvas.brush;
  canvas.font = platform::Font{.name = "CURIER NEW", .size = 8, .colour = colours::kBlack, .bold = true};
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.TextOut(10, 15, kNotice);
  canvas.font = font;
  canvas.brush = brush;
}

void TF0_KARA::Timer1Timer() {
  // Ticks wait in the queue while the check runs, so the first one that finds
  // the form active comes after it.
  if (!Active() || !Enabled()) return;
  SetEnabled(false);
  FF_WAIT_MS(250);
  Close();
}

}  // namespace vantor
