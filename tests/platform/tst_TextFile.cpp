#include "platform/Exceptions.h"
#include "platform/TextFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <ostream>

namespace {

using platform::TextFile;

struct IntegerCase {
  const char* bytes;
  std::int32_t value;
  const char* nextLine;  // what a text read finds after the integer
};

std::ostream& operator<<(std::ostream& out, const IntegerCase& c) {
  return out << testing::PrintToString(std::string(c.bytes));
}

class IntegerLineTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerLineTest, ReadsNumberAndSkipsRestOfLine) {
  const IntegerCase& c = GetParam();
  TextFile file(c.bytes);
  EXPECT_EQ(file.ReadInteger(), c.value);
  EXPECT_EQ(file.ReadLine(), c.nextLine);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, IntegerLineTest,
    testing::Values(IntegerCase{"21\r\nnext\r\n", 21, "next"},
                    IntegerCase{"21\nnext\n", 21, "next"},
                    IntegerCase{"  \t-7 trailing words\r\nnext", -7, "next"},
                    IntegerCase{"\r\n\r\n   \r\n+12\r\nnext", 12, "next"},
                    IntegerCase{"300\r\n", 300, ""}, IntegerCase{"", 0, ""},
                    IntegerCase{" \r\n \r\n", 0, ""},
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
      ADD_FAILURE() << "no error for " << bytes;
    } catch (const platform::EInOutError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Ungültige numerische Eingabe")) << bytes;
    }
  }
}

TEST(TextFileTest, TextLinesEndAtLineFeedWithOrWithoutCarriageReturn) {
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
  EXPECT_EQ(file.ReadInteger(), 0);
}

TEST(TextFileTest, BooleanLines) {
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

TEST(TextFileTest, OpenReadsFileOrReportsItMissing) {
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir.File("a.txt"), "7\r\nseven\r\n");
  TextFile file = TextFile::Open(dir.File("a.txt"));
  EXPECT_EQ(file.ReadInteger(), 7);
  EXPECT_EQ(file.ReadLine(), "seven");
  try {
    TextFile::Open(dir.File("missing.txt"));
    ADD_FAILURE();
  } catch (const platform::EInOutError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Datei nicht gefunden"));
  }
}

TEST(SaveTextFileTest, ReplacesFileAndKeepsItsPermissions) {
  testsupport::TempDir dir;
  const std::string path = dir.File("map.vmp");
  platform::SaveTextFile(path, "new\r\n");
  EXPECT_EQ(testsupport::ReadFileBytes(path), "new\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  platform::SaveTextFile(path, "newer\r\n");
  EXPECT_EQ(testsupport::ReadFileBytes(path), "newer\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  // No temporary file stays behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(SaveTextFileTest, WritesThroughSymbolicLink) {
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir.File("real.vmp"), "old");
  std::filesystem::create_symlink("real.vmp", dir.File("link.vmp"));
  platform::SaveTextFile(dir.File("link.vmp"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.vmp")));
  EXPECT_EQ(testsupport::ReadFileBytes(dir.File("real.vmp")), "new");
}

TEST(SaveTextFileTest, MissingFolderIsMissingPath) {
  testsupport::TempDir dir;
  try {
    platform::SaveTextFile(dir.File("nowhere/map.vmp"), "x");
    ADD_FAILURE();
  } catch (const platform::EInOutError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Pfad nicht gefunden"));
  }
}

}  // namespace
