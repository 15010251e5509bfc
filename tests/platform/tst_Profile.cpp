/*
 * Pins down how settings in INI form are found, parsed, changed and stored. Table-driven suites
 * cover the functions that work on text alone, and a further test holds the many-key forms to the
 * results of the single-key ones. The IniFile tests then go through real files in a temporary
 * folder: defaults, typed reads, files that cannot be read, and writes that are refused or fail.
 * Lookup and writing share one rule, that the first matching section and the first matching key in
 * it count, so a change to one side has to be matched in the other.
 */
#include "platform/InputLimits.h"
#include "platform/Profile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <tuple>
#include <vector>

#include <sys/stat.h>

namespace {

using platform::FindProfileValue;
using platform::ParseProfileInteger;
using platform::SetProfileValue;

// An absent value means that the key is not found, which differs from an empty string: "language="
// is found and has the value "".
struct FindCase {
  const char* what;
  const char* text;
  const char* section;
  const char* key;
  std::optional<std::string> value;
};

// GoogleTest prints a parameter through this operator, so a failure names the case instead of
// dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const FindCase& c) { return out << c.what; }

class FindProfileValueTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindProfileValueTest, FindsTheValueTheGameReads) {
  const FindCase& c = GetParam();
  EXPECT_EQ(FindProfileValue(c.text, c.section, c.key), c.value);
}

// Names match without regard to case, and the search ends with the first matching section: in
// "[a]\nx=1\n[A]\nk=2\n" the key k is missing although a later section of the same name has it. In
// the last case the letter b is written as \x62 because a plain b after \xe4 is a hexadecimal
// digit and would be taken into the escape.
INSTANTIATE_TEST_SUITE_P(
    Reading, FindProfileValueTest,
    testing::Values(
        FindCase{"plain", "[general]\r\nlanguage=ENG\r\n", "general", "language", "ENG"},
        FindCase{"names ignore case", "[GeNeRaL]\nLANGUAGE=ENG\n", "general", "language", "ENG"},
        FindCase{"blanks around names and values", " [ general ] \n \t language \t= \tENG x \t\n",
                 "general", "language", "ENG x"},
        FindCase{"missing key", "[general]\nshadows=1\n", "general", "language", std::nullopt},
        FindCase{"missing section", "[player1]\nlanguage=ENG\n", "general", "language",
                 std::nullopt},
        FindCase{"empty value", "[general]\nlanguage=\n", "general", "language", ""},
        FindCase{"first of duplicate keys", "[a]\nk=1\nk=2\n", "a", "k", "1"},
        FindCase{"first of duplicate sections", "[a]\nk=1\n[b]\n[A]\nk=2\n", "a", "k", "1"},
        FindCase{"only the first section counts", "[a]\nx=1\n[A]\nk=2\n", "a", "k", std::nullopt},
        FindCase{"key of another section", "[a]\nk=1\n[b]\nj=2\n", "b", "k", std::nullopt},
        FindCase{"keys before any section", "k=1\n[a]\n", "a", "k", std::nullopt},
        FindCase{"comment line", "[a]\n;k=1\nk=2\n", "a", "k", "2"},
        FindCase{"value with equals sign", "[a]\nk=x=y\n", "a", "k", "x=y"},
        FindCase{"last line without line end", "[a]\r\nk=7", "a", "k", "7"},
        FindCase{"last line ending in CR alone", "[a]\r\nk=7\r", "a", "k", "7"},
        // A lone CR ends a line, as the platform's profile functions read it.
        FindCase{"lines ending in CR alone", "[b]\rk=1\r[a]\rj=2\rk=7\r", "a", "k", "7"},
        FindCase{"a lone CR within a line", "[a]\rk=7\rj=8", "a", "k", "7"},
        FindCase{"CR CR LF", "[a]\r\r\nk=7\r\r\n", "a", "k", "7"},
        FindCase{"header without bracket", "[a\nk=7\n", "a", "k", "7"},
        FindCase{"Windows-1252 letters fold", "[\xe4\x62]\n\xc4Z=1\n", "\xc4\x42", "\xe4z", "1"}));

// No value means that the text is refused as a whole; a number followed by other characters, such
// as "12abc", is not read in part.
struct IntegerCase {
  const char* text;
  std::optional<int32_t> value;
};

std::ostream& operator<<(std::ostream& out, const IntegerCase& c) {
  return out << '"' << c.text << '"';
}

class ParseProfileIntegerTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(ParseProfileIntegerTest, ReadsDecimalAndHexadecimal) {
  EXPECT_EQ(ParseProfileInteger(GetParam().text), GetParam().value);
}

// Hexadecimal digits may fill all 32 bits and are then taken as a signed number, so "$FFFFFFFF" is
// -1, while "0x100000000" needs a 33rd bit and is refused. Decimal numbers must lie within the
// signed range: 2147483647 passes and 2147483648 does not. A sign may stand before the $ prefix,
// as in "-$10" for -16.
INSTANTIATE_TEST_SUITE_P(
    Integers, ParseProfileIntegerTest,
    testing::Values(IntegerCase{"37", 37}, IntegerCase{"-7", -7}, IntegerCase{"+3", 3},
                    IntegerCase{"007", 7}, IntegerCase{"0x1F", 31}, IntegerCase{"0XfF", 255},
                    IntegerCase{"$10", 16}, IntegerCase{"-$10", -16}, IntegerCase{"$FFFFFFFF", -1},
                    IntegerCase{"2147483647", 2147483647}, IntegerCase{"-2147483648", INT32_MIN},
                    IntegerCase{"2147483648", std::nullopt},
                    IntegerCase{"0x100000000", std::nullopt}, IntegerCase{"", std::nullopt},
                    IntegerCase{"abc", std::nullopt}, IntegerCase{"12abc", std::nullopt},
                    IntegerCase{"1.5", std::nullopt}, IntegerCase{"0x", std::nullopt},
                    IntegerCase{"$", std::nullopt}, IntegerCase{"-", std::nullopt},
                    IntegerCase{"0xG", std::nullopt}, IntegerCase{"1 2", std::nullopt},
                    IntegerCase{"99999999999999999999", std::nullopt}));

// Both before and after are the complete text, line ends included, so a case also fails when a
// line it did not mean to touch changes.
struct WriteCase {
  const char* what;
  const char* before;
  const char* section;
  const char* key;
  const char* value;
  const char* after;
};

std::ostream& operator<<(std::ostream& out, const WriteCase& c) { return out << c.what; }

class SetProfileValueTest : public testing::TestWithParam<WriteCase> {};

TEST_P(SetProfileValueTest, ChangesOneLineAndKeepsTheRest) {
  const WriteCase& c = GetParam();
  const std::string after = SetProfileValue(c.before, c.section, c.key, c.value);
  EXPECT_EQ(after, c.after);
  // Reading the value back ties the writer to the reader: a key put where the lookup does not
  // search would pass for written and yet be lost.
  EXPECT_EQ(FindProfileValue(after, c.section, c.key), c.value);
}

// A written line ends in CR LF and takes the caller's spelling of the key, while the other lines
// keep their own ends. A last line without an end is completed first, so "x=1" and "x=1\r" both
// become "x=1\r\n" before the new key follows. When the key exists only in a later duplicate
// section it is still added to the first one, since lookup goes no further.
INSTANTIATE_TEST_SUITE_P(
    Writing, SetProfileValueTest,
    testing::Values(
        WriteCase{"empty file", "", "general", "language", "GER", "[general]\r\nlanguage=GER\r\n"},
        WriteCase{"replaces the key, keeps other lines byte for byte",
                  "; game settings\n[General]\n  Language = ENG \n\n[x]\r\ny=1\n", "general",
                  "language", "GER", "; game settings\n[General]\nlanguage=GER\r\n\n[x]\r\ny=1\n"},
        WriteCase{"replaces the first of duplicates", "[a]\nk=1\nk=2\n[A]\nk=3\n", "a", "k", "9",
                  "[a]\nk=9\r\nk=2\n[A]\nk=3\n"},
        WriteCase{"new key after the section's last line, blank lines stay before the next",
                  "[a]\nx=1\n; note\n\n\n[b]\ny=2\n", "a", "k", "5",
                  "[a]\nx=1\n; note\nk=5\r\n\n\n[b]\ny=2\n"},
        WriteCase{"new key in a section that ends the file without a line end", "[a]\nx=1", "a",
                  "k", "5", "[a]\nx=1\r\nk=5\r\n"},
        WriteCase{"new key after a last line that ends in CR", "[a]\nx=1\r", "a", "k", "5",
                  "[a]\nx=1\r\nk=5\r\n"},
        WriteCase{"new key in an empty section", "[a]\n[b]\n", "A", "k", "5", "[a]\nk=5\r\n[b]\n"},
        WriteCase{"lines ending in CR alone: the key replaced in place", "[a]\rk=1\r[b]\rj=2\r",
                  "a", "k", "5", "[a]\rk=5\r\n[b]\rj=2\r"},
        WriteCase{"lines ending in CR alone: a new key after the section", "[a]\rk=1\r[b]\rj=2\r",
                  "a", "x", "5", "[a]\rk=1\rx=5\r\n[b]\rj=2\r"},
        WriteCase{"new section at the end", "[a]\nx=1\n", "b", "k", "5",
                  "[a]\nx=1\n[b]\r\nk=5\r\n"},
        WriteCase{"new section after a last line without line end", "[a]\nx=1", "b", "k", "5",
                  "[a]\nx=1\r\n[b]\r\nk=5\r\n"},
        WriteCase{"key only in a later duplicate section", "[a]\nx=1\n[a]\nk=2\n", "a", "k", "3",
                  "[a]\nx=1\nk=3\r\n[a]\nk=2\n"}));

