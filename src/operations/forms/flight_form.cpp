#include "operations/forms/flight_form.h"

#include <optional>

#include "core/content/game_files.h"
#include "core/draw/kit/screen_kit.h"
#include "core/draw/picture_files.h"
#include "core/rules/clock.h"
#include "operations/travel/flight.h"

namespace vantor {
namespace {

using enum kit::Kind;

constexpr int kWidth = 451;
constexpr int kHeight = 285;

constexpr kit::ControlRow<TF_LET> kControls[] = {
    {&TF_LET::Timer1, Timer, 50, kit::kHidden},  // switched on at activation
};

}  // namespace

TF_LET::TF_LET() : Form(kWidth, kHeight) {
  kit::Place(*this, kControls);
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TF_LET::FormActivate() { Timer1.SetEnabled(true); }

void TF_LET::FormPaint() {
  platform::Canvas& canvas = Canvas();
  const kit::CanvasKeeper keep(canvas);
  const int W = Width();
  const int H = Height();
  DrawGamePicture(canvas, 0, 0, game_files::kFlightBackground.path);
  kit::Polyline(canvas, 3, colours::kBlack, {{0, H - 2}, {W - 2, H - 2}, {W - 2, 0}});
}

// The first tick comes after the form has been painted.
void TF_LET::Timer1Timer() {
  if (!Visible()) return;
  Timer1.SetEnabled(false);
  PlayFlightAnimation(Tag / 10, Tag % 10);
}

void TF_LET::PlayFlightAnimation(int mode, int phase) {
  const FlightPlan plan = PlanFlight(mode, phase);
  std::optional<platform::Bitmap> sprite = LoadGamePicture(FlightSpriteFile(CountEscortPlanes()));
  // Without its sprite the flight still lands: the form closes at once.
  if (sprite && !plan.xs.empty()) {
    sprite_ = std::move(*sprite);
    sprite_.SetTransparent(true);
    saveUnder_ = platform::Bitmap(plan.width, plan.height);
    DrawFlightSprite(plan.xs.front(), plan.y, plan.width, plan.height);
    for (std::size_t k = 1; k < plan.xs.size(); ++k) {
      Canvas().Draw(plan.xs[k - 1], plan.y, saveUnder_);
      DrawFlightSprite(plan.xs[k], plan.y, plan.width, plan.height);
      FF_WAIT_MS(plan.stepWaitMs);
    }
  }
  sprite_ = platform::Bitmap();
  saveUnder_ = platform::Bitmap();
  Close();
}

void TF_LET::DrawFlightSprite(int x, int y, int width, int height) {
  platform::Canvas& canvas = Canvas();
  saveUnder_.Canvas().CopyRect({0, 0, width, height}, canvas, {x, y, x + width, y + height});
  const kit::CanvasKeeper keep(canvas, kit::Keep::CopyMode);
  canvas.copyMode = platform::CopyMode::MergeCopy;
  canvas.Draw(x, y, sprite_);
}

}  // namespace vantor
