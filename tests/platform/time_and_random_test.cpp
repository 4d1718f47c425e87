#include <gtest/gtest.h>

#include "platform/sys/class_random.h"
#include "platform/sys/time_source.h"
#include "support/fake_time.h"

namespace vantor::platform {
namespace {

TEST(TimeOfDayTest, SplitsMillisecondsSinceMidnight) {
  struct Case {
    std::int64_t ms;
    int hour, minute, second, millisecond;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0},
      {kMillisecondsPerDay - 1, 23, 59, 59, 999},
      {kMillisecondsPerDay, 0, 0, 0, 0},  // the next midnight
      {-1, 23, 59, 59, 999},
      {((13 * 60 + 7) * 60 + 9) * 1000 + 42, 13, 7, 9, 42},
  };
  for (const Case& c : cases) {
    const TimeOfDay t = TimeOfDay::FromMillisecondsSinceMidnight(c.ms);
    EXPECT_EQ(t.Hour, c.hour) << c.ms;
    EXPECT_EQ(t.Minute, c.minute) << c.ms;
    EXPECT_EQ(t.Second, c.second) << c.ms;
    EXPECT_EQ(t.Millisecond, c.millisecond) << c.ms;
    if (c.ms >= 0 && c.ms < kMillisecondsPerDay) {
      EXPECT_EQ(t.MillisecondsSinceMidnight(), c.ms);
    }
  }
}

TEST(TimeSourceTest, AFakeAdvancesOnEveryReadingAndTheRealClockComesBack) {
  {
    vantor::testing::FakeTime fake(0xFFFFFFFEu, 5000, 1);
    EXPECT_EQ(TickCount(), 0xFFFFFFFEu);
    EXPECT_EQ(TickCount(), 0xFFFFFFFFu);
    EXPECT_EQ(TickCount(), 0u);  // the tick wraps
    EXPECT_EQ(Now().MillisecondsSinceMidnight(), 5000);
    EXPECT_EQ(Now().MillisecondsSinceMidnight(), 5001);
  }
  const TimeOfDay now = Now();
  EXPECT_LT(now.Hour, 24);
  EXPECT_LT(now.Millisecond, 1000);
}

// The real pause stops short of its mark and watches the clock for the rest:
// it must never return before the time of day has moved on that far.
TEST(TimeSourceTest, TheRealPauseNeverEndsBeforeTheClockHasMovedOnThatFar) {
  for (int round = 0; round < 20; ++round) {
    for (const std::int32_t ms : {1, 2, 5}) {
      const std::int32_t before = Now().MillisecondsSinceMidnight();
      Pause(ms);
      const std::int32_t after = Now().MillisecondsSinceMidnight();
      EXPECT_GE((after - before + kMillisecondsPerDay) % kMillisecondsPerDay, ms) << ms;
    }
  }
}

TEST(ClassRandomTest, DrawsWithinRangeAndZeroGivesZero) {
  vantor::testing::FakeTime fake;
  Randomize();
  for (int i = 0; i < 2000; ++i) {
    EXPECT_LT(Random(7), 7u);
    EXPECT_EQ(Random(0), 0u);
    EXPECT_EQ(Random(1), 0u);
  }
}

TEST(ClassRandomTest, SameSeedSameDrawsAndRandomizeFollowsTheClock) {
  RandSeed = 12345;
  const std::uint32_t first = Random(1000000);
  const std::uint32_t second = Random(1000000);
  RandSeed = 12345;
  EXPECT_EQ(Random(1000000), first);
  EXPECT_EQ(Random(1000000), second);

  std::uint32_t seeds[2];
  for (std::uint32_t& seed : seeds) {
    vantor::testing::FakeTime fake(1000, 40000, 1);
    Randomize();
    seed = RandSeed;
  }
  EXPECT_EQ(seeds[0], seeds[1]);  // the same clock gives the same seed
  vantor::testing::FakeTime later(5000, 90000, 1);
  Randomize();
  EXPECT_NE(RandSeed, seeds[0]);
}

}  // namespace
}  // namespace vantor::platform
