#pragma once
// A repeating timer of the screens: an interval in milliseconds and an
// enabled switch. Ticks never pile up (at most one is pending), they come
// inside modal loops too, but never during a busy wait, which handles no
// messages; a tick does not start again while its own handler still runs
// (in a modal loop it opened).

#include <functional>
#include <memory>

class QTimer;

namespace vantor::platform {

class Timer {
 public:
  explicit Timer(int intervalMs = 1000, bool enabled = true);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Interval() const { return interval_; }
  // A change starts the interval afresh; 0 stops the ticks.
  void SetInterval(int intervalMs);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  std::function<void()> OnTimer;

 private:
  void Update();
  std::unique_ptr<QTimer> timer_;
  int interval_;
  bool enabled_;
};

}  // namespace vantor::platform
