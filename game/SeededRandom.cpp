#include "game/SeededRandom.h"

#include <random>

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
  state += 0x9E3779B97F4A7C15u;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

std::uint64_t DrawSeed() { return std::random_device()() & kMaxSeed; }

TSeededRandom::TSeededRandom(std::uint64_t seed) {
  // splitmix64 never gives four zero words, the one state xoshiro cannot leave.
  for (std::uint64_t& word : mState) {
    word = SplitMix64(seed);
  }
}

std::uint64_t TSeededRandom::Next() {
  const std::uint64_t result = RotateLeft(mState[1] * 5, 7) * 9;
  const std::uint64_t t = mState[1] << 17;
  mState[2] ^= mState[0];
  mState[3] ^= mState[1];
  mState[1] ^= mState[2];
  mState[0] ^= mState[3];
  mState[2] ^= t;
  mState[3] = RotateLeft(mState[3], 45);
  return result;
}

std::uint64_t TSeededRandom::Below(std::uint64_t n) {
  if (n == 0) {
    return 0;
  }
  // Values below 2^64 mod n would make the small remainders more likely; they are drawn again.
  const std::uint64_t threshold = (0 - n) % n;
  for (;;) {
    const std::uint64_t bits = Next();
    if (bits >= threshold) {
      return bits % n;
    }
  }
}
