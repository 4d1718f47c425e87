#pragma once
// A display and a program start for the screen-mode tests: the display
// reports the mode it is given, the start records what it was asked to run
// and answers from a script.

#include <deque>
#include <string>
#include <vector>

#include "frontend/start/screen_mode.h"

namespace vantor::testing {

class FakeDisplay {
 public:
  explicit FakeDisplay(platform::DisplayMode start = {800, 600, 24, 96}) : mode(start) {
    SetDisplayReader([this] {
      ++readings;
      return this->mode;
    });
  }
  ~FakeDisplay() { SetDisplayReader({}); }
  FakeDisplay(const FakeDisplay&) = delete;
  FakeDisplay& operator=(const FakeDisplay&) = delete;

  platform::DisplayMode mode;
  int readings = 0;
};

class FakeStarter {
 public:
  struct Run {
    std::string program;
    std::vector<std::string> arguments;
  };

  FakeStarter() {
    SetProgramStarter([this](const std::string& program, const std::vector<std::string>& arguments) {
      runs.push_back({program, arguments});
      if (failures.empty()) return platform::StartResult{true, {}};
      const bool fail = failures.front();
      failures.pop_front();
      return fail ? platform::StartResult{false, "Cannot start " + program} : platform::StartResult{true, {}};
    });
  }
  ~FakeStarter() { SetProgramStarter({}); }
  FakeStarter(const FakeStarter&) = delete;
  FakeStarter& operator=(const FakeStarter&) = delete;

  // The next starts fail (true) or succeed (false) in this order; then all succeed.
  void Script(std::deque<bool> next) { failures = std::move(next); }

  std::vector<Run> runs;
  std::deque<bool> failures;
};

}  // namespace vantor::testing
