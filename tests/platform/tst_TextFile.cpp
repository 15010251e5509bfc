/*
 * Feeds byte strings to TextFile and checks its integer, boolean and text reads. The reads share
 * one position in the file, so many tests follow a read with another one to see where the first
 * stopped. Bad numbers and overlong lines raise EInOutError, bad booleans EConvertError, each with
 * a fixed German message.
 */
#include "platform/Exceptions.h"
#include "platform/InputLimits.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using platform::TextFile;

struct IntegerCase {
  const char* bytes;
  std::int32_t value;
  const char* nextLine;  // what a text read finds after the integer
};

std::ostream& operator<<(std::ostream& out, const IntegerCase& c) {
  // Prints the bytes as an escaped literal, so that CR, LF and tabs stay visible in a failure
  // report.
  return out << testing::PrintToString(std::string(c.bytes));
}

class IntegerLineTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerLineTest, ReadsNumberAndSkipsRestOfLine) {
  const IntegerCase& c = GetParam();
  TextFile file(c.bytes);
  EXPECT_EQ(file.ReadInteger(), c.value);
  // Proves that the integer read consumed its line up to the line feed and nothing beyond it.
  EXPECT_EQ(file.ReadLine(), c.nextLine);
}

// Blanks and empty lines before the number are skipped, and a blank, CR, LF or the end of the file
// closes it. In "5\rX\r\nnext" the CR ends the number, but the line runs on to the LF, so X is
// dropped and "next" follows. A file with nothing but blanks gives 0 without an error.
INSTANTIATE_TEST_SUITE_P(
    Lines, IntegerLineTest,
    testing::Values(
        IntegerCase{"21\r\nnext\r\n", 21, "next"}, IntegerCase{"21\nnext\n", 21, "next"},
        IntegerCase{"  \t-7 trailing words\r\nnext", -7, "next"},
        IntegerCase{"\r\n\r\n   \r\n+12\r\nnext", 12, "next"}, IntegerCase{"300\r\n", 300, ""},
        IntegerCase{"", 0, ""}, IntegerCase{"7", 7, ""}, IntegerCase{"5\rX\r\nnext", 5, "next"},
        IntegerCase{"123456789\r\nx", 123456789, "x"},
        IntegerCase{"1234567890\r\nx", 1234567890, "x"}, IntegerCase{" \r\n \r\n", 0, ""},
        IntegerCase{"2147483647\r\nx", 2147483647, "x"},
        IntegerCase{"-2147483648\r\nx", -2147483647 - 1, "x"},
        // 32 characters form the number; the 33rd and the rest of the line go.
        IntegerCase{"00000000000000000000000000000000"
                    "12345\r\nx",
                    0, "x"},
        IntegerCase{"000000000000000000000000000000"
                    "42"
                    "X\r\nx",
                    42, "x"}));

TEST(TextFileTest, InvalidIntegersRaiseNumericInputError) {
  // The last one is 32 characters with the fault inside the number.
  for (const std::string& bytes :
       {std::string("abc\r\n"), std::string("12a\r\n"), std::string("-\r\n"),
        std::string("1.5\r\n"), std::string("2147483648\r\n"), std::string("-2147483649\r\n"),
        std::string("0x10\r\n"), std::string(30, '0') + "1X"}) {
    TextFile file(bytes);
    try {
      file.ReadInteger();
      // Reached only if nothing was thrown; without it a read that accepts bad input would pass
      // unnoticed.
      ADD_FAILURE() << "no error for " << bytes;
    } catch (const platform::EInOutError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Ungültige numerische Eingabe")) << bytes;
    }
  }
}

TEST(TextFileTest, TextLinesEndAtLineFeedWithOrWithoutCarriageReturn) {
  // The explicit length of 36 is the exact number of bytes in the literal and has to be adjusted
  // along with the text.
  TextFile file(std::string("first\r\n\r\nthird\nfour\rth\r\n caf\xe9 \r\nlast", 36));
  EXPECT_EQ(file.ReadLine(), "first");
  EXPECT_EQ(file.ReadLine(), "");
  EXPECT_EQ(file.ReadLine(), "third");
  EXPECT_EQ(file.ReadLine(), "four\rth");  // a lone CR is no line end
  EXPECT_EQ(file.ReadLine(), " caf\xe9 ");
  EXPECT_FALSE(file.AtEnd());
  EXPECT_EQ(file.ReadLine(), "last");
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(file.ReadLine(), "");
  // Past the end both kinds of read keep answering, with an empty text and with 0.
  EXPECT_EQ(file.ReadInteger(), 0);
}

TEST(TextFileTest, BooleanLines) {
  // The words TRUE and FALSE match in any case; other text is read as a number, and true is
  // whatever isn't zero. The number may have blanks around it, a fraction with point or comma, and
  // an exponent: "0,5" is true, "0.0" false.
  const struct {
    const char* line;
    bool value;
  } cases[] = {{"TRUE", true},   {"true", true}, {"tRuE", true}, {"FALSE", false},
               {"false", false}, {"1", true},    {"0", false},   {"-3", true},
               {" 0 ", false},   {"0.0", false}, {"0,5", true},  {"2e3", true}};
  for (const auto& c : cases) {
    TextFile file(std::string(c.line) + "\r\n");
    EXPECT_EQ(file.ReadBoolean(), c.value) << c.line;
  }
}

TEST(TextFileTest, InvalidBooleansNameTheLine) {
  // Blanks are accepted around a number but not around a word, so "TRUE " fails where " 0 " is
  // fine.
  for (const char* line : {"ja", "", "TRUE ", "yes", "1x", "e5", "."}) {
    TextFile file(std::string(line) + "\r\nnext");
    try {
      file.ReadBoolean();
      ADD_FAILURE() << "no error for " << line;
    } catch (const platform::EConvertError& e) {
      EXPECT_EQ(
          e.Message(),
          QStringLiteral("'%1' ist kein gültiger boolescher Wert").arg(QString::fromUtf8(line)));
    }
  }
  // The end of the file reads as the empty text, which is no boolean either.
  TextFile empty("");
  EXPECT_THROW(empty.ReadBoolean(), platform::EConvertError);
}

TEST(TextFileTest, OverlongLineIsAFileError) {
  const std::string longest(platform::limits::kMaxTextLineBytes, 'x');
  // The limit counts the text without its CR LF, so a line of exactly that length is still read
  // whole, and the next read starts on the right line.
  TextFile fits(longest + "\r\n7\r\n");
  EXPECT_EQ(fits.ReadLine(), longest);
  EXPECT_EQ(fits.ReadInteger(), 7);

  // One byte more is too long with or without a line end. The third case shows that the words
  // skipped after an integer count too: the 7 is valid, yet its line exceeds the limit.
  const struct {
    std::string bytes;
    bool integer;
  } cases[] = {{longest + "x\r\n", false}, {longest + "x", false}, {"7 " + longest + "\r\n", true}};
  for (const auto& c : cases) {
    TextFile file(c.bytes);
    try {
      if (c.integer) {
        file.ReadInteger();
      } else {
        file.ReadLine();
      }
      ADD_FAILURE() << "no error";
    } catch (const platform::EInOutError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Zeile zu lang"));
    }
  }
}

}  // namespace
