// The screen-mode form on the headless desktop: the display is never
// switched, so whatever mode the check kept it shows no notice.

#include "frontend/forms/screen_mode_form.h"

#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "support/fake_screens.h"
#include "support/fake_time.h"
#include "support/screen_driver.h"

namespace vantor {
namespace {

class ScreenModeFormTest : public testing::ScreenTest {
 protected:
  // On the window, where the player would see a notice: the form keeps no
  // picture of its own and shows only its colour.
  int PixelsNotInTheFormsColour() {
    const QImage shown = testing::Grab();
    int others = 0;
    for (int y = form.Top(); y < form.Top() + form.Height(); ++y) {
      for (int x = form.Left(); x < form.Left() + form.Width(); ++x) {
        if (testing::PixelAt(shown, x, y) != form.Colour()) ++others;
      }
    }
    return others;
  }

  testing::FakeTime time;
  testing::FakeScreens fakes;
  TF0_KARA form;
};

TEST_F(ScreenModeFormTest, NoNoticeShowsWhateverTheDisplay) {
  struct Case {
    const char* what;
    SavedScreenModeRecord saved;
  };
  const Case cases[] = {
      {"not checked yet", {.ScreenModeChecked = 0, .Width = 1024, .Height = 768}},
      {"800 x 600", {.ScreenModeChecked = 1, .Width = 800, .Height = 600}},
      {"1024 x 768", {.ScreenModeChecked = 1, .Width = 1024, .Height = 768}},
      {"1920 x 1080", {.ScreenModeChecked = 1, .Width = 1920, .Height = 1080}},
      {"640 x 600", {.ScreenModeChecked = 1, .Width = 640, .Height = 600}},
  };
  form.Timer1.SetEnabled(false);
  form.Show();
  ASSERT_EQ(fakes.displayReadings, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings.SavedScreenMode = c.saved;
    form.Repaint();
    EXPECT_EQ(PixelsNotInTheFormsColour(), 0);
  }
  form.Close();
  Settings.SavedScreenMode = SavedScreenModeRecord{};
}

}  // namespace
}  // namespace vantor
