#include "platform/ui/desktop_session.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace vantor::platform {
namespace {

constexpr const char* kNeedsDesktop = "Vantor needs a graphical desktop session (X11 or Wayland)";

bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

void Say(const std::string& detail) {
  std::fprintf(stderr, "%s: %s.\n", kNeedsDesktop, detail.c_str());
  std::fflush(stderr);
}

// What the platform plugin says while it connects is held back: on failure
// its reason goes into the one line, on success it is passed on as it came.
struct Held {
  QtMsgType type;
  std::string category;
  QString text;
};

QtMessageHandler passOn = nullptr;
std::vector<Held> held;

void WhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const bool platform = context.category && std::strncmp(context.category, "qt.qpa", 6) == 0;
  if (type == QtFatalMsg) {
    std::string reason = "the desktop could not be reached";
    for (const Held& message : held) {
      if (message.type == QtWarningMsg || message.type == QtCriticalMsg) {
        reason = message.text.toStdString();
        break;
      }
    }
    Say(reason);
    std::fflush(nullptr);
    std::_Exit(kNoDesktopExitCode);  // inside the toolkit's start: nothing of ours to end yet
  }
  if (platform) {
    held.push_back({type, context.category, text});
  } else if (passOn) {
    passOn(type, context, text);
  }
}

}  // namespace

bool CheckDesktopSession() {
  if (Named("QT_QPA_PLATFORM") || Named("DISPLAY") || Named("WAYLAND_DISPLAY")) return true;
  Say("start it from the desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  return false;
}

void ConnectToDesktop(const std::function<void()>& makeApplication) {
  held.clear();
  passOn = qInstallMessageHandler(WhileConnecting);
  makeApplication();
  qInstallMessageHandler(passOn);
  for (const Held& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    qt_message_output(message.type, context, message.text);
  }
  held.clear();
}

}  // namespace vantor::platform
