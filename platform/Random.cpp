#include "platform/Random.h"

namespace platform {
namespace {

// A 32-bit linear congruential generator: tiny, fast and the same on every machine.
std::uint32_t gSeed = 0;

std::uint32_t Next() {
  gSeed = gSeed * 134775813u + 1u;
  return gSeed;
}

}  // namespace

std::int32_t Random(std::int32_t n) {
  const std::uint32_t bits = Next();
  if (n <= 0) {
    return 0;
  }
  // The high bits scaled to the range: uniform enough and never n itself.
  return static_cast<std::int32_t>(
      (static_cast<std::uint64_t>(bits) * static_cast<std::uint64_t>(n)) >> 32);
}

double RandomFloat() { return static_cast<double>(Next()) / 4294967296.0; }

void SetRandomSeed(std::uint32_t seed) { gSeed = seed; }

}  // namespace platform
