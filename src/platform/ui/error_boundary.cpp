#include "platform/ui/error_boundary.h"

#include <cstdio>
#include <exception>
#include <string>

#include "platform/sys/plain_message.h"
#include "platform/ui/game_window.h"

namespace vantor::platform {
namespace {

// Handlers keep running inside an error's dialog (timers), so errors may
// nest; past a few deep they go to standard error, so that one fault never
// becomes an endless stack of dialogs.
constexpr int kMaxNestedReports = 4;
int reporting = 0;

void Report(const std::string& text) noexcept {
  if (reporting >= kMaxNestedReports) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return;
  }
  ++reporting;
  try {
    ShowMessage(text);
  } catch (...) {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
  --reporting;
}

}  // namespace

void RunHandler(std::function<void()> handler) noexcept {
  if (handler) {
    try {
      handler();
    } catch (const std::exception& e) {
      Report(e.what());
    } catch (...) {
      Report("Unknown error");
    }
  }
  if (GameWindow* window = GameWindow::Existing()) window->ScheduleRepaint();
}

}  // namespace vantor::platform
