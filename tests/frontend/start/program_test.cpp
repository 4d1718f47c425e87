// The whole program on the headless desktop: the game window opens on the
// main menu, Exit ends the event loop, and at another display size the
// screen-mode notice shows while the game waits for the new mode.

#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/content/catalogue.h"
#include "core/draw/load_pictures.h"
#include "core/state/game_state.h"
#include "core/state/life_cycle.h"
#include "frontend/start/form_set.h"
#include "frontend/start/program_start.h"
#include "frontend/start/screen_mode_fakes.h"
#include "platform/temp_folder.h"
#include "platform/test_application.h"
#include "platform/ui/application.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/form.h"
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

// The game's own start in a folder of its own, with a fake display and
// program start: the menu picture and the logo are all the menu needs.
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

  int Run(const platform::StartUp& start) {
    int argc = 1;
    char name[] = "vantor";
    char* argv[] = {name, nullptr};
    return platform::RunApplication(argc, argv, start);
  }

  testing::TempFolder folder;
  testing::FakeDisplay display;
};

TEST_F(ProgramTest, StartsIntoTheMainMenuAndEndsWithExit) {
  testing::FakeTime time;
  testing::FakeStarter starter;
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
  EXPECT_EQ(display.readings, 1);
  EXPECT_EQ(Settings.SavedScreenMode.ScreenModeChecked, 1);
}

// A clock that, once armed, takes what the screen shows at its next reading
// (the first of a busy wait) and what the window's forms hold at that moment.
class ScreenAtWait final : public platform::TimeSource {
 public:
  ScreenAtWait() { platform::InstallTimeSource(this); }
  ~ScreenAtWait() override { platform::InstallTimeSource(nullptr); }

  std::uint32_t TickCount() override { return tick_++; }
  platform::TimeOfDay Now() override {
    if (armed) {
      armed = false;
      shown.push_back(testing::ScreenContents().convertToFormat(QImage::Format_RGB32));
      drawn.push_back(testing::Grab().convertToFormat(QImage::Format_RGB32));
    }
    const platform::TimeOfDay now = platform::TimeOfDay::FromMillisecondsSinceMidnight(ms_);
    ms_ += 5;
    return now;
  }

  bool armed = false;
  std::vector<QImage> shown;
  std::vector<QImage> drawn;

 private:
  std::uint32_t tick_ = 1000;
  std::int64_t ms_ = 12 * 3600 * 1000;
};

// The waits of the screen-mode check come before the event loop runs: what
// reaches the screen is what the busy wait pushed there itself.
TEST_F(ProgramTest, AtAnotherDisplaySizeTheNoticeIsOnTheScreenThroughBothWaits) {
  ScreenAtWait time;
  display.mode = {1024, 768, 24, 96};
  SetDisplayReader([&] {
    time.armed = true;  // the notice's wait comes next
    return display.mode;
  });
  int scriptRuns = 0;
  SetProgramStarter([&](const std::string&, const std::vector<std::string>&) {
    ++scriptRuns;
    time.armed = true;  // the wait for the new mode comes next
    QTimer::singleShot(0, [] { platform::TerminateApplication(); });
    return platform::StartResult{true, {}};
  });

  Run(StartScreens);
  SetProgramStarter({});

  EXPECT_EQ(scriptRuns, 1);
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

}  // namespace
}  // namespace vantor
