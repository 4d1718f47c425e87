// The whole program on the headless desktop: the game window opens on the
// main menu, and Exit ends the event loop.

#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>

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

TEST(Program, StartsIntoTheMainMenuAndEndsWithExit) {
  testing::TempFolder folder;
  testing::FakeTime time;
  testing::FakeDisplay display;
  testing::FakeStarter starter;
  SetPlacementWait(NoPlacementWait);
  RunStartUpSequence(LoadSharedPictures);
  GameFolder = folder.str();
  SavePicture(folder.path() / "SLI/SCR/FULL/menu.bmp", 800, 600);
  SavePicture(folder.path() / "SLI/SCR/LABEL/LOGO.BMP", 20, 20);

  bool menuShown = false;
  testing::TestApplication();  // RunApplication runs on the test program's one application
  int argc = 1;
  char name[] = "vantor";
  char* argv[] = {name, nullptr};
  const int result = platform::RunApplication(argc, argv, [&] {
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
  SetPlacementWait(nullptr);
}

}  // namespace
}  // namespace vantor
