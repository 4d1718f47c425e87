#include "platform/ui/application.h"

#include <QApplication>
#include <QWidget>
#include <optional>

#include "platform/sys/dialogs.h"
#include "platform/sys/plain_message.h"
#include "platform/ui/desktop_dialogs.h"
#include "platform/ui/desktop_sound.h"
#include "platform/ui/error_boundary.h"
#include "platform/ui/game_window.h"
#include "platform/ui/message_dialog.h"

namespace vantor::platform {
namespace {

std::string title = "Vantor";

}  // namespace

int RunApplication(int argc, char** argv, const StartUp& start) {
  // The program makes its application; a test program has its own already.
  std::optional<QApplication> app;
  if (!QCoreApplication::instance()) app.emplace(argc, argv);
  QApplication::setApplicationName("Vantor");
  InstallDesktopSound();
  GameWindow& window = GameWindow::Get();
  DesktopDialogs dialogs;
  SetPlainMessageSink(ShowPlainMessageInWindow);
  SetDialogProvider(&dialogs);
  window.Widget()->show();

  std::shared_ptr<void> screens;
  RunHandler([&] {
    if (start) screens = start();
  });
  int result = 0;
  if (!window.Terminated()) {
    window.SetMainLoopRunning(true);
    result = QApplication::exec();
    window.SetMainLoopRunning(false);
  }

  screens.reset();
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
  if (GameWindow* window = GameWindow::Existing()) window->Widget()->showMinimized();
}

void TerminateApplication() {
  if (GameWindow* window = GameWindow::Existing()) window->Terminate();
}

bool ApplicationTerminated() {
  const GameWindow* window = GameWindow::Existing();
  return window && window->Terminated();
}

void SetMainForm(Form& form) { GameWindow::Get().SetMainForm(&form); }

Form* ActiveForm() {
  const GameWindow* window = GameWindow::Existing();
  return window ? window->ActiveForm() : nullptr;
}

void SetApplicationTitle(std::string_view newTitle) {
  title = newTitle;
  if (GameWindow* window = GameWindow::Existing()) {
    window->Widget()->setWindowTitle(QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size())));
  }
}

const std::string& ApplicationTitle() { return title; }

}  // namespace vantor::platform
