#pragma once

#include <cstdint>

namespace platform {

// The platform's pseudo-random generator. The programs never seed it from the clock, so every run
// draws the same sequence. Not thread-safe: only the user-interface thread draws from it.

// A uniform whole number from 0 to n - 1; 0 when n is 0 or less.
std::int32_t Random(std::int32_t n);

// A uniform value from 0 up to, not including, 1.
double RandomFloat();

// Restarts the sequence; tests use it to draw a known series.
void SetRandomSeed(std::uint32_t seed);

}  // namespace platform
