#include "platform/ui/program_watch.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include "platform/sys/start_program.h"
#include "platform/ui/error_boundary.h"

namespace vantor::platform {
namespace {

// Often enough that a failing opener is told before the player wonders.
constexpr int kLookEveryMs = 200;

QPointer<QTimer> timer;

void Look() {
  bool running = false;
  RunHandler([&] { running = CollectEndedPrograms(); });
  // The timer is started again only now: a failure told in a message box
  // runs an event loop of its own meanwhile.
  if (running && timer) timer->start();
}

void Watch() {
  if (!timer) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;         // the next start collects
    timer = new QTimer(app);  // goes with the application
    timer->setSingleShot(true);
    timer->setInterval(kLookEveryMs);
    QObject::connect(timer, &QTimer::timeout, Look);
  }
  if (!timer->isActive()) timer->start();
}

}  // namespace

void InstallProgramWatch() { SetProgramWatch(Watch); }

}  // namespace vantor::platform
