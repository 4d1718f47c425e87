// What the game holds in memory at its main menu, on a real X server of the
// bench's own (Xvfb, through the desktop's platform, xcb): the goal is a
// peak of at most 40 MB at 800 x 600, and at 1920 x 1080, where the frame is
// shown enlarged in a full-screen window, 40 MB and that window's own backing
// store (W x H x 4 bytes). Each run is the built game itself (src/vantor),
// started as a player starts it, in a game folder generated once for the
// bench's run, with the SAVE and BIN/BAZ folders ./run.sh makes. The game's
// own input script (VANTOR_INPUT_SCRIPT) waits until the menu's title shows,
// which is once the screen-mode form has gone, and says so on its output;
// when it has said so twice, 250 ms apart (the menu painted on the window
// by then), the bench reads the game's /proc/<pid>/status. Then the script
// presses the desktop's close button, which ends the game at the menu; a run
// that does not reach the menu or does not end with status 0 skips.
// Counted: everything the game's process holds, its peak (VmHWM) from its
// start and what it holds at the menu (VmRSS; RssAnon: heap and other private
// pages; RssFile: the program, its libraries and fonts), the X connection's
// buffers included; the script reads only the one pixel it checks. Not
// counted: the X server's own memory, nor the bench's.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "fresh_process.h"
#include "x_server.h"

#ifndef VANTOR_GAMEFOLDER_TOOL
#error "VANTOR_GAMEFOLDER_TOOL names the game folder generator"
#endif
#ifndef VANTOR_PROGRAM
#error "VANTOR_PROGRAM names the built game"
#endif

namespace {

using Clock = std::chrono::steady_clock;
using vantor::bench::Resident;

// The menu's title in its yellow, drawn on the menu's picture; seen again a
// moment later, the menu has surely been painted on the window too. The
// last wait is the bench's time to read.
constexpr const char* kSteps =
    "until 485 38 ffff00 60000\n"
    "wait 250\n"
    "until 485 38 ffff00 1000\n"
    "wait 1000\n"
    "close\n";
constexpr const char* kSeen = "input script: seen ";
constexpr int kSeenTimes = 2;
constexpr auto kRunLimit = std::chrono::seconds(90);

// The game folder as ./run.sh prepares it, and the script beside the game's files.
class GameFolder {
 public:
  GameFolder() : generated_(VANTOR_GAMEFOLDER_TOOL, "vantor-memory-bench") {
    std::filesystem::create_directories(Path() / "SAVE");
    std::filesystem::create_directories(Path() / "BIN" / "BAZ");
    std::ofstream(Steps()) << kSteps;
  }
  const std::filesystem::path& Path() const { return generated_.Path(); }
  std::filesystem::path Steps() const { return Path() / "menu-memory.steps"; }

 private:
  vantor::bench::GeneratedFolder generated_;
};

const GameFolder& Folder() {
  static const GameFolder folder;
  return folder;
}

struct Run {
  Resident atMenu;
  std::string why;  // empty when the menu was reached and the game ended well
};

// The game on the bench's display, in `folder`, its output and errors into `out`.
pid_t StartGame(const GameFolder& folder, int out) {
  return vantor::bench::Start({VANTOR_PROGRAM}, out,
                              {.folder = folder.Path().string(),  // the game takes it for its game folder
                               .environment = {"VANTOR_INPUT_SCRIPT=" + folder.Steps().string()},
                               .errorsToo = true});
}

// The last line the game wrote, to say why a run went wrong.
std::string LastLine(const std::string& output) {
  const std::size_t end = output.find_last_not_of('\n');
  if (end == std::string::npos) return "nothing";
  const std::size_t start = output.rfind('\n', end);
  const std::size_t from = start == std::string::npos ? 0 : start + 1;
  return "\"" + output.substr(from, end + 1 - from) + "\"";
}

// One run of the game, from its start to its end.
Run MeasureGame(const GameFolder& folder) {
  Run run;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return {{}, "no pipe for the game's output"};
  const pid_t game = StartGame(folder, fds[1]);
  close(fds[1]);
  if (game < 0) {
    close(fds[0]);
    return {{}, std::string("the game cannot be started: ") + VANTOR_PROGRAM};
  }
  const auto limit = Clock::now() + kRunLimit;
  std::string output;
  int seen = 0;  // the lines that say the menu's title showed
  std::size_t scanned = 0;
  bool ended = false;
  pollfd wait{fds[0], POLLIN, 0};
  while (!ended) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - Clock::now()).count();
    if (left <= 0) break;
    const int ready = poll(&wait, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[512];
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    ended = got <= 0;
    if (got > 0) output.append(buffer, static_cast<std::size_t>(got));
    for (std::size_t at; seen < kSeenTimes && (at = output.find(kSeen, scanned)) != std::string::npos;) {
      scanned = at + std::strlen(kSeen);
      if (++seen == kSeenTimes) run.atMenu = vantor::bench::ReadResident("/proc/" + std::to_string(game) + "/status");
    }
  }
  close(fds[0]);
  if (!ended) kill(game, SIGKILL);
  int status = 0;
  waitpid(game, &status, 0);
  if (!ended) {
    run.why = "the game was still running after " + std::to_string(kRunLimit.count()) + " s; it last said " +
              LastLine(output);
  } else if (seen < kSeenTimes) {
    run.why = "the game did not reach its main menu; it last said " + LastLine(output);
  } else if (run.atMenu.now == 0) {
    run.why = "the game had ended before its memory was read";
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    run.why = WIFEXITED(status) ? "the game ended with status " + std::to_string(WEXITSTATUS(status))
                                : "the game was ended by signal " + std::to_string(WTERMSIG(status));
  }
  return run;
}

double Mb(double kb) { return kb / 1024.0; }

void ResidentMemoryAtMainMenu(benchmark::State& state, int width, int height) {
  try {
    Folder();
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  const vantor::bench::XServer server(width, height);
  if (!server.Up()) {
    state.SkipWithError(("no X server: " + server.Why()).c_str());
    return;
  }
  const vantor::bench::OnDisplay display(server);
  Resident sum;
  for (auto _ : state) {
    const auto start = Clock::now();
    const Run run = MeasureGame(Folder());
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (!run.why.empty()) {
      state.SkipWithError(run.why.c_str());
      return;
    }
    sum.peak += run.atMenu.peak;
    sum.now += run.atMenu.now;
    sum.anon += run.atMenu.anon;
    sum.file += run.atMenu.file;
  }
  const double n = static_cast<double>(state.iterations());
  const bool enlarged = width != 800 || height != 600;
  state.counters["goal_mb"] = 40 + (enlarged ? Mb(width * height * 4 / 1024.0) : 0);
  state.counters["peak_mb"] = Mb(sum.peak) / n;
  state.counters["menu_rss_mb"] = Mb(sum.now) / n;
  state.counters["menu_anon_mb"] = Mb(sum.anon) / n;
  state.counters["menu_file_mb"] = Mb(sum.file) / n;
}
BENCHMARK_CAPTURE(ResidentMemoryAtMainMenu, 800x600, 800, 600)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResidentMemoryAtMainMenu, 1920x1080, 1920, 1080)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
