// The screen-mode check at start and the restore at Exit, on a fake display
// with a fake program start.

#include "frontend/start/screen_mode.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/state/game_state.h"
#include "frontend/start/screen_mode_fakes.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "support/dialog_script.h"
#include "support/fake_screens.h"
#include "support/fake_time.h"
#include "support/message_recorder.h"
#include "support/screen_driver.h"

namespace vantor {
namespace {

using testing::DialogScript;
using testing::FakeDisplay;
using testing::FakeScreens;
using testing::FakeStarter;
using testing::FakeTime;
using testing::MessageRecorder;
using Args = std::vector<std::string>;

constexpr const char* kChangeByHand =
    " AUTOMATIC CHANGE FAILED!\r"
    "YOU MUST MANUALLY CHANGE\r"
    "    SCREEN RESOLUTION TO\r"
    "  800x600 WITH 256 COLORS\r"
    " AND START PROGRAM AGAIN";

class ScreenModeTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    GameFolder = "/games/vantor";
    Settings.DisplayScale = 1.0;
    Settings.SavedScreenMode = SavedScreenModeRecord{};
    // The check writes on the screen-mode form while it is shown.
    notice.SetColour(colours::kWhite);
    notice.Show();
    testing::Settle();
    notice.Canvas().brush.colour = colours::kWhite;
    notice.Canvas().FillRect({0, 0, notice.Width(), notice.Height()});
  }

  // Milliseconds the check waited, by the pinned clock.
  std::int64_t Waited(std::int64_t before) const { return time.msSinceMidnight - before; }

  bool NoticeWritten() {
    for (int y = 15; y < 30; ++y) {
      for (int x = 10; x < 200; ++x) {
        if (notice.Canvas().Pixel(x, y) == colours::kBlack) return true;
      }
    }
    return false;
  }

  FakeTime time;
  FakeScreens screens;
  DialogScript dialogs;
  MessageRecorder messages;
  FakeDisplay display;
  FakeStarter starter;
  platform::Form notice;
};

TEST_F(ScreenModeTest, ADisplayAt800x600IsKeptAndNothingRunsAtStartOrExit) {
  display.mode = {800, 600, 16, 96};
  const std::int64_t before = time.msSinceMidnight;

  CheckScreenMode(notice);

  const SavedScreenModeRecord& saved = Settings.SavedScreenMode;
  EXPECT_EQ(saved.ScreenModeChecked, 1);
  EXPECT_EQ(saved.RestoreNeeded, 0);
  EXPECT_EQ(saved.Width, 800);
  EXPECT_EQ(saved.Height, 600);
  EXPECT_EQ(saved.BitsPerPixel, 16);
  EXPECT_EQ(saved.Colours, 65536);
  EXPECT_TRUE(starter.runs.empty());
  EXPECT_FALSE(NoticeWritten());
  EXPECT_LT(Waited(before), 100);

  RestoreScreenMode();
  EXPECT_TRUE(starter.runs.empty());
  EXPECT_TRUE(dialogs.asked().empty());
  EXPECT_TRUE(messages.messages().empty());
}

struct OtherMode {
  std::int32_t width;
  std::int32_t height;
  std::int32_t bits;
};

class OtherSizesTest : public ScreenModeTest, public ::testing::WithParamInterface<OtherMode> {};

TEST_P(OtherSizesTest, TheScriptSwitchesTo800x600AtTheDepthFoundAndExitSwitchesBack) {
  const OtherMode mode = GetParam();
  display.mode = {mode.width, mode.height, mode.bits, 96};
  const std::int64_t before = time.msSinceMidnight;

  CheckScreenMode(notice);

  const std::string script = "/games/vantor/BIN/AUT/vantor.bat";
  const std::string depth = "/b" + std::to_string(mode.bits);
  ASSERT_EQ(starter.runs.size(), 1u);
  EXPECT_EQ(starter.runs[0].program, script);
  EXPECT_EQ(starter.runs[0].arguments, (Args{"/w800", "/h600", depth}));
  EXPECT_TRUE(NoticeWritten());
  // The notice for a second, then three for the new mode.
  EXPECT_GE(Waited(before), 1000 + 3000 - 2 * 15);
  const SavedScreenModeRecord& saved = Settings.SavedScreenMode;
  EXPECT_EQ(saved.RestoreNeeded, 1);
  EXPECT_EQ(saved.ScreenModeChecked, 1);
  EXPECT_EQ(saved.Width, mode.width);
  EXPECT_EQ(saved.Height, mode.height);
  EXPECT_EQ(saved.BitsPerPixel, mode.bits);
  EXPECT_TRUE(dialogs.asked().empty());
  EXPECT_FALSE(platform::ApplicationTerminated());

  RestoreScreenMode();
  ASSERT_EQ(starter.runs.size(), 2u);
  EXPECT_EQ(starter.runs[1].program, script);
  EXPECT_EQ(starter.runs[1].arguments,
            (Args{"/w" + std::to_string(mode.width), "/h" + std::to_string(mode.height), depth}));
}

