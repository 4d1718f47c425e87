#include "platform/ui/application.h"

#include <QApplication>
#include <QWidget>

#include "platform/ui/desktop_sound.h"

namespace vantor::platform {

int RunApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Vantor");
  InstallDesktopSound();
  QWidget window;
  window.setWindowTitle("Vantor");
  window.setFixedSize(kScreenWidth, kScreenHeight);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::black);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  window.show();
  return QApplication::exec();
}

}  // namespace vantor::platform
