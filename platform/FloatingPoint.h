#pragma once

#include <cstdint>

namespace platform {

// The floating-point control state of the calling thread: the x87 control word and, on x86-64,
// the SSE control and status register (MXCSR), which is what double and float arithmetic use there.
struct FloatingPointControl {
  std::uint16_t x87 = 0;
  std::uint32_t mxcsr = 0;
};

// Every exception masked (invalid, denormal, division by zero, overflow, underflow, precision),
// 64-bit extended precision, rounding to nearest.
inline constexpr std::uint16_t kMaskedControlWord = 0x133F;
// The six exception mask bits of MXCSR.
inline constexpr std::uint32_t kMxcsrExceptionMasks = 0x1F80;

FloatingPointControl GetFloatingPointControl();
void SetFloatingPointControl(const FloatingPointControl& control);

// Sets the x87 control word to 0x133F and masks all exceptions in MXCSR (rounding to nearest,
// flush-to-zero and denormals-are-zero off). Returns the state it replaced, for the caller to
// put back when its module ends.
FloatingPointControl MaskFloatingPointExceptions();

}  // namespace platform
