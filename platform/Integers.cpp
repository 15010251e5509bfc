/*
 * Reads sign, prefix and digits in one pass from the left and gives up at the first thing that
 * does not fit. The sign and base found first decide the limit that the digits are then held to.
 */
#include "platform/Integers.h"

namespace platform {
namespace {

int DigitValue(char c, int base) {
  // Starting at the base makes unknown characters fail the last test, as 'a' (10) does in base 10.
  int value = base;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  return value < base ? value : -1;
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text, IntegerSyntax syntax) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || (syntax.plusSign && text.front() == '+'))) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (syntax.hexPrefixes && text.starts_with('$')) {
    base = 16;
    text.remove_prefix(1);
  } else if (syntax.hexPrefixes && (text.starts_with("0x") || text.starts_with("0X"))) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) {
    return std::nullopt;
  }
  // Decimal values must fit a signed 32-bit number (the smallest one too), hexadecimal ones
  // 32 bits.
  const std::uint64_t limit =
      base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  std::uint64_t magnitude = 0;
  for (const char c : text) {
    const int digit = DigitValue(c, base);
    if (digit < 0) {
      return std::nullopt;
    }
    // The limit is checked after each digit, so 64 bits cannot overflow however long the text is.
    magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    if (magnitude > limit) {
      return std::nullopt;
    }
  }
  // Negation wraps: 5 becomes 0xFFFFFFFB, which is -5.
  const auto bits = static_cast<std::uint32_t>(negative ? 0u - magnitude : magnitude);
  return static_cast<std::int32_t>(bits);
}

}  // namespace platform