// The one-pass forms give what the key-by-key functions give, on texts with every shape the rules
// care about.
TEST(ProfileManyKeysTest, OnePassGivesWhatKeyByKeyGives) {
  const char* texts[] = {"",
                         "[general]\r\nlanguage=ENG\r\n",
                         "[General]\n  Language = ENG \n\n[x]\r\ny=1\n",
                         "k=0\n[a]\nk=1\nk=2\n[A]\nk=3\n[b]\n",
                         "[a]\nx=1\n; note\n\n\n[b]\ny=2\n",
                         "[a]\nx=1",
                         "[a]\nx=1\r",
                         "[a]\rk=1\r[b]\ry=2\r",
                         "[a]\nk=1",
                         "[b]",
                         "; only a comment",
                         "[a]\n[b]\n[a]\nk=4\n"};
  // The order matters, as later writes meet earlier ones: A/K replaces the value of a/k because
  // case is ignored, C/j goes into the section that c/k may just have created, and the second
  // b/new replaces "x" with "z".
  const std::vector<platform::ProfileWrite> writes = {
      {"a", "k", "5"},  {"b", "new", "x"}, {"c", "k", "1"}, {"A", "K", "6"},
      {"a", "j", "7"},  {"C", "j", "2"},   {"b", "y", ""},  {"a", "x", " spaced value "},
      {"b", "new", "z"}};
  for (const char* text : texts) {
    std::string oneByOne = text;
    for (const platform::ProfileWrite& w : writes) {
      // Each write starts from the result of the one before, which gives the reference for the
      // single pass.
      oneByOne = SetProfileValue(oneByOne, w.section, w.key, w.value);
    }
    EXPECT_EQ(platform::SetProfileValues(text, writes), oneByOne) << text;

    std::vector<platform::ProfileKey> keys;
    keys.reserve(writes.size() + 1);
    for (const platform::ProfileWrite& w : writes) {
      keys.push_back({w.section, w.key});
    }
    // The key a/x is already among the writes, so it is asked for twice here, and each request
    // must get its own answer at its own index.
    keys.push_back({"a", "x"});
    // The original text lacks many of the keys and the written one has them, so both missing and
    // present values are compared.
    for (const std::string& probe : {std::string(text), oneByOne}) {
      const std::vector<std::optional<std::string>> values =
          platform::FindProfileValues(probe, keys);
      // The loop below indexes values by the positions in keys, so a differing size has to end the
      // test here.
      ASSERT_EQ(values.size(), keys.size());
      for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(values[i], FindProfileValue(probe, keys[i].section, keys[i].key)) << probe;
      }
    }
  }
}

class IniFileTest : public testing::Test {
 protected:
  // Members are initialised in the order they are declared: the path needs the folder and mIni
  // needs the path, so these three lines must not be reordered. Nothing creates the file itself; a
  // test that needs one writes it.
  testsupport::TempDir mDir;
  std::string mPath = mDir.File("Vortblast3D.ini");
  platform::IniFile mIni{mPath};
};

TEST_F(IniFileTest, MissingFileGivesTheDefaults) {
  EXPECT_EQ(mIni.ReadString("general", "language", "GER"), "GER");
  EXPECT_EQ(mIni.ReadInteger("displaymode", "zdepth", 24), 24);
  EXPECT_TRUE(mIni.ReadBool("general", "shadows", true));
  // Reading must not create the file as a side effect.
  EXPECT_FALSE(std::filesystem::exists(mPath));
}

