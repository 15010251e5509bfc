/*
 * Checks that a map change written as one line of text reads back as the same change. Each test
 * builds cell or header changes, compares the written line with its exact UTF-8 wording and hands
 * that line to ParseChangeLine. A separate list holds lines the parser must turn down, and the
 * last test covers the plain text of a whole header and of single cells, which is written but not
 * read back here.
 */
#include "game/MapChangeText.h"
#include "tests/game/MapChangeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace cellpart;

// The parts are given by hand, not worked out from the two cells, so a case can hold a value that
// its mask leaves out.
TCellChange Change(TCellPos at, std::uint8_t parts, TFieldType old, TFieldType now) {
  return TCellChange{at, std::move(old), std::move(now), parts};
}

// The arguments are in another order than the members of TFieldType, where the object comes second
// and three numbers, zero here, stand before the field type.
TFieldType Cell(std::string texture, std::uint8_t fieldType, std::uint8_t special,
                std::string object) {
  return TFieldType{std::move(texture), std::move(object), 0, 0, 0, fieldType, special};
}

// The listed parts of two changes agree, in place and in both values.
void ExpectSameChange(const TCellChange& read, const TCellChange& written) {
  // The read values are compared whole, so a part the line does not list must come back as in a
  // fresh TFieldType. In the 7,0 case both cells have the texture "a" but no part is listed, and
  // CopyParts leaves the expected cells empty.
  EXPECT_EQ(read.At, written.At);
  // This assertion leaves the helper alone; the loop in the calling test goes on with its next
  // case.
  ASSERT_EQ(read.Parts, written.Parts);
  TFieldType old;
  TFieldType now;
  CopyParts(written.Old, old, written.Parts);
  CopyParts(written.New, now, written.Parts);
  EXPECT_EQ(read.Old, old);
  EXPECT_EQ(read.New, now);
}

TEST(MapChangeTextTest, CellLinesReadBackAsTheirChange) {
  // Listed parts follow one order: texture, fieldtype, special, object. An empty name is written
  // as none, so a texture really called "none" needs quotes. Inside quotes, control characters
  // become \x and two hex digits. In the last case the bytes e2 86 92 would be an arrow in UTF-8,
  // but they are read as three Windows-1252 characters and so cannot be taken for the separator.
  const struct {
    TCellChange change;
    std::string_view side;
    std::string_view line;
  } cases[] = {
      {Change({3, 4}, kTexture | kFieldType, Cell("01_grass", 0, 0, ""),
              Cell("05_brick", 1, 0, "")),
       {},
       "3,4: texture 01_grass \u2192 05_brick, fieldtype floor \u2192 block"},
      {Change({0, 12}, kSpecial | kObject, Cell("", 0, 1, ""), Cell("", 0, 10, "tree.3ds")),
       kTheirsSide, "0,12: theirs: special player1 \u2192 skull, object none \u2192 tree.3ds"},
      // Codes the game does not know are numbers; every field type and special has its word.
      {Change({1, 1}, kFieldType | kSpecial, Cell("", 4, 6, ""), Cell("", 200, 11, "")), kOursSide,
       "1,1: ours: fieldtype empty \u2192 200, special explosion2 \u2192 11"},
      {Change({2, 2}, kFieldType | kSpecial, Cell("", 2, 7, ""), Cell("", 3, 8, "")),
       {},
       "2,2: fieldtype bombable \u2192 water, special bomb \u2192 range"},
      {Change({7, 0}, 0, Cell("a", 0, 0, ""), Cell("a", 0, 0, "")), kOursSide,
       "7,0: ours: unchanged"},
      // Names that could be misread go in quotes; Windows-1252 text comes out as UTF-8.
      {Change({5, 6}, kTexture | kObject, Cell("none", 0, 0, "a, b"), Cell("gr\xe4s", 0, 0, " x")),
       {},
       "5,6: texture \"none\" \u2192 gr\u00e4s, object \"a, b\" \u2192 \" x\""},
      {Change({5, 6}, kTexture, Cell("say \"hi\"\\", 0, 0, ""), Cell("tab\there\r", 0, 0, "")),
       {},
       "5,6: texture \"say \\\"hi\\\"\\\\\" \u2192 \"tab\\x09here\\x0d\""},
      {Change({9, 9}, kTexture, Cell("\x80\x81\xff", 0, 0, ""), Cell("a\xe2\x86\x92z", 0, 0, "")),
       {},
       "9,9: texture \u20ac\u0081\u00ff \u2192 a\u00e2\u2020\u2019z"},
  };
  for (const auto& c : cases) {
    const std::string line = CellChangeLine(c.change, c.side);
    EXPECT_EQ(line, c.line);
    const std::optional<TChangeLine> read = ParseChangeLine(line);
    // Stops before the empty optional is used, and shows the line that was refused.
    ASSERT_TRUE(read) << line;
    EXPECT_FALSE(read->IsMap);
    EXPECT_EQ(read->Side, c.side);
    ExpectSameChange(read->Cell, c.change);
  }
}

