#include "platform/ui/display.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtMath>

namespace vantor::platform {
namespace {

QScreen* ScreenOfTheWindow() {
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window->isVisible() && window->screen()) return window->screen();
  }
  return QGuiApplication::primaryScreen();
}

}  // namespace

DisplayMode DesktopDisplay::Mode() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
  const QScreen* screen = ScreenOfTheWindow();
  if (!screen) return {};
  // Qt measures screens in scaled pixels; the mode is in device pixels, and
  // the desktop's resolution is the logical one before Qt's scaling.
  const qreal ratio = screen->devicePixelRatio();
  const QRect area = screen->geometry();
  DisplayMode mode;
  mode.Width = qRound(area.width() * ratio);
  mode.Height = qRound(area.height() * ratio);
  mode.BitsPerPixel = screen->depth();
  mode.PixelsPerInch = qRound(screen->logicalDotsPerInch() * ratio);
  return mode;
}

}  // namespace vantor::platform
