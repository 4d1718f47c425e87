// The game on a screen of 1920 x 1080: the window fills the screen and shows
// the 800 x 600 frame enlarged, centred on black; the desktop's clicks and
// keys land on the frame pixel the player sees, and the frame itself stays
// 800 x 600 for every screen and test.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/content/catalogue.h"
#include "core/draw/load_pictures.h"
#include "core/game/life_cycle.h"
#include "core/state/game_state.h"
#include "frontend/forms/main_menu_form.h"
#include "frontend/start/form_set.h"
#include "frontend/start/program_start.h"
#include "platform/sys/frame_fit.h"
#include "platform/temp_folder.h"
#include "platform/ui/application.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/error_boundary.h"
#include "platform/ui/label.h"
#include "platform/ui/message_dialog.h"
#include "platform/ui/text_controls.h"
#include "support/dialog_script.h"
#include "support/fake_screens.h"
#include "support/fake_time.h"
#include "support/message_recorder.h"
#include "support/placement_wait.h"
#include "support/screen_driver.h"

namespace vantor {
namespace {

// Before the application starts: the headless desktop gets one screen of
// 1920 x 1080 (the build writes its description).
[[maybe_unused]] const bool kBigScreen = [] {
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" VANTOR_SCREEN_CONFIG, 1);
  return true;
}();

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr Colour kMenuColour = Rgb(20, 110, 190);
constexpr Colour kLogoColour = Rgb(250, 40, 30);
constexpr Colour kGround = Rgb(20, 120, 40);

using platform::GameWindow;

QWidget* Desktop() { return GameWindow::Get().TopLevel(); }
QPoint OnScreen(int frameX, int frameY) { return GameWindow::Get().TopLevelPointOf(QPoint(frameX, frameY)); }

// As the desktop delivers input: to the window it shows, at screen pixels.
void SendMouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QWindow* window = Desktop()->windowHandle();
  ASSERT_NE(window, nullptr);
  const QPointF local(at);
  QMouseEvent event(type, local, local, window->mapToGlobal(local), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &event);
}

void ClickOnScreen(QPoint at) {
  SendMouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
  SendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  SendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void TypeOnScreen(const QString& text) {
  QWindow* window = Desktop()->windowHandle();
  ASSERT_NE(window, nullptr);
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(window, &release);
  }
}

QImage Presented() { return Desktop()->grab().toImage(); }
// What was last pushed to the screen, without painting anything anew.
QImage PushedToScreen() { return Desktop()->screen()->grabWindow(Desktop()->winId()).toImage(); }

Colour PixelAt(const QImage& image, QPoint at) { return testing::PixelAt(image, at.x(), at.y()); }

// The game window of a suite, shown by the desktop as the program shows it.
class ScaledScreenTest : public testing::ScreenTest {
 protected:
  static void SetUpTestSuite() {
    testing::TestApplication();
    GameWindow::Get().Show();
    Desktop()->activateWindow();
    for (int i = 0; i < 100 && !Desktop()->isActiveWindow(); ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
};

class ScaledFrameTest : public ScaledScreenTest {
 protected:
  void SetUp() override {
    ScaledScreenTest::SetUp();
    screen_.OnPaint = [this] {
      screen_.Canvas().brush = {kGround, platform::BrushStyle::Solid};
      screen_.Canvas().FillRect(platform::Bounds(0, 0, 800, 600));
    };
    screen_.Show();
    testing::Settle();
  }
  platform::Form screen_;
};

TEST_F(ScaledFrameTest, TheWindowFillsTheScreenWhileTheFrameStays800By600) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_EQ(screen->geometry(), QRect(0, 0, kScreenWidth, kScreenHeight)) << "the headless screen of the build";
  EXPECT_NE(Desktop(), GameWindow::Get().Widget());
  EXPECT_EQ(Desktop()->geometry(), screen->geometry());
  EXPECT_TRUE(Desktop()->isFullScreen());
  EXPECT_EQ(Desktop()->windowTitle().toStdString(), platform::ApplicationTitle());
  EXPECT_EQ(GameWindow::Get().Widget()->size(), QSize(800, 600));
  EXPECT_EQ(testing::Grab().size(), QSize(800, 600));
  // 1.8 times, 240 pixels of black left and right.
  EXPECT_EQ(OnScreen(0, 0), QPoint(240, 0));
  EXPECT_EQ(OnScreen(799, 599), QPoint(1679, 1079));
}

TEST_F(ScaledFrameTest, ThePresentedPictureIsTheFrameEnlargedOnBlack) {
  const QImage shown = Presented();
  ASSERT_EQ(shown.size(), QSize(kScreenWidth, kScreenHeight));
  EXPECT_EQ(PixelAt(shown, OnScreen(400, 300)), kGround);
  for (const QPoint border : {QPoint(0, 0), QPoint(239, 540), QPoint(1680, 540), QPoint(1919, 1079)}) {
    EXPECT_EQ(PixelAt(shown, border), colours::kBlack) << border.x() << ", " << border.y();
  }
  EXPECT_EQ(PixelAt(shown, QPoint(240, 540)), kGround);
  EXPECT_EQ(PixelAt(shown, QPoint(1679, 540)), kGround);
}

// A busy wait shows what was drawn before it spins, with no event handled.
TEST_F(ScaledFrameTest, APresentDuringABusyWaitPutsTheDrawingOnTheScreenAtOnce) {
  screen_.Canvas().brush = {colours::kYellow, platform::BrushStyle::Solid};
  screen_.Canvas().FillRect(platform::Bounds(100, 100, 200, 160));
  EXPECT_NE(PixelAt(PushedToScreen(), OnScreen(150, 130)), colours::kYellow);
  GameWindow::Get().Present();
  const QImage pushed = PushedToScreen();
  EXPECT_EQ(PixelAt(pushed, OnScreen(150, 130)), colours::kYellow);
  EXPECT_EQ(PixelAt(pushed, OnScreen(300, 300)), kGround);
}

// The parts of the enlarged picture that the desktop's window paints.
class ViewportPaints final : public QObject {
 public:
  ViewportPaints() : viewport_(qobject_cast<QAbstractScrollArea*>(Desktop())->viewport()) {
    viewport_->installEventFilter(this);
  }
  ~ViewportPaints() override { viewport_->removeEventFilter(this); }

