/*
 * Checks the range, the spread and the repeatability of the random functions.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RandomTest, StaysInRangeAndCoversIt) {
  // An empty or negative range gives 0 instead of failing.
  EXPECT_EQ(platform::Random(0), 0);
  EXPECT_EQ(platform::Random(-4), 0);
  std::vector<int> seen(10, 0);
  for (int i = 0; i < 2000; ++i) {
    const std::int32_t value = platform::Random(10);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 10);
    ++seen[static_cast<std::size_t>(value)];
    const double fraction = platform::RandomFloat();
    ASSERT_GE(fraction, 0.0);
    ASSERT_LT(fraction, 1.0);
  }
  for (const int count : seen) {
    // The count per value scatters by about 13 around 200, so falling to 120 by chance is very
    // unlikely.
    EXPECT_GT(count, 120);  // about 200 each
  }
}

TEST(RandomTest, SameSeedSameSequence) {
  platform::SetRandomSeed(5);
  const std::int32_t a = platform::Random(1000000);
  const double b = platform::RandomFloat();
  // The seed governs both functions, so the calls must follow in the same order as above.
  platform::SetRandomSeed(5);
  EXPECT_EQ(platform::Random(1000000), a);
  EXPECT_EQ(platform::RandomFloat(), b);
}

}  // namespace
