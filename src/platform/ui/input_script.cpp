#include "platform/ui/input_script.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/game_window.h"

namespace vantor::platform {
namespace {

constexpr int kPollMs = 100;

struct Step {
  std::string what;
  std::string text;
  int x = 0;
  int y = 0;
  unsigned colour = 0;
  int ms = 0;
  int line = 0;
};

class Player {
 public:
  explicit Player(std::vector<Step> steps) : steps_(std::move(steps)) {}

  void Next() {
    if (next_ >= steps_.size()) return;
    const Step& step = steps_[next_];
    if (step.what == "wait") {
      ++next_;
      QTimer::singleShot(step.ms, [this] { Next(); });
      return;
    }
    if (step.what == "hint") {
      if (waited_ == 0) {
        Move(step.x, step.y);
      } else if (waited_ == kPollMs) {
        RestPointer(step.x, step.y);
      } else if (const std::string shown = ShownHint(); !shown.empty()) {
        std::printf("input script: hint %s\n", shown.c_str());
        std::fflush(stdout);
        waited_ = 0;
        ++next_;
        QTimer::singleShot(0, [this] { Next(); });
        return;
      } else if (waited_ > step.ms) {
        Fail(step, "no hint showed");
        return;
      }
      waited_ += kPollMs;
      QTimer::singleShot(kPollMs, [this] { Next(); });
      return;
    }
    if (step.what == "until") {
      if (PixelAt(step.x, step.y) == step.colour) {
        std::printf("input script: seen %d %d %06x\n", step.x, step.y, step.colour);
        std::fflush(stdout);
        waited_ = 0;
        ++next_;
        QTimer::singleShot(0, [this] { Next(); });
      } else if ((waited_ += kPollMs) > step.ms) {
        Fail(step, "the pixel has colour " + Hex(PixelAt(step.x, step.y)));
      } else {
        QTimer::singleShot(kPollMs, [this] { Next(); });
      }
      return;
    }
    ++next_;
    if (step.what == "click") Click(step.x, step.y);
    if (step.what == "type") Type(step.text);
    // Later, as the desktop sends it, so that the question it may ask does not hold up the script.
    if (step.what == "close") QTimer::singleShot(0, [] { GameWindow::Get().TopLevel()->close(); });
    QTimer::singleShot(0, [this] { Next(); });
  }

 private:
  static std::string Hex(unsigned colour) {
    char text[8];
    std::snprintf(text, sizeof text, "%06x", colour);
    return text;
  }
  // Only the one pixel is drawn: a grab of the whole frame would hold
  // megabytes the game itself never does.
  static unsigned PixelAt(int x, int y) {
    QWidget* frame = GameWindow::Get().Widget();
    if (!frame->rect().contains(x, y)) return 0;
    const QImage shown = frame->grab(QRect(x, y, 1, 1)).toImage();
    return shown.isNull() ? 0 : static_cast<unsigned>(shown.pixel(0, 0)) & 0xFFFFFFu;
  }
  // As the desktop delivers it: to the window, which finds the control under
  // the point. Posted, so that a modal form the click opens does not hold
  // up the script.
  static void Click(int x, int y) {
    Post(x, y, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    Post(x, y, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    Post(x, y, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  }
  static void Move(int x, int y) { Post(x, y, QEvent::MouseMove, Qt::NoButton, Qt::NoButton); }
  // What the toolkit does when the pointer has rested: it asks the widget
  // under it for its hint. Posted moves are not the desktop's own, so the
  // toolkit's timer never starts for them.
  static void RestPointer(int x, int y) {
    QWidget* top = GameWindow::Get().TopLevel();
    QWindow* window = top->windowHandle();
    if (!window) return;
    const QPoint at = GameWindow::Get().TopLevelPointOf(QPoint(x, y));
    QWidget* target = top->childAt(at);
    if (!target) target = top;
    QHelpEvent help(QEvent::ToolTip, target->mapFrom(top, at), window->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &help);
  }
  // The text of the hint window the desktop shows, if any.
  static std::string ShownHint() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (!widget->inherits("QTipLabel") || !widget->isVisible()) continue;
      if (!widget->windowHandle() || !widget->windowHandle()->isExposed()) continue;
      if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    }
    return {};
  }
  static void Post(int x, int y, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    QWindow* window = GameWindow::Get().TopLevel()->windowHandle();
    if (!window) return;
    const QPointF at(GameWindow::Get().TopLevelPointOf(QPoint(x, y)));
    const QPointF global = window->mapToGlobal(at.toPoint());
    QCoreApplication::postEvent(window, new QMouseEvent(type, at, at, global, button, held, Qt::NoModifier,
                                                        QPointingDevice::primaryPointingDevice()));
  }
  // To the control that has the keyboard, as the desktop sends it.
  static void Type(const std::string& text) {
    QWindow* window = GameWindow::Get().TopLevel()->windowHandle();
    if (!window) return;
    for (const char c : text) {
      const QString typed(QChar::fromLatin1(c));
      QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, typed));
      QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, 0, Qt::NoModifier, typed));
    }
  }
  void Fail(const Step& step, const std::string& why) {
    std::fprintf(stderr, "input script: line %d (%s): %s\n", step.line, step.what.c_str(), why.c_str());
    next_ = steps_.size();
    GameWindow::Get().Terminate();
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  int waited_ = 0;
};

std::unique_ptr<Player> player;

}  // namespace

void StartInputScript() {
  const char* name = std::getenv("VANTOR_INPUT_SCRIPT");
  if (!name || !*name) return;
  std::ifstream file(name);
  if (!file) {
    std::fprintf(stderr, "input script: cannot read %s\n", name);
    return;
  }
  std::vector<Step> steps;
  int number = 0;
  for (std::string text; std::getline(file, text);) {
    ++number;
    std::istringstream words(text);
    Step step;
    step.line = number;
    if (!(words >> step.what)) continue;
    bool good = true;
    if (step.what == "wait") {
      good = static_cast<bool>(words >> step.ms);
    } else if (step.what == "click") {
      good = static_cast<bool>(words >> step.x >> step.y);
    } else if (step.what == "hint") {
      good = static_cast<bool>(words >> step.x >> step.y >> step.ms);
    } else if (step.what == "type") {
      good = static_cast<bool>(words >> step.text);
    } else if (step.what == "until") {
      good = static_cast<bool>(words >> step.x >> step.y >> std::hex >> step.colour >> std::dec >> step.ms);
    } else {
      good = step.what == "close";
    }
    if (!good) {
      std::fprintf(stderr, "input script: line %d is not a step: %s\n", number, text.c_str());
      return;
    }
    steps.push_back(step);
  }
  player = std::make_unique<Player>(std::move(steps));
  QTimer::singleShot(0, [] { player->Next(); });
}

}  // namespace vantor::platform
