// From the program's start to the first painted main menu, beside the time
// the game's own waits take: the 20 ms after each person placed at start-up (each lasting 5 ms, as a wait ends 15 ms
// early), the screen-mode form's stay until its timer's next tick and the 250 ms before it closes, and on a display of
// another size the notice (1000 ms) and the wait for the new mode (3000 ms). What is left over is our cost.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QImage>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/content/catalogue.h"
#include "core/draw/load_pictures.h"
#include "core/rules/clock.h"
#include "core/state/game_state.h"
#include "core/state/life_cycle.h"
#include "frontend/forms/screen_mode_form.h"
#include "frontend/start/form_set.h"
#include "platform/sys/display.h"
#include "platform/sys/start_program.h"
#include "platform/ui/application.h"

namespace {

using Clock = std::chrono::steady_clock;
using vantor::FormId;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::int64_t placementWaitMs = 0;

// A wait of n lasts about n - 15 ms: it ends once n - 15 have passed.
std::int64_t WaitLength(std::int64_t n) { return n > 15 ? n - 15 : 0; }

void CountedPlacementWait(std::int32_t ms) {
  placementWaitMs += WaitLength(ms);
  vantor::FF_WAIT_MS(ms);
}

// A game folder with the menu's two pictures, made once for the run.
const std::string& GameFolderForBench() {
  static const std::string folder = [] {
    const auto path = std::filesystem::temp_directory_path() / ("vantor-start-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path / "SLI/SCR/FULL");
    std::filesystem::create_directories(path / "SLI/SCR/LABEL");
    QImage menu(800, 600, QImage::Format_RGB32);
    menu.fill(Qt::darkCyan);
    menu.save(QString::fromStdString((path / "SLI/SCR/FULL/menu.bmp").string()), "BMP");
    QImage logo(200, 150, QImage::Format_RGB32);
    logo.fill(Qt::magenta);
    logo.save(QString::fromStdString((path / "SLI/SCR/LABEL/LOGO.BMP").string()), "BMP");
    return path.string();
  }();
  return folder;
}

// The display of a run, and a program start that starts nothing.
class BenchDisplay final : public vantor::platform::DisplaySource {
 public:
  explicit BenchDisplay(vantor::platform::DisplayMode mode) : mode_(mode) {}
  vantor::platform::DisplayMode Mode() override { return mode_; }

 private:
  vantor::platform::DisplayMode mode_;
};

class NoProgramStart final : public vantor::platform::ProgramStarter {
 public:
  vantor::platform::StartResult Start(const std::string&, const std::vector<std::string>&) override {
    return {true, {}};
  }
};

struct StartTimes {
  double total = 0;      // start to the menu's first paint after the check
  double gameWaits = 0;  // the waits the game is meant to take
};

StartTimes RunOnce(vantor::platform::DisplayMode display) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  BenchDisplay benchDisplay(display);
  NoProgramStart noStart;
  vantor::platform::InstallDisplaySource(&benchDisplay);
  vantor::platform::InstallProgramStarter(&noStart);
  placementWaitMs = 0;
  vantor::SetPlacementWait(CountedPlacementWait);

  const Clock::time_point start = Clock::now();
  vantor::RunStartUpSequence(vantor::LoadSharedPictures);
  vantor::GameFolder = GameFolderForBench();

  Clock::time_point checked{};
  Clock::time_point ticked{};
  Clock::time_point painted{};
  int argc = 1;
  char name[] = "bench_start";
  char* argv[] = {name, nullptr};
  vantor::platform::RunApplication(argc, argv, [&] {
    // The program's own start, with clocks on the screen-mode form's steps.
    auto forms = std::make_shared<vantor::FormSet>();
    auto& notice = static_cast<vantor::TF0_KARA&>(forms->Get(FormId::F0_KARA));
    const auto activate = notice.OnActivate;
    notice.OnActivate = [&, activate] {
      activate();
      checked = Clock::now();
    };
    const auto tick = notice.Timer1.OnTimer;
    notice.Timer1.OnTimer = [&, tick] {
      if (ticked == Clock::time_point{} && notice.Active()) ticked = Clock::now();
      tick();
    };
    vantor::platform::Form& menu = forms->Get(FormId::F_MENI);
    vantor::platform::SetMainForm(menu);
    menu.Show();
    // The menu under the screen-mode form painted already; the one the
    // player sees is the paint after the form has gone.
    const auto paint = menu.OnPaint;
    menu.OnPaint = [&, paint] {
      paint();
      if (painted == Clock::time_point{}) {
        painted = Clock::now();
        vantor::platform::TerminateApplication();
      }
    };
    return forms;
  });

  vantor::SetPlacementWait(nullptr);
  vantor::platform::InstallDisplaySource(nullptr);
  vantor::platform::InstallProgramStarter(nullptr);

  StartTimes times;
  times.total = Ms(painted - start);
  const bool switched = display.Width != 800 || display.Height != 600;
  // The timer's latency is measured; the waits are the game's.
  times.gameWaits =
      static_cast<double>(placementWaitMs + WaitLength(250) + (switched ? WaitLength(1000) + WaitLength(3000) : 0)) +
      Ms(ticked - checked);
  return times;
}

void Report(benchmark::State& state, vantor::platform::DisplayMode display) {
  StartTimes sum;
  for (auto _ : state) {
    const StartTimes times = RunOnce(display);
    state.SetIterationTime(times.total / 1000.0);
    sum.total += times.total;
    sum.gameWaits += times.gameWaits;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["start_to_menu_ms"] = sum.total / n;
  state.counters["game_waits_ms"] = sum.gameWaits / n;
  state.counters["our_cost_ms"] = (sum.total - sum.gameWaits) / n;
}

void BM_StartToMainMenuOn800x600(benchmark::State& state) { Report(state, {800, 600, 24, 96}); }
BENCHMARK(BM_StartToMainMenuOn800x600)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartToMainMenuSwitchingFrom1024x768(benchmark::State& state) { Report(state, {1024, 768, 24, 96}); }
BENCHMARK(BM_StartToMainMenuSwitchingFrom1024x768)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
