#include "platform/sys/time_source.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace vantor::platform {
namespace {

class SystemTime final : public TimeSource {
 public:
  std::uint32_t TickCount() override {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
  }

  TimeOfDay Now() override {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    TimeOfDay t;
    t.Hour = static_cast<std::uint8_t>(local.tm_hour);
    t.Minute = static_cast<std::uint8_t>(local.tm_min);
    t.Second = static_cast<std::uint8_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
    t.Millisecond = static_cast<std::uint16_t>(ms);
    return t;
  }

  void Pause(std::int32_t ms) override {
    if (ms <= 0) return;
    using std::chrono::system_clock;
    // The clock of the day counts whole milliseconds, so the pause ends as
    // one begins. A sleep wakes a little late: it stops short of the mark
    // and the rest, a fraction of a millisecond, is spent watching the clock.
    const auto end = std::chrono::floor<std::chrono::milliseconds>(system_clock::now()) + std::chrono::milliseconds(ms);
    std::this_thread::sleep_until(end - kWakeUpMargin);
    while (system_clock::now() < end) std::this_thread::yield();
  }

 private:
  static constexpr std::chrono::microseconds kWakeUpMargin{350};
};

SystemTime systemTime;
TimeSource* current = &systemTime;
BusyWaitPresenter presenter = nullptr;

}  // namespace

TimeOfDay TimeOfDay::FromMillisecondsSinceMidnight(std::int64_t ms) {
  ms %= kMillisecondsPerDay;
  if (ms < 0) ms += kMillisecondsPerDay;
  TimeOfDay t;
  t.Millisecond = static_cast<std::uint16_t>(ms % 1000);
  t.Second = static_cast<std::uint8_t>(ms / 1000 % 60);
  t.Minute = static_cast<std::uint8_t>(ms / 60000 % 60);
  t.Hour = static_cast<std::uint8_t>(ms / 3600000);
  return t;
}

void InstallTimeSource(TimeSource* source) { current = source ? source : &systemTime; }

std::uint32_t TickCount() { return current->TickCount(); }

TimeOfDay Now() { return current->Now(); }

void Pause(std::int32_t ms) { current->Pause(ms); }

void SetBusyWaitPresenter(BusyWaitPresenter newPresenter) { presenter = newPresenter; }

void PresentBeforeBusyWait() {
  if (presenter) presenter();
}

}  // namespace vantor::platform
