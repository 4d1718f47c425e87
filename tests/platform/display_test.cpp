#include "platform/ui/display.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "test_application.h"

namespace vantor::platform {
namespace {

TEST(DisplayTest, TheModeIsThatOfTheScreenTheWindowIsOn) {
  vantor::testing::TestApplication();
  QWidget window;
  window.setFixedSize(800, 600);
  window.show();
  const QScreen* screen = window.screen();
  ASSERT_NE(screen, nullptr);

  const DisplayMode mode = DesktopDisplay().Mode();
  EXPECT_EQ(mode.Width, screen->geometry().width());  // unscaled in tests
  EXPECT_EQ(mode.Height, screen->geometry().height());
  EXPECT_EQ(mode.BitsPerPixel, screen->depth());
  EXPECT_GT(mode.BitsPerPixel, 0);
  EXPECT_EQ(mode.PixelsPerInch, 96);  // the headless desktop, no scaling
}

class FixedDisplay final : public DisplaySource {
 public:
  explicit FixedDisplay(DisplayMode mode) : mode_(mode) {}
  DisplayMode Mode() override { return mode_; }

 private:
  DisplayMode mode_;
};

TEST(DisplayTest, AnInstalledDisplayGoesOverTheDesktopsWhicheverCameFirst) {
  FixedDisplay desktop({1024, 768, 24, 96});
  FixedDisplay installed({640, 480, 8, 120});
  SetDesktopDisplay(nullptr);
  EXPECT_EQ(CurrentDisplayMode().Width, 0) << "without a desktop";
  InstallDisplaySource(&installed);
  SetDesktopDisplay(&desktop);  // as the application starts under a test's display
  EXPECT_EQ(CurrentDisplayMode().Width, 640);
  EXPECT_EQ(CurrentDisplayMode().PixelsPerInch, 120);
  InstallDisplaySource(nullptr);
  EXPECT_EQ(CurrentDisplayMode().Width, 1024);
  SetDesktopDisplay(nullptr);
  EXPECT_EQ(CurrentDisplayMode().Height, 0);
}

}  // namespace
}  // namespace vantor::platform