TEST_F(IniFileTest, ReadsTypedValues) {
  // The value 0x25 is 2 * 16 + 5 = 37. "12x" is no integer, so integer and boolean reads of it
  // fall back to the default given, and any other integer than 0, such as 5, should read as true.
  testsupport::WriteFileBytes(mPath, "[p]\nleft=0x25\nbad=12x\nshadows=5\noff=0\nname= no key \n");
  EXPECT_EQ(mIni.ReadInteger("P", "LEFT", 0), 37);
  EXPECT_EQ(mIni.ReadInteger("p", "bad", -3), -3);
  EXPECT_TRUE(mIni.ReadBool("p", "shadows", false));
  EXPECT_FALSE(mIni.ReadBool("p", "off", true));
  EXPECT_TRUE(mIni.ReadBool("p", "bad", true));
  EXPECT_EQ(mIni.ReadString("p", "name", ""), "no key");
}

TEST_F(IniFileTest, WritesCreateTheFileAndKeepTheRest) {
  mIni.WriteString("general", "language", "GER");
  mIni.WriteInteger("player1", "left", 37);
  // Although written last, shadows lands in the existing [general] section, ahead of [player1],
  // and true is stored as 1.
  mIni.WriteBool("general", "shadows", true);
  EXPECT_EQ(testsupport::ReadFileBytes(mPath),
            "[general]\r\nlanguage=GER\r\nshadows=1\r\n[player1]\r\nleft=37\r\n");

  // The file changes behind mIni, which has already written to it. The next write has to start
  // from these bytes, not from anything remembered of the earlier ones.
  testsupport::WriteFileBytes(mPath, "; mine\n[sound]\nvolume=3\n[general]\nlanguage=ENG\n");
  // An unusual mode shows that the replacing file takes over the old one's permissions; a freshly
  // created file would hardly have 0604 by itself.
  std::filesystem::permissions(mPath, std::filesystem::perms(0604));
  mIni.WriteString("general", "language", "GER");
  EXPECT_EQ(std::filesystem::status(mPath).permissions(), std::filesystem::perms(0604));
  EXPECT_EQ(testsupport::ReadFileBytes(mPath),
            "; mine\n[sound]\nvolume=3\n[general]\nlanguage=GER\r\n");
  // Replaced through a temporary file: nothing else is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mDir.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

// A file that is there but cannot be taken reads as the defaults, says why, and is never written
// over: its other lines would be lost.
TEST_F(IniFileTest, AFileThatCannotBeReadGivesTheDefaultsAndItsReasonAndIsNotWrittenOver) {
  // Each make puts something unreadable at the given path, and reason is the text expected both
  // from the read and at the end of the write's error message.
  const struct {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* reason;
  } cases[] = {
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
       "Zugriff verweigert"},
      {"larger than any settings file",
       [](const std::string& path) {
         testsupport::WriteFileBytes(path, "[general]\nshadows=1\n");
         // Growing the file to one byte past the limit keeps the valid shadows=1 at its start, so
         // the default below proves that the file is refused as a whole, not read up to the limit.
         std::filesystem::resize_file(path, platform::limits::kMaxSettingsFileBytes + 1);
       },
       "Datei zu groß"},
      {"a line longer than any settings file has",
       [](const std::string& path) {
         // Here too a good setting comes first. It ends in a lone CR, so only the run of x, one
         // byte over the limit, counts as the long line.
         testsupport::WriteFileBytes(
             path, "[general]\rshadows=1\r" +
                       std::string(platform::limits::kMaxTextLineBytes + 1, 'x') + "\n");
       },
       "Zeile zu lang"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const testsupport::TempDir dir;
    const std::string path = dir.File("Vortblast3D.ini");
    c.make(path);
    const platform::IniFile ini(path);
    const platform::ProfileKey key{"general", "shadows"};
    QString unreadable;
    EXPECT_EQ(ini.ReadValues({&key, 1}, &unreadable)[0], std::nullopt);
    EXPECT_EQ(unreadable.toStdString(), c.reason);
    // The default 4 differs from the 1 stored in two of the files, so a value taken from them
    // would show.
    EXPECT_EQ(ini.ReadInteger("general", "shadows", 4), 4);
    // A write over it would give the name another file, or change this one's size or time.
    const auto identity = [&path] {
      struct stat info {};
      ::stat(path.c_str(), &info);
      return std::tuple(info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
    };
    // Taken after the reads, so that a difference below can only come from the write.
    const auto before = identity();
    try {
      ini.WriteString("general", "language", "ENG");
      ADD_FAILURE() << "written";
    } catch (const platform::EIniFileException& e) {
      EXPECT_EQ(e.what(), "Schreiben in " + path + " nicht möglich: " + c.reason);
    }
    EXPECT_EQ(identity(), before);
  }
  // Short lines that end in a lone CR are no long line, however large the file.
  std::string lines = "[general]\rshadows=1\r";
  // Each added line has 17 bytes with its CR. The text contains no LF, so measuring lines from LF
  // to LF would see one line above the limit and refuse the file.
  while (lines.size() <= platform::limits::kMaxTextLineBytes) {
    lines += "; a comment line\r";
  }
  testsupport::WriteFileBytes(mPath, lines);
  QString unreadable;
  EXPECT_TRUE(mIni.ReadBool("general", "shadows", false));
  const platform::ProfileKey key{"general", "shadows"};
  EXPECT_EQ(mIni.ReadValues({&key, 1}, &unreadable)[0], "1");
  EXPECT_TRUE(unreadable.isEmpty());
}

TEST_F(IniFileTest, RefusesNamesAndValuesThatWouldNotReadBack) {
  testsupport::WriteFileBytes(mPath, "[a]\nk=1\n");
  // Written as it stands, this value would end its line and open a section [b].
  EXPECT_THROW(mIni.WriteString("a", "k", "1\r\n[b]"), platform::EIniFileException);
  // The name ends at the first equals sign, so "k==1" would read back as key k with the value
  // "=1".
  EXPECT_THROW(mIni.WriteString("a", "k=", "1"), platform::EIniFileException);
  EXPECT_THROW(mIni.WriteString("a]", "k", "1"), platform::EIniFileException);
  EXPECT_THROW(mIni.WriteString("a", "", "1"), platform::EIniFileException);
  // Blanks around names are dropped on reading, so " k" would come back as "k".
  EXPECT_THROW(mIni.WriteString("a", " k", "1"), platform::EIniFileException);
  EXPECT_EQ(testsupport::ReadFileBytes(mPath), "[a]\nk=1\n");
}

// The message of the EIniFileException that `action` raises as an ordinary user, or "no error".
std::string FailedWriteMessage(const std::function<void()>& action) {
  // Root is not held back by permission bits, so the write into the locked folder would succeed
  // when the tests run as root.
  return testsupport::AsOrdinaryUser([&action]() -> std::string {
    try {
      action();
    } catch (const platform::EIniFileException& e) {
      return e.what();
    }
    return "no error";
  });
}

TEST_F(IniFileTest, AFailedWriteRaisesAnErrorNamingTheFileAndTheReason) {
  const std::string folder = mDir.File("locked");
  std::filesystem::create_directory(folder);
  const std::string path = folder + "/Vortblast3D.ini";
  testsupport::WriteFileBytes(path, "[general]\nlanguage=ENG\n");
  // The file itself may be written by anyone and the folder above can be passed through, which
  // leaves the locked folder as the cause of the refusal. It is locked last because the file has
  // to be created in it first.
  chmod(path.c_str(), 0666);
  chmod(mDir.Path().c_str(), 0755);
  chmod(folder.c_str(), 0555);

  const std::string message = FailedWriteMessage(
      [&path] { platform::IniFile(path).WriteString("general", "language", "GER"); });
  EXPECT_EQ(message, "Schreiben in " + path + " nicht möglich: Zugriff verweigert");
  // A failed write must leave the old contents whole.
  EXPECT_EQ(testsupport::ReadFileBytes(path), "[general]\nlanguage=ENG\n");

  const std::string missing = mDir.File("no such folder/Vortblast3D.ini");
  EXPECT_EQ(
      FailedWriteMessage([&missing] { platform::IniFile(missing).WriteBool("a", "k", true); }),
      "Schreiben in " + missing + " nicht möglich: Pfad nicht gefunden");
  // A value that would not read back is the caller's fault, not the file's: no reason.
  EXPECT_EQ(FailedWriteMessage([this] { mIni.WriteString("a", "k", "1\n"); }),
            "Schreiben in " + mPath + " nicht möglich");
}

}  // namespace
