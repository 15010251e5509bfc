/*
 * Checks the file that keeps the conflicts of a map merge. A real merge is written to disk, its
 * text compared line by line and read back, and the conflicts read must suffice to turn our cells
 * into theirs. The other tests feed the parser damaged lists and expect an error that names the
 * file and the line, with one exception type for bad content and another for a missing file or an
 * overlong line.
 */
#include "game/MapConflictsFile.h"
#include "platform/Exceptions.h"
#include "platform/InputLimits.h"
#include "tests/game/MapChangeTestSupport.h"
#include "tests/support/MapPicture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::vector<std::string_view> kBase = {
    "#####",  //
    "#1.2#",  //
    "#...#",  //
    "#3.4#",  //
    "#####",
};

// A merge with conflicts of two values, of a cell changed on both sides and of a start point
// moved to different cells, where each side left the other's cell as it was.
TMapMerge ConflictingMerge(TMap& ours, TMap& theirs) {
  // Both sides start as copies of one base and are handed back through the parameters, so that the
  // test can compare the conflicts with the maps they came from.
  const TMap base = testsupport::DrawMap(kBase);
  ours = base;
  theirs = base;
  ours.Author = "Anna";
  theirs.Author = "Ben, \"B\"";
  ours.Snow = true;
  theirs.Rain = true;
  ours.Fields[2][2] = TFieldType{"sand", "", 0, 0, 0, 2, 8};
  theirs.Fields[2][2] = TFieldType{"gr\xe4s", "tree.3ds", 0, 0, 0, 0, 0};
  // Both sides clear player 1's start at 1,1, which is the same change and no conflict. Ours sets
  // it at 2,1 and theirs at 1,2; each cell changed on one side only, yet taking both would leave
  // two start points, so both cells are conflicts.
  ours.Fields[1][1].Special = 0;
  ours.Fields[2][1].Special = 1;
  theirs.Fields[1][1].Special = 0;
  theirs.Fields[1][2].Special = 1;
  return MergeMaps(base, ours, theirs);
}

TEST(MapConflictsFileTest, ReadsBackWhatTheMergeWrote) {
  TMap ours;
  TMap theirs;
  const TMapMerge merge = ConflictingMerge(ours, theirs);
  ASSERT_EQ(merge.Conflicts.Cells.size(), 3U);
  testsupport::TempDir dir;
  // The ending is added to the full file name and does not replace ".vmp".
  const std::string path = ConflictsFileOf(dir.File("arena.vmp"));
  EXPECT_EQ(path, dir.File("arena.vmp.conflicts"));
  WriteMapConflicts(path, merge.Conflicts);
  const std::string bytes = testsupport::ReadFileBytes(path);
  // The first line is left out of the comparison. Each conflict takes two lines, ours before
  // theirs, and a side that left the cell alone is written as unchanged.
  EXPECT_EQ(bytes.substr(bytes.find('\n') + 1),
            "map: ours: author Tester \u2192 Anna, weather none \u2192 snow\n"
            "map: theirs: author Tester \u2192 \"Ben, \\\"B\\\"\", weather none \u2192 rain\n"
            "1,2: ours: unchanged\n"
            "1,2: theirs: special none \u2192 player1\n"
            "2,1: ours: special none \u2192 player1\n"
            "2,1: theirs: unchanged\n"
            "2,2: ours: texture floor \u2192 sand, fieldtype floor \u2192 bombable, special none "
            "\u2192 range\n"
            "2,2: theirs: texture floor \u2192 gr\u00e4s, object none \u2192 tree.3ds\n");

  const TMapConflicts read = ReadMapConflicts(path);
  EXPECT_EQ(read.Ours.Properties, merge.Conflicts.Ours.Properties);
  EXPECT_EQ(read.Theirs.New.Author, theirs.Author);
  EXPECT_EQ(read.Theirs.New.Weather, TWeather::Rain);
  ASSERT_EQ(read.Cells.size(), merge.Conflicts.Cells.size());
  // What the file holds is enough to make each cell theirs again.
  for (const TCellConflict& conflict : read.Cells) {
    const auto x = static_cast<std::size_t>(conflict.Ours.At.X);
    const auto z = static_cast<std::size_t>(conflict.Ours.At.Z);
    // The old values on our line are needed too. At 2,2 theirs lists just texture and object,
    // while our cell has field type 2 and special 8; those go back to floor and none through our
    // side's old values.
    EXPECT_EQ(TheirsCell(ours.Fields[x][z], conflict), theirs.Fields[x][z]);
  }
  EXPECT_EQ(ConflictLines(read), ConflictLines(merge.Conflicts));
}

