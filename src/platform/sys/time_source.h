#pragma once
// The system's clocks, behind one seam so that tests can pin every draw:
// the millisecond tick count and the time of day, and the pause that lets a
// busy wait give the processor back between two readings.

#include <cstdint>

namespace vantor::platform {

struct TimeOfDay {
  std::uint8_t Hour = 0;
  std::uint8_t Minute = 0;
  std::uint8_t Second = 0;
  std::uint16_t Millisecond = 0;

  std::int32_t MillisecondsSinceMidnight() const { return ((Hour * 60 + Minute) * 60 + Second) * 1000 + Millisecond; }
  static TimeOfDay FromMillisecondsSinceMidnight(std::int64_t ms);
};

inline constexpr std::int32_t kMillisecondsPerDay = 24 * 60 * 60 * 1000;

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  virtual std::uint32_t TickCount() = 0;  // milliseconds since some start; wraps at 2^32
  virtual TimeOfDay Now() = 0;
  // Lets the time of day go on by `ms` milliseconds, mostly without using
  // the processor: it returns as the ms-th millisecond after the present one
  // begins, not later, so a wait that reads the clock again ends on time. A
  // clock of its own (a test's) need not wait at all.
  virtual void Pause(std::int32_t /*ms*/) {}
};

// Installs a time source for the whole program; nullptr restores the real clocks.
void InstallTimeSource(TimeSource* source);

std::uint32_t TickCount();
TimeOfDay Now();
void Pause(std::int32_t ms);

// Busy waits call this before they pause, so that what was drawn is shown.
using BusyWaitPresenter = void (*)();
void SetBusyWaitPresenter(BusyWaitPresenter presenter);
void PresentBeforeBusyWait();

}  // namespace vantor::platform
