// The whole program on the headless desktop: the game window opens on the
// main menu, Exit ends the event loop, at another display size the
// screen-mode notice shows while the game waits for the new mode, and a game
// folder without its pictures is reported.

#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/content/catalogue.h"
#include "core/draw/load_pictures.h"
#include "core/state/game_state.h"
#include "core/state/life_cycle.h"
#include "frontend/menu/screen_mode.h"
#include "frontend/start/form_set.h"
#include "frontend/start/program_start.h"
#include "platform/temp_folder.h"
#include "platform/test_application.h"
#include "platform/ui/application.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/form.h"
#include "platform/ui/game_window.h"
#include "platform/ui/message_dialog.h"
#include "support/fake_screens.h"
#include "support/fake_time.h"
#include "support/screen_driver.h"

namespace vantor {
namespace {

void NoPlacementWait(std::int32_t) {}

void SavePicture(const std::filesystem::path& path, int width, int height) {
  std::filesystem::create_directories(path.parent_path());
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  image.save(QString::fromStdString(path.string()), "BMP");
}

// The game's own start in a folder of its own, with the fakes' display and
// program start (the real forms install their port): the menu picture and
// the logo are all the menu needs.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPlacementWait(NoPlacementWait);
    RunStartUpSequence(LoadSharedPictures);
    GameFolder = folder.str();
    SavePicture(folder.path() / "SLI/SCR/FULL/menu.bmp", 800, 600);
    SavePicture(folder.path() / "SLI/SCR/LABEL/LOGO.BMP", 20, 20);
    testing::TestApplication();  // RunApplication runs on the test program's one application
  }
  void TearDown() override { SetPlacementWait(nullptr); }

  int Run(const platform::StartUp& start, const platform::Ending& ending = {}) {
    int argc = 1;
    char name[] = "vantor";
    char* argv[] = {name, nullptr};
    return platform::RunApplication(argc, argv, start, ending);
  }

  testing::TempFolder folder;
  testing::FakeScreens fakes;
};

TEST_F(ProgramTest, StartsIntoTheMainMenuAndEndsWithExit) {
  testing::FakeTime time;
  bool menuShown = false;
  const int result = Run([&] {
    std::shared_ptr<void> screens = StartScreens();
    auto& forms = *static_cast<FormSet*>(screens.get());
    menuShown = forms.Get(FormId::F_MENI).Visible() && forms.Get(FormId::F_MENI).Active();
    // Exit, clicked from the program's own event loop.
    QTimer::singleShot(0, [] { testing::Click(24 + 64, 434 + 16); });
    return screens;
  });

  EXPECT_TRUE(menuShown);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(fakes.displayReadings, 1);
  EXPECT_EQ(Settings.SavedScreenMode.ScreenModeChecked, 1);
}

// The desktop's close button takes Exit's way out: the display switched to
// 800 x 600 at start gets its old size back.
TEST_F(ProgramTest, TheDesktopsCloseButtonPutsBackTheDisplaySize) {
  testing::FakeTime time;
  fakes.display = {1024, 768, 24, 96};
  const int result = Run(
      [&] {
        std::shared_ptr<void> screens = StartScreens();
        QTimer::singleShot(0, [] { platform::GameWindow::Get().Widget()->close(); });
        return screens;
      },
      EndProgram);

  EXPECT_EQ(result, 0);
  ASSERT_EQ(fakes.runs.size(), 2u);
  EXPECT_EQ(fakes.runs[0].arguments, ScreenModeArguments(800, 600, 24));
  EXPECT_EQ(fakes.runs[1].arguments, ScreenModeArguments(1024, 768, 24));
}

// A clock that takes what the screen shows, and what the window's forms hold,
// at its first reading after the display was read and after each program
// start: the first readings of the busy waits that follow them.
class ScreenAtWait final : public platform::TimeSource {
 public:
  explicit ScreenAtWait(const testing::FakeScreens& fakes) : fakes_(fakes) { platform::InstallTimeSource(this); }
  ~ScreenAtWait() override { platform::InstallTimeSource(nullptr); }

