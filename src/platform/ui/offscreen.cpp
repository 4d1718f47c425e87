#include "platform/ui/offscreen.h"

#include <unistd.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace vantor::platform {

struct OffscreenSession::Application {
  int argc = 1;
  char name[8] = "vantor";
  char* argv[2] = {name, nullptr};
  QGuiApplication app{argc, argv};
};

OffscreenSession::OffscreenSession() {
  if (QCoreApplication::instance() != nullptr) return;
  // No display, and no scaling: pictures come out at their own pixel size.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                           "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"}) {
    unsetenv(name);
  }
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    // A private runtime folder, as the desktop would give one.
    const auto dir = std::filesystem::temp_directory_path() / ("vantor-runtime-" + std::to_string(getuid()));
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, error);
    if (!error) setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  }
  app_ = std::make_unique<Application>();
}

OffscreenSession::~OffscreenSession() = default;

}  // namespace vantor::platform
