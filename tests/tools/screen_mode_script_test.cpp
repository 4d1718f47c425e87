// The screen-mode script: it switches the display with xrandr when the mode
// is there and otherwise changes nothing, and it always ends well.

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

// A stand-in xrandr that lists one output with the given modes and logs its arguments.
void FakeXrandr(const TempFolder& bin, const std::string& modes) {
  const std::string script =
      "#!/bin/sh\n"
      "echo \"$@\" >> \"" +
      bin.str() +
      "/calls\"\n"
      "if [ \"$1\" = --query ]; then\n"
      "  echo 'Screen 0: minimum 320 x 200, current 1024 x 768, maximum 8192 x 8192'\n"
      "  echo 'DP-1 disconnected (normal left inverted right x axis y axis)'\n"
      "  echo '   640x480       60.00'\n"
      "  echo 'HDMI-1 connected primary 1024x768+0+0 (normal left inverted right) 510mm x 290mm'\n" +
      modes + "fi\n";
  const std::string path = bin.Write("xrandr", script);
  std::filesystem::permissions(path, std::filesystem::perms(0755));
}

int RunScript(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  std::vector<std::string> a = args;
  std::vector<char*> argv;
  for (std::string& s : a) argv.push_back(s.data());
  argv.push_back(nullptr);
  std::vector<std::string> e = env;
  std::vector<char*> envp;
  for (std::string& s : e) envp.push_back(s.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Calls(const TempFolder& bin) {
  std::ifstream file(bin.path() / "calls");
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string Script() { return testing::GeneratedFile(game_files::kScreenModeScript.path); }

std::vector<std::string> Env(const TempFolder& bin, bool display = true) {
  std::vector<std::string> env = {"PATH=" + bin.str() + ":/usr/bin:/bin"};
  if (display) env.push_back("DISPLAY=:7");
  return env;
}

const std::string kWith800 = "  echo '   1024x768      60.00*+'\n  echo '   800x600       60.32    56.25'\n";
const std::string kWithout800 = "  echo '   1024x768      60.00*+'\n";

TEST(ScreenModeScriptTest, SwitchesToAModeTheDisplayOffers) {
  TempFolder bin;
  FakeXrandr(bin, kWith800);
  EXPECT_EQ(RunScript({Script(), "/w800", "/h600", "/b24"}, Env(bin)), 0);
  EXPECT_EQ(Calls(bin), "--query\n--output HDMI-1 --mode 800x600\n");
}

TEST(ScreenModeScriptTest, TakesTheSettingsAsOneArgumentToo) {
  TempFolder bin;
  FakeXrandr(bin, kWith800);
  EXPECT_EQ(RunScript({Script(), " /w800 /h600 /b8"}, Env(bin)), 0);
  EXPECT_EQ(Calls(bin), "--query\n--output HDMI-1 --mode 800x600\n");
}

TEST(ScreenModeScriptTest, ChangesNothingWhenTheModeIsMissing) {
  TempFolder bin;
  FakeXrandr(bin, kWithout800);
  EXPECT_EQ(RunScript({Script(), "/w800", "/h600", "/b24"}, Env(bin)), 0);
  EXPECT_EQ(Calls(bin), "--query\n");
}

TEST(ScreenModeScriptTest, ModesOfADisconnectedOutputDoNotCount) {
  TempFolder bin;
  FakeXrandr(bin, kWithout800);
  EXPECT_EQ(RunScript({Script(), "/w640", "/h480", "/b24"}, Env(bin)), 0);
  EXPECT_EQ(Calls(bin), "--query\n");
}

TEST(ScreenModeScriptTest, EndsWellWithoutADisplayOrXrandr) {
  TempFolder bin;
  FakeXrandr(bin, kWith800);
  EXPECT_EQ(RunScript({Script(), "/w800", "/h600", "/b24"}, Env(bin, false)), 0);
  EXPECT_EQ(Calls(bin), "");
  TempFolder empty;
  EXPECT_EQ(RunScript({Script(), "/w800", "/h600", "/b24"}, {"PATH=" + empty.str(), "DISPLAY=:7"}), 0);
}

TEST(ScreenModeScriptTest, IgnoresSettingsThatAreNotNumbers) {
  TempFolder bin;
  FakeXrandr(bin, kWith800);
  EXPECT_EQ(RunScript({Script(), "/w800;reboot", "/h600", "/b24"}, Env(bin)), 0);
  EXPECT_EQ(RunScript({Script()}, Env(bin)), 0);
  EXPECT_EQ(Calls(bin), "");
}

}  // namespace
}  // namespace vantor
