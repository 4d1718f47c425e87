#pragma once
// Drives the real screens in tests on the headless desktop: the game window
// for a suite, clicks at pixel positions delivered to the control under the
// point (as the desktop does, which a click sent to the form would not),
// answers for modal forms from queued callbacks, and pixels read back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>

#include "platform/sys/colour.h"
#include "platform/test_application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/game_window.h"

namespace vantor::testing {

// A suite of screen tests: the game window lives as long as the suite, the
// application as long as the test program.
class ScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    TestApplication();
    QWidget* window = platform::GameWindow::Get().Widget();
    window->show();
    // The keyboard goes to the active window only.
    window->activateWindow();
    for (int i = 0; i < 100 && !window->isActiveWindow(); ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  static void TearDownTestSuite() { platform::GameWindow::Destroy(); }
  // A modal form nobody answers would wait for ever: after a while the
  // test fails and every modal loop ends. The while is long: a whole
  // contest under the sanitizers, on a busy machine, takes well over 10 s.
  void SetUp() override {
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [] {
      ADD_FAILURE() << "a modal form was still waiting after " << kPatienceMs << " ms";
      platform::GameWindow::Get().Terminate();
    });
    watchdog_.start(kPatienceMs);
  }
  void TearDown() override {
    watchdog_.stop();
    if (platform::GameWindow* window = platform::GameWindow::Existing()) window->ClearTermination();
  }

  static constexpr int kPatienceMs = 60000;

 private:
  QTimer watchdog_;
};

inline QWidget* GameWindowWidget() { return platform::GameWindow::Get().Widget(); }

// The widget the desktop would give a press at (x, y) of the window.
inline QWidget* WidgetAt(int x, int y) {
  QWidget* window = GameWindowWidget();
  QWidget* child = window->childAt(x, y);
  return child ? child : window;
}

namespace detail {

inline QPointer<QWidget>& Grabber() {
  static QPointer<QWidget> widget;
  return widget;
}

inline void Send(QWidget* target, QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held) {
  const QPoint global = GameWindowWidget()->mapToGlobal(QPoint(x, y));
  const QPointF local = target->mapFromGlobal(QPointF(global));
  QMouseEvent event(type, local, QPointF(global), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

}  // namespace detail

// Window coordinates. The release goes where the press went, as the desktop
// holds the mouse for the widget that was pressed.
inline void Press(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
  QWidget* target = WidgetAt(x, y);
  detail::Grabber() = target;
  detail::Send(target, QEvent::MouseButtonPress, x, y, button, button);
}

inline void Release(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
  QWidget* target = detail::Grabber() ? detail::Grabber().data() : WidgetAt(x, y);
  detail::Grabber() = nullptr;
  detail::Send(target, QEvent::MouseButtonRelease, x, y, button, Qt::NoButton);
}

inline void Move(int x, int y, Qt::MouseButtons held = Qt::NoButton) {
  QWidget* target = detail::Grabber() ? detail::Grabber().data() : WidgetAt(x, y);
  detail::Send(target, QEvent::MouseMove, x, y, Qt::NoButton, held);
}

inline void Click(int x, int y) {
  Press(x, y);
  Release(x, y);
}

// Form coordinates.
inline void Click(const platform::Form& form, int x, int y) { Click(form.Left() + x, form.Top() + y); }
inline void Press(const platform::Form& form, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
  Press(form.Left() + x, form.Top() + y, button);
}

// The middle of a control.
inline void Click(const platform::Control& control) {
  const QPoint centre = control.Widget()->mapTo(GameWindowWidget(), control.Widget()->rect().center());
  Click(centre.x(), centre.y());
}

// A key for the widget that has the keyboard.
inline void Key(int qtKey, const QString& text = {}) {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : GameWindowWidget();
  QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &release);
}

inline void Type(const QString& text) {
  for (const QChar c : text) Key(0, QString(c));
}

// Runs `action` from the event loop that runs next: the way to answer a
// modal form that the test is about to open.
inline void Later(std::function<void()> action) { QTimer::singleShot(0, qApp, std::move(action)); }

// Runs `action` once `ready` holds, from whichever event loop runs then: the
// way to answer the screens a chain opens one inside the other.
inline void When(std::function<bool()> ready, std::function<void()> action) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, ready = std::move(ready), action = std::move(action)] {
    if (!ready()) return;
    timer->stop();
    timer->deleteLater();
    action();
  });
  timer->start();
}

// For keys that should close a modal form: once armed, a form still up a
// second later is closed by `close`, so that the test goes on, and
// ClosedInTime() says the keys did not close it.
class LeftOpenRescue {
 public:
  explicit LeftOpenRescue(std::function<void()> close) : close_(std::move(close)) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      closedInTime_ = false;
      close_();
    });
  }
  void Arm() { timer_.start(1000); }
  bool ClosedInTime() const { return closedInTime_; }

 private:
  std::function<void()> close_;
  QTimer timer_;
  bool closedInTime_ = true;
};

// Lets the event loop run until `done` or the time is up; answers `done`.
inline bool RunUntil(const std::function<bool()>& done, int timeoutMs = 3000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Lets every queued paint and event run.
inline void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// What the window shows, rendered from its widgets.
inline QImage Grab() { return GameWindowWidget()->grab().toImage(); }
// What was last pushed to the screen, without painting anything anew.
inline QImage ScreenContents() {
  QWidget* window = GameWindowWidget();
  return window->screen()->grabWindow(window->winId()).toImage();
}

inline Colour PixelAt(const QImage& image, int x, int y) { return platform::FromQRgb(image.pixel(x, y)); }

// Whether the colour stands anywhere in the rectangle of the image.
inline bool HasColourIn(const QImage& image, const platform::Rect& area, Colour colour) {
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (PixelAt(image, x, y) == colour) return true;
  return false;
}

}  // namespace vantor::testing
