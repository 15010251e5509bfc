#include "platform/FloatingPoint.h"

#include <cfenv>

namespace platform {

#if defined(__x86_64__) || defined(__i386__)

FloatingPointControl GetFloatingPointControl() {
  FloatingPointControl control;
  __asm__ __volatile__("fnstcw %0" : "=m"(control.x87));
  __asm__ __volatile__("stmxcsr %0" : "=m"(control.mxcsr));
  return control;
}

void SetFloatingPointControl(const FloatingPointControl& control) {
  // Pending exception flags would trap at the next x87 instruction once unmasked; clear them.
  __asm__ __volatile__("fnclex");
  __asm__ __volatile__("fldcw %0" : : "m"(control.x87));
  __asm__ __volatile__("ldmxcsr %0" : : "m"(control.mxcsr));
}

FloatingPointControl MaskFloatingPointExceptions() {
  const FloatingPointControl previous = GetFloatingPointControl();
  FloatingPointControl masked;
  masked.x87 = kMaskedControlWord;
  // Keep the sticky status flags; clear rounding (bits 13-14), flush-to-zero (15) and
  // denormals-are-zero (6), set all six masks.
  constexpr std::uint32_t kStatusFlags = 0x3F;
  masked.mxcsr = (previous.mxcsr & kStatusFlags) | kMxcsrExceptionMasks;
  SetFloatingPointControl(masked);
  return previous;
}

#else

// Elsewhere only the exception masks of the C environment are kept.
FloatingPointControl GetFloatingPointControl() {
  FloatingPointControl control;
  control.x87 = kMaskedControlWord;
  control.mxcsr = kMxcsrExceptionMasks;
  return control;
}

void SetFloatingPointControl(const FloatingPointControl&) {}

FloatingPointControl MaskFloatingPointExceptions() {
  const FloatingPointControl previous = GetFloatingPointControl();
  std::feclearexcept(FE_ALL_EXCEPT);
  return previous;
}

#endif

}  // namespace platform