TEST(MapChangeTextTest, MapLinesReadBackAsTheirChange) {
  // All six values differ between these headers, so the line carries both of them in full and the
  // parsed ones can be compared as a whole.
  const TMapHeader old{21, "J\xf6rg", "sky", false, TWeather::None, true};
  const TMapHeader now{25, "", "a,b", true, TWeather::Snow, false};
  const THeaderChange change = CompareHeaders(old, now);
  const std::string line = HeaderChangeLine(change, kOursSide);
  EXPECT_EQ(
      line,
      "map: ours: size 21 \u2192 25, author J\u00f6rg \u2192 none, background sky \u2192 "
      "\"a,b\", waterplane off \u2192 on, weather none \u2192 snow, underwater on \u2192 off");
  const std::optional<TChangeLine> read = ParseChangeLine(line);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->IsMap);
  EXPECT_EQ(read->Side, kOursSide);
  EXPECT_EQ(read->Header.Properties, change.Properties);
  EXPECT_EQ(read->Header.Old, old);
  EXPECT_EQ(read->Header.New, now);
  // Without a side argument the line has no side word, and the one value that differs is the one
  // listed.
  EXPECT_EQ(HeaderChangeLine(
                CompareHeaders(old, TMapHeader{21, "J\xf6rg", "sky", false, TWeather::Rain, true})),
            "map: weather none \u2192 rain");
}

TEST(MapChangeTextTest, RefusesWhatItDoesNotWrite) {
  // Codes past the known ones may be written as numbers, but they must fit a byte: 200 is read in
  // the test above, 256 and -1 are refused here. A cell at 2048 and a size of 2049 are out of
  // range too. Parts may not repeat, a map line takes no cell parts and a cell line no map values.
  const std::string_view lines[] = {
      "",
      "3,4 texture a \u2192 b",
      "3,4: texture a -> b",
      "3,4: texture a \u2192 ",
      "3,4: texture  \u2192 b",
      "3,4: color a \u2192 b",
      "3,4: texture a \u2192 b, texture b \u2192 c",
      "3,4: texture a \u2192 b,",
      "3,4: texture a \u2192 b, ",
      "3,4: fieldtype floor \u2192 256",
      "3,4: fieldtype floor \u2192 -1",
      "3,4: fieldtype floor \u2192 \"block\"",
      "3,4: special none \u2192 player5",
      "-1,4: texture a \u2192 b",
      "3,2048: texture a \u2192 b",
      "3,x: texture a \u2192 b",
      "3,4: texture \"a \u2192 b",
      "3,4: texture \"a\\q\" \u2192 b",
      "3,4: texture \"a\\x4\" \u2192 b",
      "3,4: texture \"a\"b \u2192 c",
      "3,4: texture a \u2192 \u4e00",  // no Windows-1252 character
      "3,4: unchanged, texture a \u2192 b",
      "3,4: size 1 \u2192 2",
      "map: texture a \u2192 b",
      "map: size 1 \u2192 2049",
      "map: waterplane off \u2192 yes",
      "map: weather none \u2192 fog",
      "map: unchanged extra",
      "mine: 3,4: texture a \u2192 b",
      "3,4: ours: theirs: texture a \u2192 b",
  };
  for (const std::string_view line : lines) {
    EXPECT_FALSE(ParseChangeLine(line)) << line;
  }
}

TEST(MapChangeTextTest, MapTextHasOneLineAValueAndACell) {
  std::string text;
  // Both functions append to the same string and end each line themselves, so the caller adds no
  // separators. Names are not quoted in this form: the texture "a b" stands as it is before the
  // word fieldtype.
  AppendHeaderText(text, TMapHeader{2, "Anna", "sky", true, TWeather::Rain, false});
  AppendCellText(text, {0, 1}, Cell("rand", 1, 2, ""));
  AppendCellText(text, {1, 0}, Cell("a b", 0, 0, "tree.3ds"));
  EXPECT_EQ(text,
            "size 2\nauthor Anna\nbackground sky\nwaterplane on\nweather rain\nunderwater off\n"
            "0,1: texture rand fieldtype block special player2 object none\n"
            "1,0: texture a b fieldtype floor special none object tree.3ds\n");
}

}  // namespace
