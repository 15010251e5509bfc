#pragma once

// The one parser of whole numbers. Each caller names the syntax it has always accepted.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct IntegerSyntax {
  bool plusSign = true;  // a leading "+" is taken as well as a "-"
  // "0x", "0X" or "$" after the sign switches to hexadecimal digits. Hexadecimal values take
  // 32 bits and wrap to negative numbers as the platform's conversion does ("$FFFFFFFF" is -1).
  bool hexPrefixes = false;
};

// The decimal syntax of text files: optional sign, digits, a 32-bit signed value.
inline constexpr IntegerSyntax kDecimalSyntax{};

// The whole text as one integer of the syntax; nothing for anything else (blanks, a sign alone,
// other characters, a value outside 32 bits).
std::optional<std::int32_t> ParseInteger(std::string_view text, IntegerSyntax syntax);

}  // namespace platform