TEST(MapConflictsFileTest, RefusesAnythingButPairedLinesInOrder) {
  const std::string ours = "2,2: ours: texture a \u2192 b\n";
  const std::string theirs = "2,2: theirs: texture a \u2192 c\n";
  const std::string map = "map: ours: author a \u2192 b\nmap: theirs: author a \u2192 c\n";
  // Lines are counted from 1, with comments included. Even a blank line may not part a pair, cells
  // must rise in order without repeats, and the map pair comes before the cells. In the last case
  // the two map lines list different properties, so the second is the one named.
  const struct {
    std::string bytes;
    int line;  // the line the error names
  } cases[] = {
      {"# comment\n" + ours, 2},
      {theirs + ours, 1},
      {ours + ours, 2},
      {ours + "\n" + theirs, 2},
      {ours + "2,3: theirs: texture a \u2192 c\n", 2},
      {ours + "map: theirs: author a \u2192 c\n", 2},
      {"2,2: texture a \u2192 b\n" + theirs, 1},
      {"garbage\n", 1},
      {ours + theirs + ours + theirs, 3},
      {ours + theirs + "1,9: ours: texture a \u2192 b\n1,9: theirs: texture a \u2192 c\n", 3},
      {ours + theirs + map, 3},
      {map + map, 3},
      {"map: ours: unchanged\nmap: theirs: unchanged\n", 1},
      {"map: ours: author a \u2192 b\nmap: theirs: size 1 \u2192 2\n", 2},
  };
  for (const auto& c : cases) {
    try {
      ParseMapConflicts(c.bytes, "maps/a.vmp.conflicts");
      // Reached if the parser accepts the list; the failure is recorded and the loop goes on with
      // the next case.
      ADD_FAILURE() << "read: " << c.bytes;
    } catch (const platform::EConvertError& error) {
      EXPECT_EQ(
          error.Message(),
          QStringLiteral("Konfliktliste nicht lesbar: maps/a.vmp.conflicts, Zeile %1").arg(c.line))
          << c.bytes;
    }
  }
  // Comments, blank lines and CR LF line ends are fine; so is an empty list.
  const TMapConflicts read = ParseMapConflicts("# list\r\n\r\n" + map + ours + theirs, "x");
  EXPECT_EQ(read.Cells.size(), 1U);
  EXPECT_EQ(read.Ours.Properties, std::vector{TMapProperty::Author});
  EXPECT_TRUE(ParseMapConflicts("", "x").Empty());
}

TEST(MapConflictsFileTest, FileErrorsNameTheFile) {
  testsupport::TempDir dir;
  EXPECT_THROW(ReadMapConflicts(dir.File("none.conflicts")), platform::EInOutError);
  const std::string longLine = "# list\n2,2: ours: texture " +
                               std::string(platform::limits::kMaxTextLineBytes, 'a') +
                               " \u2192 b\n";
  try {
    ParseMapConflicts(longLine, "a.conflicts");
    ADD_FAILURE() << "read";
  } catch (const platform::EInOutError& error) {
    EXPECT_EQ(error.Message(), QStringLiteral("Zeile zu lang: a.conflicts, Zeile 2"));
  }
}

}  // namespace
