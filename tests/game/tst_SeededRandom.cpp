// The generators' random source: the numbers a seed gives are pinned here, worked out with an
// independent implementation of splitmix64 and xoshiro256**, so that a map made from a seed is the
// same on every machine and after every change.
#include "game/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

TEST(SeededRandom, GivesTheSameBitsForASeedEverywhere) {
  struct Case {
    std::uint64_t seed;
    std::array<std::uint64_t, 3> first;
  };
  const Case cases[] = {
      {0, {0x99ec5f36cb75f2b4u, 0xbf6e1f784956452au, 0x1a5f849d4933e6e0u}},
      {1, {0xb3f2af6d0fc710c5u, 0x853b559647364ceau, 0x92f89756082a4514u}},
      {2147483647, {0x437d8d6d6d91fe4fu, 0x8d37886eced99432u, 0x3f9e82fa7af15511u}},
  };
  for (const Case& c : cases) {
    TSeededRandom random(c.seed);
    for (const std::uint64_t expected : c.first) {
      EXPECT_EQ(random.Next(), expected) << "seed " << c.seed;
    }
  }
  TSeededRandom random(42);
  std::vector<std::uint64_t> draws;
  draws.reserve(10);
  for (int i = 0; i < 10; ++i) draws.push_back(random.Below(10));
  EXPECT_EQ(draws, (std::vector<std::uint64_t>{2, 2, 9, 3, 6, 4, 4, 7, 8, 5}));
}

TEST(SeededRandom, DrawsBelowTheBoundAndShufflesIntoAnOrderOfTheSameItems) {
  TSeededRandom random(7);
  EXPECT_EQ(random.Below(0), 0u);
  EXPECT_EQ(random.Below(1), 0u);
  // A bound just above half the range rejects almost half of the bits; each half stays as likely.
  const std::uint64_t large = (std::uint64_t{1} << 63) + 1;
  int low = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::uint64_t draw = random.Below(large);
    ASSERT_LT(draw, large);
    low += draw < large / 2 ? 1 : 0;
  }
  EXPECT_NEAR(low, 1000, 150);
  std::array<int, 3> counts{};
  for (int i = 0; i < 3000; ++i) ++counts[random.Below(3)];
  for (const int count : counts) EXPECT_NEAR(count, 1000, 150);

  std::vector<int> items(50);
  std::iota(items.begin(), items.end(), 0);
  std::vector<int> shuffled = items;
  random.Shuffle(std::span(shuffled));
  EXPECT_NE(shuffled, items);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, items);
}

}  // namespace
