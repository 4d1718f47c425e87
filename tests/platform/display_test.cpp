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

  const DisplayMode mode = CurrentDisplayMode();
  EXPECT_EQ(mode.Width, screen->geometry().width());  // unscaled in tests
  EXPECT_EQ(mode.Height, screen->geometry().height());
  EXPECT_EQ(mode.BitsPerPixel, screen->depth());
  EXPECT_GT(mode.BitsPerPixel, 0);
  EXPECT_EQ(mode.PixelsPerInch, 96);  // the headless desktop, no scaling
}

}  // namespace
}  // namespace vantor::platform
