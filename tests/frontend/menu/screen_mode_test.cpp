// The screen-mode check at start and the restore at Exit, on the fakes'
// display and program start.

#include "frontend/menu/screen_mode.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/state/game_state.h"
#include "support/dialog_script.h"
#include "support/fake_screens.h"
#include "support/fake_time.h"
#include "support/message_recorder.h"

namespace vantor {
namespace {

using testing::DialogScript;
using testing::FakeScreens;
using testing::FakeTime;
using testing::MessageRecorder;
using Args = std::vector<std::string>;

constexpr const char* kChangeByHand =
    " AUTOMATIC CHANGE FAILED!\r"
    "YOU MUST MANUALLY CHANGE\r"
    "    SCREEN RESOLUTION TO\r"
    "  800x600 WITH 256 COLORS\r"
    " AND START PROGRAM AGAIN";

class ScreenModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameFolder = "/games/vantor";
    Settings.DisplayScale = 1.0;
    Settings.SavedScreenMode = SavedScreenModeRecord{};
  }

  // Milliseconds the check waited, by the pinned clock.
  std::int64_t Waited(std::int64_t before) const { return time.msSinceMidnight - before; }

  // The screen-mode form was drawn again to show its notice.
  bool NoticeShown() const { return screens.Count("repaint", FormId::F0_KARA) == 1 && ScreenModeNoticeShown(); }

  FakeTime time;
  FakeScreens screens;
  DialogScript dialogs;
  MessageRecorder messages;
};

TEST_F(ScreenModeTest, ADisplayAt800x600IsKeptAndNothingRunsAtStartOrExit) {
  screens.display = {800, 600, 16, 96};
  const std::int64_t before = time.msSinceMidnight;

  EXPECT_TRUE(CheckScreenMode());

  const SavedScreenModeRecord& saved = Settings.SavedScreenMode;
  EXPECT_EQ(saved.ScreenModeChecked, 1);
  EXPECT_EQ(saved.RestoreNeeded, 0);
  EXPECT_EQ(saved.Width, 800);
  EXPECT_EQ(saved.Height, 600);
  EXPECT_EQ(saved.BitsPerPixel, 16);
  EXPECT_EQ(saved.Colours, 65536);
  EXPECT_TRUE(screens.runs.empty());
  EXPECT_FALSE(ScreenModeNoticeShown());
  EXPECT_TRUE(screens.calls.empty());
  EXPECT_LT(Waited(before), 100);

  RestoreScreenMode();
  EXPECT_TRUE(screens.runs.empty());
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
  screens.display = {mode.width, mode.height, mode.bits, 96};
  const std::int64_t before = time.msSinceMidnight;
  bool noticeFirst = false;
  screens.onStart = [&](const FakeScreens::Run&) { noticeFirst = NoticeShown() && screens.runs.size() == 1; };

  EXPECT_TRUE(CheckScreenMode());

  const std::string script = "/games/vantor/BIN/AUT/vantor.bat";
  const std::string depth = "/b" + std::to_string(mode.bits);
  ASSERT_EQ(screens.runs.size(), 1u);
  EXPECT_EQ(screens.runs[0].program, script);
  EXPECT_EQ(screens.runs[0].arguments, (Args{"/w800", "/h600", depth}));
  EXPECT_TRUE(NoticeShown());
  EXPECT_TRUE(noticeFirst) << "the notice is up before the script starts";
  // The notice for a second, then three for the new mode.
  EXPECT_GE(Waited(before), 1000 + 3000 - 2 * 15);
  const SavedScreenModeRecord& saved = Settings.SavedScreenMode;
  EXPECT_EQ(saved.RestoreNeeded, 1);
  EXPECT_EQ(saved.ScreenModeChecked, 1);
  EXPECT_EQ(saved.Width, mode.width);
  EXPECT_EQ(saved.Height, mode.height);
  EXPECT_EQ(saved.BitsPerPixel, mode.bits);
  EXPECT_TRUE(dialogs.asked().empty());
  EXPECT_EQ(screens.Count("close", FormId::F0_KARA), 0);

  screens.onStart = nullptr;
  RestoreScreenMode();
  ASSERT_EQ(screens.runs.size(), 2u);
  EXPECT_EQ(screens.runs[1].program, script);
  EXPECT_EQ(screens.runs[1].arguments,
            (Args{"/w" + std::to_string(mode.width), "/h" + std::to_string(mode.height), depth}));
}

INSTANTIATE_TEST_SUITE_P(Displays, OtherSizesTest,
                         ::testing::Values(OtherMode{1024, 768, 16}, OtherMode{1920, 1080, 24}, OtherMode{640, 480, 8},
                                           OtherMode{800, 480, 32}, OtherMode{1280, 600, 24}));

TEST_F(ScreenModeTest, AScriptThatCannotStartAsksForAManualChangeAndEndsTheProgram) {
  screens.display = {1024, 768, 24, 96};
  screens.ScriptStarts({true});

  EXPECT_FALSE(CheckScreenMode()) << "the program must end";

  ASSERT_EQ(dialogs.asked().size(), 1u);
  EXPECT_EQ(dialogs.asked()[0].text, "Couldnt execute the application");
  EXPECT_EQ(dialogs.asked()[0].caption, "Error");
  EXPECT_EQ(dialogs.asked()[0].icon, platform::MessageIcon::Warning);
  EXPECT_EQ(dialogs.asked()[0].buttons, platform::MessageButtons::Ok);
  EXPECT_EQ(messages.messages(), (std::vector<std::string>{kChangeByHand}));
  ASSERT_EQ(screens.calls.size(), 3u);
  EXPECT_EQ(screens.calls[0].what, "repaint");
  EXPECT_EQ(screens.calls[0].form, FormId::F0_KARA);
  EXPECT_EQ(screens.calls[1].what, "close");
  EXPECT_EQ(screens.calls[1].form, FormId::F0_KARA);
  EXPECT_EQ(screens.calls[2].what, "close");
  EXPECT_EQ(screens.calls[2].form, FormId::f_mapa);
  EXPECT_EQ(Settings.SavedScreenMode.RestoreNeeded, 0);
}

TEST_F(ScreenModeTest, ARestoreThatCannotStartOnlySaysSo) {
  screens.display = {1024, 768, 16, 96};
  ASSERT_TRUE(CheckScreenMode());
  screens.calls.clear();
  screens.ScriptStarts({true});

  RestoreScreenMode();

  EXPECT_EQ(screens.runs.size(), 2u);
  ASSERT_EQ(dialogs.asked().size(), 1u);
  EXPECT_EQ(dialogs.asked()[0].text, "Couldnt execute the application");
  EXPECT_TRUE(messages.messages().empty());
  EXPECT_TRUE(screens.calls.empty());
}

struct ScaleCase {
  std::int32_t pixelsPerInch;
  double scale;
};

class DisplayScaleTest : public ScreenModeTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DisplayScaleTest, LargeFontDesktopsUpTo120PixelsPerInchGetSmallerFonts) {
  Settings.DisplayScale = 2.0;  // the check starts from 1.0 whatever was there
  screens.display.PixelsPerInch = GetParam().pixelsPerInch;
  CheckScreenMode();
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