  QRegion painted;
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      painted |= static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }

 private:
  QWidget* viewport_;
};

// Enlarged, a handler that draws nothing costs no scaling of the frame, and
// what one draws is scaled alone, at the event loop as in a busy wait.
TEST_F(ScaledFrameTest, OnlyWhatWasDrawnIsEnlargedAgain) {
  ViewportPaints watch;
  platform::RunHandler([] {});
  testing::Settle();
  EXPECT_EQ(watch.paints, 0);

  const QRect drawn(OnScreen(100, 100), OnScreen(109, 109));
  platform::RunHandler([&] {
    screen_.Canvas().brush = {colours::kYellow, platform::BrushStyle::Solid};
    screen_.Canvas().FillRect(platform::Bounds(100, 100, 10, 10));
  });
  testing::Settle();
  EXPECT_GT(watch.paints, 0);
  EXPECT_TRUE(watch.painted.contains(drawn));
  EXPECT_LT(watch.painted.boundingRect().width(), 60) << "the frame was enlarged whole";

  watch.painted = QRegion();
  screen_.Canvas().FillRect(platform::Bounds(300, 200, 10, 10));
  GameWindow::Get().Present();
  EXPECT_EQ(PixelAt(PushedToScreen(), OnScreen(305, 205)), colours::kYellow);
  EXPECT_LT(watch.painted.boundingRect().width(), 60) << "the frame was enlarged whole";
}

// At a whole factor every screen pixel is exactly the frame pixel it
// stands for, and the border is black: sharp, nothing redrawn or smoothed.
TEST_F(ScaledFrameTest, AtAWholeFactorEveryScreenPixelIsItsFramePixel) {
  platform::Label title(screen_, "Vantor at twice the size");
  title.SetBounds(300, 280, 0, 0);
  title.SetFont({"Arial", 16, colours::kYellow, true, false, false});
  screen_.Canvas().pen.colour = colours::kWhite;
  screen_.Canvas().MoveTo(10, 10);
  screen_.Canvas().LineTo(790, 590);
  Desktop()->showNormal();
  Desktop()->setGeometry(0, 0, 2560, 1440);
  testing::Settle();
  ASSERT_EQ(Desktop()->size(), QSize(2560, 1440));
  const platform::FrameFit fit = platform::FitFrame(2560, 1440);
  ASSERT_EQ(fit.Factor, 2);
  EXPECT_EQ(OnScreen(0, 0), QPoint(fit.Left + 1, fit.Top + 1));  // in its 2 x 2 block

  const QImage frame = testing::Grab();
  const QImage shown = Presented();
  ASSERT_EQ(shown.size(), QSize(2560, 1440));
  int wrong = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const auto pixel = platform::FramePointAt(fit, x, y);
      const QRgb wanted = pixel ? frame.pixel(pixel->X, pixel->Y) : qRgb(0, 0, 0);
      if ((shown.pixel(x, y) & 0xFFFFFFu) != (wanted & 0xFFFFFFu) && ++wrong <= 5) {
        ADD_FAILURE() << "screen pixel " << x << ", " << y;
      }
    }
  }
  EXPECT_EQ(wrong, 0);

  GameWindow::Get().Show();
  testing::Settle();
  EXPECT_EQ(Desktop()->size(), QSize(kScreenWidth, kScreenHeight));
  EXPECT_EQ(OnScreen(0, 0), QPoint(240, 0));
}

