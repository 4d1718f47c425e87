// The built program, run as the player runs it: in a process of its own,
// with the environment a session gives it, and ended by the session.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/content/game_files.h"
#include "platform/sys/game_path.h"
#include "platform/temp_folder.h"
#include "support/child_program.h"
#include "support/generated_game_folder.h"

#ifndef VANTOR_PROGRAM
#error "VANTOR_PROGRAM names the built game"
#endif

namespace vantor {
namespace {

using testing::ChildProgram;
using testing::Launch;
using Environment = std::map<std::string, std::optional<std::string>>;

constexpr const char* kNeedsDesktop = "Vantor needs a graphical desktop session (X11 or Wayland): ";

// Over ssh, on a text console or with a desktop that is not there: one line
// that says what is missing and names what was tried, and status 1, whether
// no desktop is named or the one named cannot be reached.
TEST(ProgramProcess, WithoutADesktopItSaysSoInOneLineAndEndsWithStatusOne) {
  testing::TempFolder folder;
  const std::optional<std::string> unset;
  const std::string nobody = folder.str() + "/no-server:0";
  struct Case {
    const char* what;
    Environment environment;
    std::string named;  // what the line names
  };
  const Case cases[] = {
      {"nothing named",
       {{"DISPLAY", unset}, {"WAYLAND_DISPLAY", unset}, {"QT_QPA_PLATFORM", unset}},
       "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {"empty names",
       {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}},
       "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {"an X display nobody serves",
       {{"DISPLAY", nobody}, {"WAYLAND_DISPLAY", unset}, {"QT_QPA_PLATFORM", unset}},
       "could not connect to the X display \"" + nobody + "\""},
      {"a Wayland display nobody serves",
       {{"DISPLAY", unset}, {"WAYLAND_DISPLAY", "no-compositor-here"}, {"QT_QPA_PLATFORM", unset}},
       "could not connect to the Wayland display \"no-compositor-here\""},
      {"a Wayland display nobody serves, Wayland chosen",
       {{"DISPLAY", unset}, {"WAYLAND_DISPLAY", "no-compositor-here"}, {"QT_QPA_PLATFORM", "wayland"}},
       "could not connect to the Wayland display \"no-compositor-here\" through the platform \"wayland\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChildProgram game({VANTOR_PROGRAM, {}, c.environment, folder.str(), folder.str() + "/stderr.txt", {}});
    ASSERT_TRUE(game.Started());
    const std::optional<int> status = game.WaitForEnd(30000);
    ASSERT_TRUE(status.has_value()) << "still running";
    EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    const std::string said = game.Errors();
    EXPECT_EQ(said.rfind(kNeedsDesktop, 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    EXPECT_NE(said.find(c.named), std::string::npos) << said;
  }
}

// A copy of the generated game folder whose screen-mode script only writes
// down its arguments, one run a line, on a headless display of the size
// given. The game plays one step: it waits until the menu's title shows.
class GameFolderCopy {
 public:
  GameFolderCopy(int width, int height) {
    std::filesystem::copy(testing::GeneratedGameFolder(), folder.path(), std::filesystem::copy_options::recursive);
    const std::string copy = platform::ResolveGamePath(folder.str(), game_files::kScreenModeScript.path);
    std::ofstream(copy, std::ios::trunc) << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"" << Runs() << "\"\n";
    ::chmod(copy.c_str(), 0755);
    folder.Write("screens.json", R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": )" + std::to_string(width) +
                                     R"(, "height": )" + std::to_string(height) +
                                     R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    folder.Write("menu.steps", "until 485 38 ffff00 60000\n");
  }

  std::string Runs() const { return folder.str() + "/runs.txt"; }
  std::vector<std::string> ScriptRuns() const {
    std::ifstream in(Runs());
    std::vector<std::string> runs;
    for (std::string line; std::getline(in, line);) runs.push_back(line);
    return runs;
  }
  Launch Game() const {
    return {VANTOR_PROGRAM,
            {},
            {{"QT_QPA_PLATFORM", "offscreen:configfile=" + folder.str() + "/screens.json"},
             {"VANTOR_INPUT_SCRIPT", folder.str() + "/menu.steps"}},
            folder.str(),
            folder.str() + "/stderr.txt",
            folder.str() + "/stdout.txt"};
  }

  testing::TempFolder folder;
};

bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// On screens of 1024 x 768 and 1920 x 1080 the menu comes up with the
// screen-mode script never run; a logout, a kill or a Ctrl+C at the menu
// ends the game by itself, with 128 plus the signal as its status, and
// leaves nothing to put back.
TEST(ProgramProcess, OnALargerScreenTheMenuComesWithoutTheScriptAndTheSessionEndsItInOrder) {
  struct Case {
    int width;
    int height;
    int signal;
  };
  const Case cases[] = {{1024, 768, SIGHUP}, {1920, 1080, SIGINT}, {1024, 768, SIGTERM}};
  std::vector<std::unique_ptr<GameFolderCopy>> folders;
  std::vector<std::unique_ptr<ChildProgram>> games;
  for (const Case& c : cases) {
    folders.push_back(std::make_unique<GameFolderCopy>(c.width, c.height));
    games.push_back(std::make_unique<ChildProgram>(folders.back()->Game()));
    ASSERT_TRUE(games.back()->Started());
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(std::to_string(cases[i].width) + " x " + std::to_string(cases[i].height) + ", signal " +
                 std::to_string(cases[i].signal));
    ChildProgram& game = *games[i];
    ASSERT_TRUE(WaitFor([&] { return game.Output().find("input script: seen") != std::string::npos; }, 60000))
        << game.Errors();
    game.Signal(cases[i].signal);
    const std::optional<int> status = game.WaitForEnd(30000);
    ASSERT_TRUE(status.has_value()) << "still running";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status) << "\n" << game.Errors();
    EXPECT_EQ(WEXITSTATUS(*status), 128 + cases[i].signal);
    EXPECT_TRUE(folders[i]->ScriptRuns().empty()) << "the script ran";
  }
}

// Nothing sounds before the player's first click, so the menu comes up
// without the sound module and the audio libraries behind it.
TEST(ProgramProcess, TheMenuComesWithoutTheAudioLibraries) {
  GameFolderCopy folder(800, 600);
  ChildProgram game(folder.Game());
  ASSERT_TRUE(game.Started());
  ASSERT_TRUE(WaitFor([&] { return game.Output().find("input script: seen") != std::string::npos; }, 60000))
      << game.Errors();
  const std::string maps = testing::FileText("/proc/" + std::to_string(game.Pid()) + "/maps");
  EXPECT_NE(maps.find("libQt6Widgets"), std::string::npos) << "not the game's map of its memory";
  EXPECT_EQ(maps.find("libQt6Multimedia"), std::string::npos);
  EXPECT_EQ(maps.find("libvantor_sound"), std::string::npos);
  game.Signal(SIGTERM);
  EXPECT_TRUE(game.WaitForEnd(30000).has_value()) << "still running";
  EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace vantor
