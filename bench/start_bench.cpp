// From the program's spawn to its first painted main menu, on a real X server
// of the bench's own (Xvfb, through the desktop's platform, xcb), at 800 x 600
// and at 1920 x 1080 (the frame shown enlarged), beside the time the game's
// own waits take: the 20 ms after each person placed at start-up, the
// screen-mode form's stay until its timer's next tick and the 250 ms before it
// closes. A wait of n lasts, by its rule, until the clock of the day (whole
// milliseconds) has gone on by n - 15 from the call: each is counted at that
// length, and whatever it runs over is ours. What is left over is our
// cost; goal: at most 60 ms. Each run is this program started again in a
// generated game folder, a fresh process that loads its libraries, connects to
// the display, builds the world, loads the shared pictures and makes the
// screens as the game does. Counted: from just before the spawn to the menu's
// first paint after the screen-mode form has gone, pushed to the X server.
// Not counted: the X server's own drawing.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/content/catalogue.h"
#include "core/draw/load_pictures.h"
#include "core/game/life_cycle.h"
#include "core/rules/clock.h"
#include "core/state/game_state.h"
#include "fresh_process.h"
#include "frontend/forms/screen_mode_form.h"
#include "frontend/start/form_set.h"
#include "frontend/start/program_start.h"
#include "platform/ui/application.h"
#include "platform/ui/game_window.h"
#include "x_server.h"

#ifndef VANTOR_GAMEFOLDER_TOOL
#error "VANTOR_GAMEFOLDER_TOOL names the game folder generator"
#endif

namespace {

using Clock = std::chrono::steady_clock;
using vantor::FormId;

constexpr const char* kChildFlag = "--start-to-the-menu";
constexpr const char* kResultTag = "start-times";
constexpr double kGoalMs = 60;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double placementWaitMs = 0;

// The length of a wait of n called at `call`, by its rule: until the clock of
// the day, which counts whole milliseconds, has gone on by n - 15.
double RuleLengthMs(std::int32_t n, std::chrono::system_clock::time_point call) {
  if (n <= 15) return 0;
  const auto end = std::chrono::floor<std::chrono::milliseconds>(call) + std::chrono::milliseconds(n - 15);
  return std::chrono::duration<double, std::milli>(end - call).count();
}

void CountedPlacementWait(std::int32_t ms) {
  placementWaitMs += RuleLengthMs(ms, std::chrono::system_clock::now());
  vantor::FF_WAIT_MS(ms);
}

const vantor::bench::GeneratedFolder& Folder() {
  static const vantor::bench::GeneratedFolder folder(VANTOR_GAMEFOLDER_TOOL, "vantor-start-bench");
  return folder;
}

// In the child: the program's own start, with clocks on the screen-mode
// form's steps and on the menu's first paint after it.
int ChildMain(const char* folder) {
  std::filesystem::current_path(folder);  // the game takes it for its game folder
  vantor::SetPlacementWait(CountedPlacementWait);
  vantor::RunStartUpSequence(vantor::LoadSharedPictures);
  if (!vantor::SharedPictureProblems().empty()) return 1;

  Clock::time_point checked{};
  Clock::time_point ticked{};
  double closingWaitMs = 0;  // the tick's FF_WAIT_MS(250) before the form closes
  Clock::time_point painted{};
  int argc = 1;
  char name[] = "bench_start";
  char* argv[] = {name, nullptr};
  vantor::platform::RunApplication(argc, argv, [&] {
    vantor::platform::SetApplicationTitle(vantor::kApplicationTitle);
    auto forms = std::make_shared<vantor::FormSet>();
    auto& notice = static_cast<vantor::TF0_KARA&>(forms->Get(FormId::F0_KARA));
    const auto activate = notice.OnActivate;
    notice.OnActivate = [&, activate] {
      activate();
      checked = Clock::now();
    };
    const auto tick = notice.Timer1.OnTimer;
    notice.Timer1.OnTimer = [&, tick] {
      if (ticked == Clock::time_point{} && notice.Active()) {
        ticked = Clock::now();
        closingWaitMs = RuleLengthMs(250, std::chrono::system_clock::now());
      }
      tick();
    };
    vantor::platform::Form& menu = forms->Get(FormId::F_MENI);
    vantor::platform::SetMainForm(menu);
    menu.Show();
    // The menu under the screen-mode form painted already; the one the
    // player sees is the paint after the form has gone.
    const auto paint = menu.OnPaint;
    menu.OnPaint = [&, paint, set = forms.get()] {
      paint();
      if (painted != Clock::time_point{} || vantor::Settings.SavedScreenMode.ScreenModeChecked == 0) return;
      if (set->Get(FormId::F0_KARA).Visible()) return;
      vantor::platform::GameWindow::Get().Present();  // on the X server now
      painted = Clock::now();
      vantor::platform::TerminateApplication();
    };
    return forms;
  });
  if (painted == Clock::time_point{} || ticked == Clock::time_point{}) return 1;
  // The timer's latency is measured; the waits are the game's.
  const double waits = placementWaitMs + closingWaitMs + Ms(ticked - checked);
  std::printf("%s %lld %.3f\n", kResultTag, static_cast<long long>(painted.time_since_epoch().count()), waits);
  return 0;
}

void StartOn(benchmark::State& state, int width, int height) {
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
  double total = 0;
  double waits = 0;
  for (auto _ : state) {
    const Clock::time_point spawn = Clock::now();
    const std::optional<std::string> answer =
        vantor::bench::RunAgain({kChildFlag, Folder().Path().string()}, kResultTag);
    long long painted = 0;
    double w = 0;
    if (!answer || std::sscanf(answer->c_str(), "%lld %lf", &painted, &w) != 2) {
      state.SkipWithError("the main menu was not reached");
      return;
    }
    const double t = Ms(Clock::time_point(Clock::duration(painted)) - spawn);
    state.SetIterationTime(t / 1000.0);
    total += t;
    waits += w;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["spawn_to_menu_ms"] = total / n;
  state.counters["game_waits_ms"] = waits / n;
  state.counters["our_cost_ms"] = (total - waits) / n;
  state.counters["goal_ms"] = kGoalMs;
}
BENCHMARK_CAPTURE(StartOn, 800x600, 800, 600)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartOn, 1920x1080, 1920, 1080)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], kChildFlag) == 0) return ChildMain(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