// Shown smoothed (1920 x 1080 is 1.8 times the frame), every screen pixel is
// the frame's own picture enlarged into its rectangle, and black around it,
// whether the window paints it whole or the frame is pushed after a drawing.
TEST_F(ScaledFrameTest, AtAFractionalFactorTheScreenIsTheFramesPictureSmoothedOntoBlack) {
  platform::Label title(screen_, "Vantor, smoothed");
  title.SetBounds(300, 280, 0, 0);
  title.SetFont({"Arial", 16, colours::kYellow, true, false, false});
  screen_.Canvas().pen.colour = colours::kWhite;
  screen_.Canvas().MoveTo(0, 0);
  screen_.Canvas().LineTo(799, 599);
  screen_.Canvas().brush = {colours::kYellow, platform::BrushStyle::Solid};
  screen_.Canvas().FillRect(platform::Bounds(0, 590, 10, 600));  // at the frame's edge
  GameWindow::Get().Present();
  const platform::FrameFit fit = platform::FitFrame(kScreenWidth, kScreenHeight);
  ASSERT_FALSE(fit.Sharp());

  QImage wanted(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
  wanted.fill(Qt::black);
  {
    QPainter painter(&wanted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(fit.Left, fit.Top, fit.Width, fit.Height), testing::Grab());
  }
  for (const QImage& shown : {Presented(), PushedToScreen()}) {
    ASSERT_EQ(shown.size(), wanted.size());
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if ((shown.pixel(x, y) & 0xFFFFFFu) != (wanted.pixel(x, y) & 0xFFFFFFu) && ++wrong <= 5) {
          ADD_FAILURE() << "screen pixel " << x << ", " << y;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// Every screen pixel the player presses reaches the frame as the frame pixel
// it shows (not the rounding of its scaled place, which at twice the size
// would take the right half of each block to the next pixel), and a press on
// the border reaches nothing.
TEST_F(ScaledFrameTest, APressOnAnyScreenPixelLandsOnTheFramePixelItShows) {
  std::vector<QPoint> pressed;
  screen_.OnMouseDown = [&](platform::MouseButton, int x, int y) { pressed.emplace_back(x, y); };
  for (const QSize size : {QSize(2560, 1440), QSize(kScreenWidth, kScreenHeight)}) {
    SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
    Desktop()->showNormal();
    Desktop()->setGeometry(QRect(QPoint(0, 0), size));
    testing::Settle();
    ASSERT_EQ(Desktop()->size(), size);
    const platform::FrameFit fit = platform::FitFrame(size.width(), size.height());
    std::vector<QPoint> screenPixels;
    for (int d = -3; d < 12; ++d) {
      screenPixels.emplace_back(fit.Left + d, fit.Top + 7 + d);
      screenPixels.emplace_back(fit.Left + fit.Width - 1 - d, fit.Top + fit.Height - 1 - d);
    }
    for (const QPoint at : screenPixels) {
      pressed.clear();
      SendMouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
      SendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
      SendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
      const auto pixel = platform::FramePointAt(fit, at.x(), at.y());
      if (pixel) {
        EXPECT_EQ(pressed, std::vector<QPoint>{QPoint(pixel->X, pixel->Y)}) << "at " << at.x() << ", " << at.y();
      } else {
        EXPECT_TRUE(pressed.empty()) << "the border at " << at.x() << ", " << at.y();
      }
    }
  }
  GameWindow::Get().Show();
  testing::Settle();
}

// A click goes to the control under the frame pixel seen, the keys to the
// control with the keyboard, and a modal form holds back the ones below.
TEST_F(ScaledFrameTest, ClicksAndKeysReachTheEditAndTheModalFormAboveIt) {
  platform::Edit name(screen_);
  name.SetBounds(45, 284, 169, 24);
  testing::Settle();
  ClickOnScreen(OnScreen(100, 296));
  EXPECT_EQ(GameWindow::Get().KeyboardWidget(), name.Widget());
  TypeOnScreen(QStringLiteral("Ann"));
  EXPECT_EQ(name.Text(), "Ann");

  bool answered = false;
  testing::Later([&] {
    auto* box = dynamic_cast<platform::MessageDialog*>(GameWindow::Get().TopModal());
    ASSERT_NE(box, nullptr);
    ClickOnScreen(OnScreen(100, 296));    // the edit under the box takes no click
    TypeOnScreen(QStringLiteral("xyz"));  // and no key: they are the box's
    const QWidget* ok = box->OkButton()->Widget();
    const QPoint centre = ok->mapTo(GameWindow::Get().Widget(), ok->rect().center());
    ClickOnScreen(OnScreen(centre.x(), centre.y()));
    answered = true;
  });
  platform::ShowPlainMessageInWindow("No pic for ...");
  EXPECT_TRUE(answered);
  TypeOnScreen(QStringLiteral("a"));
  EXPECT_EQ(name.Text(), "Anna");
}

// A combo box's list opens over the enlarged frame, enlarged with it, and a
// click on an item there picks it.
TEST_F(ScaledFrameTest, AComboBoxsListOpensEnlargedAndTakesTheClickOnAnItem) {
  platform::ComboBox names(screen_);
  names.SetBounds(241, 356, 165, 24);
  names.SetItems({"Maison Vell", "Atelier Noor", "Casa Lumen"});
  int changes = 0;
  names.OnChange = [&] { ++changes; };
  testing::Settle();
  ClickOnScreen(OnScreen(241 + 155, 356 + 12));  // its arrow
  testing::Settle();
  auto* combo = static_cast<QComboBox*>(names.Widget());
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(list->isVisible());
  QGraphicsProxyWidget* shownAt = list->window()->graphicsProxyWidget();
  ASSERT_NE(shownAt, nullptr) << "the list is shown in the game's window, not beside it";
  const QPoint item = list->viewport()->mapTo(list->window(), list->visualRect(combo->model()->index(2, 0)).center());
  const QPoint onScreen = shownAt->mapToScene(QPointF(item)).toPoint();
  ClickOnScreen(onScreen);
  testing::Settle();
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(names.ItemIndex(), 2);
  EXPECT_EQ(names.Text(), "Casa Lumen");
}

TEST_F(ScaledFrameTest, TheDesktopsCloseButtonEndsTheGame) {
  Desktop()->close();
  EXPECT_TRUE(GameWindow::Get().ClosedFromDesktop());
  EXPECT_TRUE(Desktop()->isVisible());  // the game's own ending closes it
}

void SavePicture(const std::string& path, const QImage& image) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
}

// The main menu as the program starts it, its pictures in one colour each.
class ScaledMenuTest : public ScaledScreenTest {
 protected:
  void SetUp() override {
    ScaledScreenTest::SetUp();
    SetPlacementWait(testing::NoPlacementWait);
    RunStartUpSequence(LoadSharedPictures);
    GameFolder = folder.str();
    QImage menu(800, 600, QImage::Format_RGB32);
    menu.fill(platform::ToQRgb(kMenuColour));
    SavePicture(folder.str() + "/SLI/SCR/FULL/menu.bmp", menu);
    // Red in the top-left quarter on purple, the colour left out.
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(platform::ToQRgb(colours::kPurple));
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 10; ++x) logo.setPixel(x, y, platform::ToQRgb(kLogoColour));
    }
    SavePicture(folder.str() + "/SLI/SCR/LABEL/LOGO.BMP", logo);
    screens = StartScreens();
    forms = static_cast<FormSet*>(screens.get());
    testing::Settle();
  }
  void TearDown() override {
    screens.reset();
    SetPlacementWait(nullptr);
    ScaledScreenTest::TearDown();
  }
  TF_MENI& Menu() { return static_cast<TF_MENI&>(forms->Get(FormId::F_MENI)); }
  QPoint CentreOf(const platform::Control& control) {
    const QWidget* widget = control.Widget();
    const QPoint centre = widget->mapTo(GameWindow::Get().Widget(), widget->rect().center());
    return OnScreen(centre.x(), centre.y());
  }

  testing::TempFolder folder;
  testing::FakeTime time;
  testing::DialogScript dialogs;
  testing::MessageRecorder messages;
  testing::FakeScreens fakes;
  std::shared_ptr<void> screens;
  FormSet* forms = nullptr;
};

TEST_F(ScaledMenuTest, AClickOnTheEnlargedButtonPressesItAndOneOnTheBorderNothing) {
  ASSERT_TRUE(Menu().Active());
  const platform::Form& choice = forms->Get(FormId::F_SCEN);

  ClickOnScreen(QPoint(120, 540));   // black, left of the frame
  ClickOnScreen(QPoint(1800, 200));  // black, right of it
  ClickOnScreen(OnScreen(23, 100));  // the frame pixel left of New Game
  testing::Settle();
  EXPECT_TRUE(Menu().Visible());
  EXPECT_TRUE(Menu().Active());
  EXPECT_FALSE(choice.Visible());

  const platform::Control& newGame = Menu().sbtNEW;
  ClickOnScreen(OnScreen(newGame.Widget()->x(), 100));  // its first column
  testing::Settle();
  EXPECT_TRUE(choice.Visible());
  EXPECT_EQ(forms->Tag(FormId::F_SCEN), 1);
  EXPECT_FALSE(Menu().Visible());

  forms->Get(FormId::F_SCEN).Hide();
  Menu().Show();
  testing::Settle();
  ClickOnScreen(CentreOf(Menu().sbtCampaign));
  testing::Settle();
  EXPECT_TRUE(choice.Visible());
  EXPECT_EQ(forms->Tag(FormId::F_SCEN), 100);
}

TEST_F(ScaledMenuTest, TheMenuIsPresentedEnlargedAtTheFramesColours) {
  const QImage frame = testing::Grab();
  ASSERT_EQ(frame.size(), QSize(800, 600));
  const QImage shown = Presented();
  EXPECT_EQ(PixelAt(shown, OnScreen(300, 300)), kMenuColour);
  EXPECT_EQ(PixelAt(shown, OnScreen(592, 447)), kLogoColour);
  EXPECT_EQ(PixelAt(shown, OnScreen(604, 452)), kMenuColour);  // the purple left out
  EXPECT_EQ(PixelAt(shown, QPoint(100, 100)), colours::kBlack);
  EXPECT_EQ(PixelAt(shown, QPoint(1819, 979)), colours::kBlack);
  // The button's caption is there, enlarged: some of its pixels are the frame's.
  const QPoint caption = CentreOf(Menu().sbtNEW);
  EXPECT_EQ(PixelAt(shown, caption) != kMenuColour, testing::PixelAt(frame, 88, 108) != kMenuColour);
  EXPECT_EQ(PixelAt(PushedToScreen(), OnScreen(300, 300)), kMenuColour);
}

}  // namespace
}  // namespace vantor
