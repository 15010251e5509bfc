#pragma once

// The random source of map generation: a seed gives the same numbers, and with them the same map,
// on every machine and with every library. The generator is xoshiro256** started from the seed
// by splitmix64, and every choice is mapped from its bits here (no std::*_distribution, whose
// output the standard leaves to each library).

#include <cstdint>
#include <span>
#include <utility>

// Seeds are drawn and typed from 0 to this, so that any seed drawn can be typed back.
inline constexpr std::uint64_t kMaxSeed = 2147483647;

// A seed from the system's source of randomness, 0 to kMaxSeed; only the seed, never the mapping
// from it to a map, depends on the machine.
std::uint64_t DrawSeed();

class TSeededRandom {
 public:
  explicit TSeededRandom(std::uint64_t seed);

  // The next 64 random bits.
  std::uint64_t Next();

  // A whole number from 0 to n - 1, each equally likely; 0 when n is 0.
  std::uint64_t Below(std::uint64_t n);

  // The items in an order each of their orders is equally likely to be (Fisher-Yates).
  template <typename T>
  void Shuffle(std::span<T> items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      const auto j = static_cast<std::size_t>(Below(i));
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  std::uint64_t mState[4];
};
