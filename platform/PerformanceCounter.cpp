/*
 * Reads the monotonic clock in nanoseconds, which setting the system time does not disturb, and
 * turns two readings into hundredths of a second.
 */
#include "platform/PerformanceCounter.h"

#include <ctime>

namespace platform {
namespace {
constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
}

std::int64_t QueryPerformanceFrequency() { return kNanosecondsPerSecond; }

std::int64_t QueryPerformanceCounter() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec;
}

float HundredthsBetween(std::int64_t start, std::int64_t end, std::int64_t frequency) {
  if (frequency <= 0) {
    return 0.0f;
  }
  // Subtracting as integers first keeps the nanoseconds exact: 1,500,000,000 apart gives 150.
  return static_cast<float>(static_cast<double>(end - start) / static_cast<double>(frequency) *
                            100.0);
}

}  // namespace platform
