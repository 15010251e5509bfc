/*
 * Runs ParseInteger over a table of texts, each paired with the syntax that decides which signs
 * and prefixes count, and compares the optional result with the expected one. Empty text, a lone
 * sign, blanks on either side and values beyond 32 bits give nullopt, not zero or a clamped
 * number.
 */
#include "platform/Integers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using platform::IntegerSyntax;

TEST(ParseIntegerTest, EachSyntaxTakesWhatItsCallersAlwaysTook) {
  const IntegerSyntax decimal = platform::kDecimalSyntax;
  // The flag that isn't named keeps its default, and a minus sign stays allowed: "-5" gives -5
  // while "+5" is refused.
  const IntegerSyntax noPlus{.plusSign = false};
  // Hexadecimal digits may fill all 32 bits, so $FFFFFFFF reads as -1, but 0x100000000 needs a
  // 33rd bit and fails.
  const IntegerSyntax profile{.hexPrefixes = true};
  const struct {
    const char* text;
    IntegerSyntax syntax;
    std::optional<std::int32_t> value;
  } cases[] = {{"21", decimal, 21},
               {"-7", decimal, -7},
               {"+12", decimal, 12},
               {"-0", decimal, 0},
               {"007", decimal, 7},
               {"2147483647", decimal, 2147483647},
               {"-2147483648", decimal, INT32_MIN},
               {"2147483648", decimal, std::nullopt},
               {"-2147483649", decimal, std::nullopt},
               {"", decimal, std::nullopt},
               {"-", decimal, std::nullopt},
               {" 1", decimal, std::nullopt},
               {"1 ", decimal, std::nullopt},
               {"1.5", decimal, std::nullopt},
               {"0x10", decimal, std::nullopt},
               {"$10", decimal, std::nullopt},
               {"+5", noPlus, std::nullopt},
               {"-5", noPlus, -5},
               {"0x1F", profile, 31},
               {"-$10", profile, -16},
               {"$FFFFFFFF", profile, -1},
               {"0x100000000", profile, std::nullopt},
               {"0x", profile, std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(platform::ParseInteger(c.text, c.syntax), c.value)
        << '"' << c.text << "\" plus " << c.syntax.plusSign << " hex " << c.syntax.hexPrefixes;
  }
}

}  // namespace
