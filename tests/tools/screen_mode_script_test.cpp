// The screen-mode script: whatever the game passes it, it changes nothing on
// the display and ends well.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/content/game_files.h"
#include "generated_folder.h"
#include "platform/temp_folder.h"

namespace vantor {
namespace {

using testing::TempFolder;

// Stand-ins for the programs a display switch would use: each writes down
// that it ran.
void FakeDisplayTools(const TempFolder& bin) {
  for (const char* name : {"xrandr", "wlr-randr", "gnome-randr", "kscreen-doctor", "xset"}) {
    // Each tool appends its name and arguments to the file calls beside it, so the mere existence
    // of that file shows that one ran.
    const std::string path =
        bin.Write(name, "#!/bin/sh\necho \"" + std::string(name) + " $*\" >> \"" + bin.str() + "/calls\"\n");
    // Without the execute bit the shell could not run the tool, and calls would stay absent even
    // if the script tried to use it.
    std::filesystem::permissions(path, std::filesystem::perms(0755));
  }
}

// Starts args[0] directly with no shell between, so "$(touch made)" reaches the script as plain
// text. env is the whole environment of the child. Returns the exit code, or -1 when the start
// failed or a signal ended the script.
int RunScript(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& cwd) {
  // The spawn call wants arrays of writable strings closed by a null pointer. The copies must
  // outlive the call and not change once their pointers are taken.
  std::vector<std::string> a = args;
  std::vector<char*> argv;
  for (std::string& s : a) argv.push_back(s.data());
  argv.push_back(nullptr);
  std::vector<std::string> e = env;
  std::vector<char*> envp;
  for (std::string& s : e) envp.push_back(s.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Changes the folder in the child only; the test program stays where it is.
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  pid_t pid = 0;
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Script() { return testing::GeneratedFile(game_files::kScreenModeScript.path); }

std::vector<std::filesystem::path> Entries(const TempFolder& folder) {
  std::vector<std::filesystem::path> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) entries.push_back(entry);
  return entries;
}

TEST(ScreenModeScriptTest, TakesAnyArgumentsChangesNothingAndEndsWell) {
  const std::vector<std::vector<std::string>> argumentForms = {
      {"/w800", "/h600", "/b24"},   // as the game starts it
      {" /w800 /h600 /b8"},         // the settings as one string
      {"/w1024", "/h768", "/b16"},  // the restore at Exit
      {},
      {"-w", "800", "-h", "600"},
      {"/w800;reboot", "$(touch made)", "`touch made`", "/h"},
      {"--help"},
  };
  for (const std::vector<std::string>& arguments : argumentForms) {
    std::string shown;
    for (const std::string& a : arguments) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    TempFolder bin;
    FakeDisplayTools(bin);
    TempFolder work;
    std::vector<std::string> args = {Script()};
    args.insert(args.end(), arguments.begin(), arguments.end());
    // The folder of fake tools comes first in PATH, so they are found before real ones of the same
    // name.
    EXPECT_EQ(RunScript(args, {"PATH=" + bin.str() + ":/usr/bin:/bin", "DISPLAY=:7", "WAYLAND_DISPLAY=wayland-7"},
                        work.str()),
              0);
    EXPECT_FALSE(std::filesystem::exists(bin.path() / "calls")) << "a display tool ran";
    // Also shows that no argument was run as a command: "made" would appear here.
    EXPECT_TRUE(Entries(work).empty()) << "the script left a file in its folder";
  }
}

TEST(ScreenModeScriptTest, EndsWellWithoutADisplayOrAnyTools) {
  TempFolder empty;
  // With PATH on an empty folder and no display variables, the script has to manage without
  // finding any program by name.
  EXPECT_EQ(RunScript({Script(), "/w800", "/h600", "/b24"}, {"PATH=" + empty.str()}, empty.str()), 0);
  EXPECT_TRUE(Entries(empty).empty());
}

}  // namespace
}  // namespace vantor
