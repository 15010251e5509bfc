/*
 * Checks that the counter has a positive frequency and doesn't run backwards, and that
 * HundredthsBetween turns two readings into hundredths of a second.
 */
#include "platform/PerformanceCounter.h"

#include <gtest/gtest.h>

TEST(PerformanceCounter, RunsForwardAtItsFrequency) {
  const std::int64_t frequency = platform::QueryPerformanceFrequency();
  ASSERT_GT(frequency, 0);
  const std::int64_t first = platform::QueryPerformanceCounter();
  const std::int64_t second = platform::QueryPerformanceCounter();
  // Equal readings pass, because two calls in a row may fall within one tick.
  EXPECT_LE(first, second);
}

TEST(PerformanceCounter, FrameTimeIsInHundredthsOfASecond) {
  // The expected value is (end - start) * 100 / frequency, so only the difference of the readings
  // matters: 3,579,545 ticks from a start of 1,000 give 100.
  const struct {
    std::int64_t start;
    std::int64_t end;
    std::int64_t frequency;
    float hundredths;
  } cases[] = {
      {0, 20'000'000, 1'000'000'000, 2.0f},           // a 20 ms pass
      {1'000, 1'000 + 3'579'545, 3'579'545, 100.0f},  // one second of a slower counter
      {500, 500, 1'000'000'000, 0.0f},
      {0, 10, 0, 0.0f},  // no frequency: no time
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(platform::HundredthsBetween(c.start, c.end, c.frequency), c.hundredths);
  }
}