  std::uint32_t TickCount() override { return tick_++; }
  platform::TimeOfDay Now() override {
    const std::size_t due = (fakes_.displayReadings > 0 ? 1 : 0) + fakes_.runs.size();
    if (shown.size() < due) {
      shown.push_back(testing::ScreenContents().convertToFormat(QImage::Format_RGB32));
      drawn.push_back(testing::Grab().convertToFormat(QImage::Format_RGB32));
    }
    const platform::TimeOfDay now = platform::TimeOfDay::FromMillisecondsSinceMidnight(ms_);
    ms_ += 5;
    return now;
  }

  std::vector<QImage> shown;
  std::vector<QImage> drawn;

 private:
  const testing::FakeScreens& fakes_;
  std::uint32_t tick_ = 1000;
  std::int64_t ms_ = 12 * 3600 * 1000;
};

// The waits of the screen-mode check come before the event loop runs: what
// reaches the screen is what the busy wait pushed there itself.
TEST_F(ProgramTest, AtAnotherDisplaySizeTheNoticeIsOnTheScreenThroughBothWaits) {
  ScreenAtWait time(fakes);
  fakes.display = {1024, 768, 24, 96};
  fakes.onStart = [](const testing::FakeScreens::Run&) {
    QTimer::singleShot(0, [] { platform::TerminateApplication(); });
  };

  Run(StartScreens);

  EXPECT_EQ(fakes.runs.size(), 1u);
  platform::Bitmap scratch(10, 10);
  platform::Canvas& canvas = scratch.Canvas();
  canvas.font = platform::Font{.name = "CURIER NEW", .size = 8, .colour = colours::kBlack, .bold = true};
  const char* notice = "CHANGING SCREEN RESOLUTION TO 800x600....";
  const QRect box(10, 15, canvas.TextWidth(notice), canvas.TextHeight(notice));
  ASSERT_EQ(time.shown.size(), 2u);
  for (std::size_t wait = 0; wait < time.shown.size(); ++wait) {
    const QImage& shown = time.shown[wait];
    ASSERT_EQ(shown.size(), QSize(800, 600)) << "nothing on the screen at wait " << wait;
    EXPECT_EQ(shown, time.drawn[wait]) << "the screen does not show what was drawn at wait " << wait;
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) ink += shown.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    }
    EXPECT_GT(ink, 0) << "no notice at wait " << wait;
  }
}

TEST(Program, AGameFolderWithoutItsPicturesIsReportedUnderTheGamesTitle) {
  testing::TestApplication();         // RunApplication runs on the test program's one application
  platform::SetApplicationTitle("");  // whatever an earlier start left
  std::string titleShown;
  std::string windowTitle;
  bool answered = false;
  int argc = 1;
  char name[] = "vantor";
  char* argv[] = {name, nullptr};
  const int result = platform::RunApplication(argc, argv, [&] {
    testing::Later([&] {
      auto* box = dynamic_cast<platform::MessageDialog*>(platform::GameWindow::Get().TopModal());
      ASSERT_NE(box, nullptr);
      titleShown = platform::ApplicationTitle();  // the caption of the plain message
      windowTitle = platform::GameWindow::Get().Widget()->windowTitle().toStdString();
      answered = true;
      testing::Click(*box->OkButton());
    });
    return ReportIncompleteGameFolder({"SLI\\SCR\\FULL\\menu.bmp is missing"});
  });

  EXPECT_TRUE(answered);
  EXPECT_EQ(titleShown, kApplicationTitle);
  EXPECT_EQ(windowTitle, kApplicationTitle);
  EXPECT_EQ(result, 0);  // the program ended without an event loop of its own
}

}  // namespace
}  // namespace vantor
