#include "platform/FloatingPoint.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace {

// Puts the thread's control state back whatever a test did to it.
class FloatingPointTest : public testing::Test {
 protected:
  void SetUp() override { mSaved = platform::GetFloatingPointControl(); }
  void TearDown() override { platform::SetFloatingPointControl(mSaved); }

 private:
  platform::FloatingPointControl mSaved;
};

TEST_F(FloatingPointTest, MaskingSetsTheControlWordAndAllSseMasks) {
  platform::MaskFloatingPointExceptions();
  const platform::FloatingPointControl control = platform::GetFloatingPointControl();
#if defined(__x86_64__) || defined(__i386__)
  // Bit 6 of the x87 word is reserved and reads back as set on current processors.
  EXPECT_EQ(control.x87 & ~0x0040, 0x133F);
  EXPECT_EQ(control.mxcsr & 0x1F80u, 0x1F80u);
  EXPECT_EQ(control.mxcsr & 0xE040u, 0u) << "round to nearest, no flush to zero";
#else
  static_cast<void>(control);
#endif
}

TEST_F(FloatingPointTest, DivisionByZeroGivesInfinityEvenAfterTrapsWereSwitchedOn) {
#if defined(__GLIBC__) && (defined(__x86_64__) || defined(__i386__))
  // Unmask the traps first, as a library loaded into the process might.
  feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
#endif
  const platform::FloatingPointControl previous = platform::MaskFloatingPointExceptions();
  volatile double one = 1.0;
  volatile double zero = 0.0;
  volatile float oneF = 1.0f;
  volatile float zeroF = 0.0f;
  volatile long double oneL = 1.0L;
  volatile long double zeroL = 0.0L;
  EXPECT_TRUE(std::isinf(one / zero));
  EXPECT_TRUE(std::isinf(oneF / zeroF));
  EXPECT_TRUE(std::isinf(oneL / zeroL)) << "x87 arithmetic";
  EXPECT_TRUE(std::isnan(zero / zero));
  // An aspect ratio of a view of zero height.
  volatile int width = 640;
  volatile int height = 0;
  EXPECT_TRUE(std::isinf(static_cast<double>(width) / static_cast<double>(height)));
#if defined(__x86_64__) || defined(__i386__)
  EXPECT_NE(previous.mxcsr & 0x0200u, 0x0200u) << "the returned state had division traps on";
#else
  static_cast<void>(previous);
#endif
}

}  // namespace
