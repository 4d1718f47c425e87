// The screen-mode form on the headless desktop: its notice is drawn from the
// mode the check kept, and only while that display is being switched.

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
  bool Black(int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (form.Canvas().Pixel(x, y) == colours::kBlack) return true;
      }
    }
    return false;
  }

  testing::FakeTime time;
  testing::FakeScreens fakes;  // its display is 800 x 600: the check at the showing switches nothing
  TF0_KARA form;
};

TEST_F(ScreenModeFormTest, TheNoticeShowsOnlyWhileTheDisplayIsSwitched) {
  struct Case {
    const char* what;
    SavedScreenModeRecord saved;
    bool notice;
  };
  const Case cases[] = {
      {"not checked yet", {.ScreenModeChecked = 0, .Width = 1024, .Height = 768}, false},
      {"800 x 600", {.ScreenModeChecked = 1, .Width = 800, .Height = 600}, false},
      {"1024 x 768", {.ScreenModeChecked = 1, .Width = 1024, .Height = 768}, true},
      {"800 x 480", {.ScreenModeChecked = 1, .Width = 800, .Height = 480}, true},
      {"640 x 600", {.ScreenModeChecked = 1, .Width = 640, .Height = 600}, true},
  };
  form.Timer1.SetEnabled(false);
  form.Show();
  ASSERT_EQ(fakes.displayReadings, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings.SavedScreenMode = c.saved;
    form.Repaint();
    EXPECT_EQ(Black(10, 15, 200, 30), c.notice);
    EXPECT_FALSE(Black(0, 40, form.Width(), form.Height()));
  }
  form.Close();
  Settings.SavedScreenMode = SavedScreenModeRecord{};
}

}  // namespace
}  // namespace vantor
