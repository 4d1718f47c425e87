#include "frontend/menu/screen_mode.h"

#include <limits>
#include <string_view>

#include "core/content/game_files.h"
#include "core/ports/screen_port.h"
#include "core/rules/clock.h"
#include "core/state/game_state.h"
#include "platform/sys/dialogs.h"
#include "platform/sys/display.h"
#include "platform/sys/game_path.h"
#include "platform/sys/plain_message.h"
#include "platform/sys/start_program.h"

namespace vantor {
namespace {

constexpr std::int32_t kGameWidth = 800;
constexpr std::int32_t kGameHeight = 600;

constexpr std::string_view kCannotStart = "Couldnt execute the application";
constexpr std::string_view kChangeByHand =
    " AUTOMATIC CHANGE FAILED!\r"
    "YOU MUST MANUALLY CHANGE\r"
    "    SCREEN RESOLUTION TO\r"
    "  800x600 WITH 256 COLORS\r"
    " AND START PROGRAM AGAIN";

// The notice stays up while the script is started, and the script gets this
// long to change the mode before the menu is drawn.
constexpr std::int32_t kNoticeWaitMs = 1000;
constexpr std::int32_t kModeChangeWaitMs = 3000;

}  // namespace

double DisplayScaleFor(std::int32_t pixelsPerInch) {
  if (pixelsPerInch > 96 && pixelsPerInch <= 120) return 96.0 / pixelsPerInch;
  return 1.0;
}

std::int32_t ColoursForBits(std::int32_t bits) {
  if (bits <= 0) return 1;
  if (bits >= 31) return std::numeric_limits<std::int32_t>::max();
  return std::int32_t{1} << bits;
}

std::vector<std::string> ScreenModeArguments(std::int32_t width, std::int32_t height, std::int32_t bits) {
  return {"/w" + std::to_string(width), "/h" + std::to_string(height), "/b" + std::to_string(bits)};
}

bool RunScreenModeBatch(std::int32_t width, std::int32_t height, std::int32_t bits) {
  const std::string script = platform::ResolveGamePath(GameFolder, game_files::kScreenModeScript.path);
  if (platform::StartProgram(script, ScreenModeArguments(width, height, bits))) return true;
  platform::MessageBox(kCannotStart, "Error", platform::MessageIcon::Warning);
  return false;
}

bool ChangeScreenMode(std::int32_t width, std::int32_t height, std::int32_t /*colours*/, std::int32_t bits) {
  return RunScreenModeBatch(width, height, bits);
}

bool CheckScreenMode() {
  SavedScreenModeRecord& saved = Settings.SavedScreenMode;
  Settings.DisplayScale = 1.0;
  const platform::DisplayMode display = platform::CurrentDisplayMode();
  Settings.DisplayScale = DisplayScaleFor(display.PixelsPerInch);

  saved.ScreenModeChecked = 1;

  saved.Width = display.Width;
  saved.Height = display.Height;
  saved.BitsPerPixel = display.BitsPerPixel;
  saved.Colours = ColoursForBits(display.BitsPerPixel);

  if (!ScreenModeNoticeShown()) {
    saved.RestoreNeeded = 0;
    return true;
  }

  Screens().Repaint(FormId::F0_KARA);
  FF_WAIT_MS(kNoticeWaitMs);

  // Only the size changes: the script gets the depth the display has.
  if (ChangeScreenMode(kGameWidth, kGameHeight, saved.Colours, saved.BitsPerPixel)) {
    FF_WAIT_MS(kModeChangeWaitMs);
    saved.RestoreNeeded = 1;
    return true;
  }

  platform::ShowMessage(kChangeByHand);
  Screens().Close(FormId::F0_KARA);
  Screens().Close(FormId::f_mapa);
  return false;
}

bool ScreenModeNoticeShown() {
  const SavedScreenModeRecord& saved = Settings.SavedScreenMode;
  return saved.ScreenModeChecked == 1 && (saved.Width != kGameWidth || saved.Height != kGameHeight);
}

void RestoreScreenMode() {
  const SavedScreenModeRecord& saved = Settings.SavedScreenMode;
  if (saved.RestoreNeeded != 1) return;
  // A restore that cannot start has said so; the game ends all the same.
  ChangeScreenMode(saved.Width, saved.Height, saved.Colours, saved.BitsPerPixel);
}

}  // namespace vantor
