#pragma once

#include <cstdint>

namespace platform {

// The high-resolution counter: a monotonic count of ticks and its rate in ticks per second.
std::int64_t QueryPerformanceFrequency();
std::int64_t QueryPerformanceCounter();

// Duration between two readings in hundredths of a second, the unit of the frame time.
// A frequency of 0 or less gives 0.
float HundredthsBetween(std::int64_t start, std::int64_t end, std::int64_t frequency);

}  // namespace platform
