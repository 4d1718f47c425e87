#include "platform/ui/application.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "platform/sys/dialogs.h"
#include "platform/sys/display.h"
#include "platform/sys/plain_message.h"
#include "platform/ui/desktop_dialogs.h"
#include "platform/ui/desktop_session.h"
#include "platform/ui/desktop_sound.h"
#include "platform/ui/display.h"
#include "platform/ui/error_boundary.h"
#include "platform/ui/game_window.h"
#include "platform/ui/input_script.h"
#include "platform/ui/message_dialog.h"
#include "platform/ui/program_watch.h"
#include "platform/ui/session_end.h"

namespace vantor::platform {
namespace {

std::string title = "Vantor";

// The desktop shows the window a moment after it is asked to; waits no longer.
constexpr int kExposureWaitMs = 2000;

class ExposureWatch final : public QObject {
 public:
  ExposureWatch(QWindow& window, QEventLoop& loop) : window_(window), loop_(loop) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose && window_.isExposed()) loop_.quit();
    return false;
  }

 private:
  QWindow& window_;
  QEventLoop& loop_;
};

// A busy wait shows only what reaches a window the desktop has put on the
// screen. The window is asked for before the screens are made, and the
// desktop puts it up meanwhile; the screen-mode check's modal loop takes the
// exposure in, long before its wait. This makes sure of it before the game
// goes on.
void AwaitExposure(GameWindow& game) {
  QWindow* window = game.TopLevel()->windowHandle();
  if (!window || window->isExposed()) return;
  QEventLoop loop;
  ExposureWatch watch(*window, loop);
  window->installEventFilter(&watch);
  QTimer::singleShot(kExposureWaitMs, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  window->removeEventFilter(&watch);
}

}  // namespace

int RunApplication(int argc, char** argv, const StartUp& start, const Ending& ending) {
  // The program makes its application; a test program has its own already.
  std::optional<QApplication> app;
  if (!QCoreApplication::instance()) {
    if (!CheckDesktopSession()) return kNoDesktopExitCode;
    ConnectToDesktop([&] { app.emplace(argc, argv); });
  }
  QApplication::setApplicationName("Vantor");
  InstallDesktopSound();
  InstallProgramWatch();
  GameWindow& window = GameWindow::Get();
  SessionEnd sessionEnd;
  DesktopDialogs dialogs;
  DesktopDisplay display;
  SetPlainMessageSink(ShowPlainMessageInWindow);
  SetDialogProvider(&dialogs);
  SetDesktopDisplay(&display);
  window.Show();
  std::shared_ptr<void> screens;
  RunHandler([&] {
    if (start) screens = start();
  });
  AwaitExposure(window);
  StartInputScript();
  int result = 0;
  if (!window.Terminated()) {
    window.SetMainLoopRunning(true);
    result = QApplication::exec();
    window.SetMainLoopRunning(false);
  }
  if (sessionEnd.Signal() != 0) {
    RunHandler(ending);
    result = 128 + sessionEnd.Signal();
  } else if (window.ClosedFromDesktop()) {
    RunHandler(ending);
  }

  screens.reset();
  SetDesktopDisplay(nullptr);
  SetDialogProvider(nullptr);
  SetPlainMessageSink(nullptr);
  GameWindow::Destroy();
  return result;
}

void ProcessMessages() {
  if (GameWindow* window = GameWindow::Existing()) window->ScheduleRepaint();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void MinimizeApplication() {
  if (GameWindow* window = GameWindow::Existing()) window->TopLevel()->showMinimized();
}

void TerminateApplication() {
  if (GameWindow* window = GameWindow::Existing()) window->Terminate();
}

bool ApplicationTerminated() {
  const GameWindow* window = GameWindow::Existing();
  return window && window->Terminated();
}

void SetMainForm(Form& form) { GameWindow::Get().SetMainForm(&form); }

void SetCloseQuestion(std::function<bool()> mayClose) {
  if (mayClose) {
    GameWindow::Get().SetCloseQuestion(std::move(mayClose));
  } else if (GameWindow* window = GameWindow::Existing()) {
    window->SetCloseQuestion(nullptr);
  }
}

Form* ActiveForm() {
  const GameWindow* window = GameWindow::Existing();
  return window ? window->ActiveForm() : nullptr;
}

void SetApplicationTitle(std::string_view newTitle) {
  title = newTitle;
  if (GameWindow* window = GameWindow::Existing()) {
    window->SetTitle(QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size())));
  }
}

const std::string& ApplicationTitle() { return title; }

}  // namespace vantor::platform