INSTANTIATE_TEST_SUITE_P(Displays, OtherSizesTest,
                         ::testing::Values(OtherMode{1024, 768, 16}, OtherMode{1920, 1080, 24}, OtherMode{640, 480, 8},
                                           OtherMode{800, 480, 32}, OtherMode{1280, 600, 24}));

TEST_F(ScreenModeTest, AScriptThatCannotStartAsksForAManualChangeAndEndsTheProgram) {
  display.mode = {1024, 768, 24, 96};
  starter.Script({true});

  CheckScreenMode(notice);

  ASSERT_EQ(dialogs.asked().size(), 1u);
  EXPECT_EQ(dialogs.asked()[0].text, "Couldnt execute the application");
  EXPECT_EQ(dialogs.asked()[0].caption, "Error");
  EXPECT_EQ(dialogs.asked()[0].icon, platform::MessageIcon::Warning);
  EXPECT_EQ(dialogs.asked()[0].buttons, platform::MessageButtons::Ok);
  EXPECT_EQ(messages.messages(), (std::vector<std::string>{kChangeByHand}));
  ASSERT_EQ(screens.calls.size(), 2u);
  EXPECT_EQ(screens.calls[0].what, "close");
  EXPECT_EQ(screens.calls[0].form, FormId::F0_KARA);
  EXPECT_EQ(screens.calls[1].what, "close");
  EXPECT_EQ(screens.calls[1].form, FormId::f_mapa);
  EXPECT_TRUE(platform::ApplicationTerminated());
  EXPECT_EQ(Settings.SavedScreenMode.RestoreNeeded, 0);
}

TEST_F(ScreenModeTest, ARestoreThatCannotStartOnlySaysSo) {
  display.mode = {1024, 768, 16, 96};
  CheckScreenMode(notice);
  starter.Script({true});

  RestoreScreenMode();

  EXPECT_EQ(starter.runs.size(), 2u);
  ASSERT_EQ(dialogs.asked().size(), 1u);
  EXPECT_EQ(dialogs.asked()[0].text, "Couldnt execute the application");
  EXPECT_TRUE(messages.messages().empty());
  EXPECT_TRUE(screens.calls.empty());
  EXPECT_FALSE(platform::ApplicationTerminated());
}

struct ScaleCase {
  std::int32_t pixelsPerInch;
  double scale;
};

class DisplayScaleTest : public ScreenModeTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DisplayScaleTest, LargeFontDesktopsUpTo120PixelsPerInchGetSmallerFonts) {
  Settings.DisplayScale = 2.0;  // the check starts from 1.0 whatever was there
  display.mode.PixelsPerInch = GetParam().pixelsPerInch;
  CheckScreenMode(notice);
  EXPECT_DOUBLE_EQ(Settings.DisplayScale, GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, DisplayScaleTest,
                         ::testing::Values(ScaleCase{72, 1.0}, ScaleCase{96, 1.0}, ScaleCase{97, 96.0 / 97},
                                           ScaleCase{110, 96.0 / 110}, ScaleCase{120, 0.8}, ScaleCase{121, 1.0},
                                           ScaleCase{144, 1.0}));

TEST(ScreenModeValues, ColoursAreOneShiftedByTheDepthAndSaturateWhereTheyWouldOverflow) {
  const std::int32_t most = std::numeric_limits<std::int32_t>::max();
  const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
      {0, 1},        {1, 2},     {4, 16},    {8, 256},   {16, 65536}, {24, 16777216},
      {30, 1 << 30}, {31, most}, {32, most}, {64, most}, {-1, 1}};
  for (const auto& [bits, colours] : cases) EXPECT_EQ(ColoursForBits(bits), colours) << bits << " bits";
}

TEST(ScreenModeValues, TheArgumentsReadAsTheScriptsParameterString) {
  std::string line;
  for (const std::string& argument : ScreenModeArguments(800, 600, 8)) line += " " + argument;
  EXPECT_EQ(line, " /w800 /h600 /b8");
  EXPECT_EQ(ScreenModeArguments(1024, 768, 32), (Args{"/w1024", "/h768", "/b32"}));
}

}  // namespace
}  // namespace vantor
