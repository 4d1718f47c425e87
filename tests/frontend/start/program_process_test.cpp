// The built program, run as the player runs it: in a process of its own,
// with the environment a session gives it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <map>
#include <optional>
#include <string>

#include "platform/temp_folder.h"
#include "support/child_program.h"

#ifndef VANTOR_PROGRAM
#error "VANTOR_PROGRAM names the built game"
#endif

namespace vantor {
namespace {

using testing::ChildProgram;
using testing::Launch;
using Environment = std::map<std::string, std::optional<std::string>>;

constexpr const char* kNeedsDesktop = "Vantor needs a graphical desktop session (X11 or Wayland): ";

// Over ssh or on a text console: one line that says what is missing, and
// status 1, whether no desktop is named or the one named cannot be reached.
TEST(ProgramProcess, WithoutADesktopItSaysSoInOneLineAndEndsWithStatusOne) {
  testing::TempFolder folder;
  const std::optional<std::string> unset;
  const std::pair<const char*, Environment> cases[] = {
      {"nothing named", {{"DISPLAY", unset}, {"WAYLAND_DISPLAY", unset}, {"QT_QPA_PLATFORM", unset}}},
      {"empty names", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}},
      {"an X display nobody serves",
       {{"DISPLAY", folder.str() + "/no-server:0"}, {"WAYLAND_DISPLAY", unset}, {"QT_QPA_PLATFORM", unset}}},
  };
  for (const auto& [name, environment] : cases) {
    SCOPED_TRACE(name);
    ChildProgram game({VANTOR_PROGRAM, {}, environment, folder.str(), folder.str() + "/stderr.txt"});
    ASSERT_TRUE(game.Started());
    const std::optional<int> status = game.WaitForEnd(30000);
    ASSERT_TRUE(status.has_value()) << "still running";
    EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    const std::string said = game.Errors();
    EXPECT_EQ(said.rfind(kNeedsDesktop, 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  }
}

}  // namespace
}  // namespace vantor
