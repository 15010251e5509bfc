// vorttool map merge on maps made by the test.
#include "game/FusewickMapFile.h"
#include "game/FusewickMapOps.h"
#include "tests/support/MapPicture.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/VorttoolRunner.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using ToolRun = testsupport::VorttoolRun;

// base.vmp; ours.vmp and theirs.vmp edit different cells; clash.vmp edits ours' cell otherwise;
// small.vmp is theirs made smaller, so that ours' change beyond it is dropped.
class MapMergeCommand : public testing::Test {
 protected:
  // Builds the inputs of a three-way merge. The edits are placed so that each test gets its result
  // from one choice of the third file, with base and ours unchanged.
  void SetUp() override {
    mBase = testsupport::DrawMap({"#####", "#1..#", "#...#", "#..2#", "#####"});
    SaveMap(mBase, mDir.File("base.vmp"));
    mOurs = mBase;
    mOurs.Fields[1][2].Texture = "sand";
    // The corner 4,4 is the cell that falls away when the other side shrinks the map to size 4;
    // the cell 1,2 above stays inside.
    mOurs.Fields[4][4].Texture = "lava";
    mOurs.Author = "Anna";
    SaveMap(mOurs, mDir.File("ours.vmp"));
    // Starts from the base again and not from ours, so that the two sides have no edit in common.
    mTheirs = mBase;
    mTheirs.Fields[3][2].Object = "tree.3ds";
    mTheirs.WaterPlane = true;
    SaveMap(mTheirs, mDir.File("theirs.vmp"));
    TMap clash = mTheirs;
    // The same cell and the same value that ours changed, floor to sand there and floor to snow
    // here, which cannot be merged.
    clash.Fields[1][2].Texture = "snow";
    SaveMap(clash, mDir.File("clash.vmp"));
    TMap small = mTheirs;
    // Size 4 keeps the indexes 0 to 3, so the tree at 3,2 survives and the size itself becomes one
    // more changed property.
    SetMapSize(small, 4);
    SaveMap(small, mDir.File("small.vmp"));
    testsupport::WriteFileBytes(mDir.File("bad.vmp"), "1.2\r\n2\r\nsky\r\nja\r\n");
  }

  QString File(const char* name) const { return QString::fromStdString(mDir.File(name)); }
  std::string Bytes(const char* name) const { return testsupport::ReadFileBytes(mDir.File(name)); }

  // Puts "merge" and then "map" in front of the arguments, which gives: map merge ARGS.
  ToolRun Merge(QStringList args) const {
    args.prepend(QStringLiteral("merge"));
    args.prepend(QStringLiteral("map"));
    return testsupport::RunVorttool(args);
  }

  TMap Load(const char* name) const {
    TMap map;
    LoadMap(map, mDir.File(name));
    // The tests compare whole maps with ==, so this member is set to 0 to keep what loading leaves
    // in it out of the result.
    map.WaterPhase = 0;
    return map;
  }

  testsupport::TempDir mDir;
  // Kept in memory so that a test can derive the expected result from the same maps that were
  // written to disk.
  TMap mBase;
  TMap mOurs;
  TMap mTheirs;
};

TEST_F(MapMergeCommand, WritesTheMergedMapAndExitsZero) {
  // The expected map is ours plus the two edits of theirs, the tree and the water. Ours' own sand,
  // lava and author must survive.
  TMap expected = mOurs;
  expected.Fields[3][2].Object = "tree.3ds";
  expected.WaterPlane = true;
  const struct {
    QStringList args;
    const char* written;
  } cases[] = {{{File("base.vmp"), File("ours.vmp"), File("theirs.vmp"), QStringLiteral("-o"),
                 File("out.vmp")},
                "out.vmp"},
               // Without -o the merged map replaces ours, as git's driver wants it.
               {{File("base.vmp"), File("ours.vmp"), File("theirs.vmp")}, "ours.vmp"}};
  // The order of the cases matters: the second one overwrites ours.vmp, so a case after it would
  // start from a map that is already merged.
  for (const auto& c : cases) {
    const ToolRun run = Merge(c.args);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "merged: 1 cell and 1 property from theirs\n");
    EXPECT_EQ(Load(c.written), expected);
    // The list of conflicts is written only when there are some; a merge without any must not
    // leave an empty one.
    EXPECT_FALSE(std::filesystem::exists(mDir.File("ours.vmp.conflicts")));
  }
}

TEST_F(MapMergeCommand, ListsChangesBeyondTheNewSizeAsDropped) {
  const ToolRun run = Merge({File("base.vmp"), File("ours.vmp"), File("small.vmp"),
                             QStringLiteral("-o"), File("out.vmp")});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  // The two properties are the water and the size, and the cell is the tree at 3,2. The lost edit
  // at 4,4 is printed with both values, so it does not vanish silently, but it is no conflict and
  // the exit code stays 0.
  EXPECT_EQ(run.out,
            "4,4: dropped ours: texture wall \u2192 lava\n"
            "merged: 1 cell and 2 properties from theirs, 1 cell change beyond the size 4 "
            "dropped\n");
  TMap expected = mOurs;
  // Cuts ours to the new size first. The sand at 1,2 and the author remain, and the edits of
  // theirs are then added.
  SetMapSize(expected, 4);
  expected.Fields[3][2].Object = "tree.3ds";
  expected.WaterPlane = true;
  EXPECT_EQ(Load("out.vmp"), expected);
}

TEST_F(MapMergeCommand, AConflictLeavesOursAndWritesTheList) {
  const std::string ours = Bytes("ours.vmp");
  // Only the cell in conflict is listed, one line for each side. The tree and the water, which
  // theirs changed alone, do not appear.
  const QByteArray lines =
      "1,2: ours: texture floor \u2192 sand\n"
      "1,2: theirs: texture floor \u2192 snow\n";
  // Without the option the list is named after ours with ".conflicts" added, even though -o names
  // another output file.
  const struct {
    QStringList extra;
    const char* list;
  } cases[] = {{{}, "ours.vmp.conflicts"},
               {{QStringLiteral("--conflicts"), File("list.txt")}, "list.txt"}};
  for (const auto& c : cases) {
    const ToolRun run = Merge(QStringList{File("base.vmp"), File("ours.vmp"), File("clash.vmp"),
                                          QStringLiteral("-o"), File("out.vmp")} +
                              c.extra);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_EQ(run.out, lines +
                           "conflicts: 0 properties and 1 cell; ours left as it was, the "
                           "list in " +
                           File(c.list).toUtf8() + "\n");
    EXPECT_EQ(Bytes("ours.vmp"), ours);
    // One conflict stops the whole merge: no partly merged map is written, neither to the output
    // file nor over ours.
    EXPECT_FALSE(std::filesystem::exists(mDir.File("out.vmp")));
    const std::string list = Bytes(c.list);
    // Skips the first line of the list and compares the rest, which must match the lines on
    // standard output.
    EXPECT_EQ(list.substr(list.find('\n') + 1), lines.toStdString());
  }
}

TEST_F(MapMergeCommand, UnreadableOrUnwritableFilesExitTwoAndWriteNothing) {
  // The unreadable file is tried as base, as ours and as theirs. Then come two targets in a folder
  // that does not exist: the merged map of a merge without conflicts, and the list of one with a
  // conflict, where the failed write gives 2 instead of 1. The last two cases lack an argument.
  const struct {
    QStringList args;
    QByteArray err;
  } cases[] = {
      {{File("bad.vmp"), File("ours.vmp"), File("theirs.vmp")},
       File("bad.vmp").toUtf8() + ": error: 'ja' ist kein gültiger boolescher Wert: " +
           File("bad.vmp").toUtf8() + ", Zeile 4\n"},
      {{File("base.vmp"), File("bad.vmp"), File("theirs.vmp")},
       File("bad.vmp").toUtf8() + ": error: 'ja' ist kein gültiger boolescher Wert: " +
           File("bad.vmp").toUtf8() + ", Zeile 4\n"},
      {{File("base.vmp"), File("ours.vmp"), File("missing.vmp")},
       File("missing.vmp").toUtf8() +
           ": error: Datei nicht gefunden: " + File("missing.vmp").toUtf8() + "\n"},
      {{File("base.vmp"), File("ours.vmp"), File("theirs.vmp"), QStringLiteral("-o"),
        File("no/out.vmp")},
       File("no/out.vmp").toUtf8() +
           ": error: Pfad nicht gefunden: " + File("no/out.vmp").toUtf8() + "\n"},
      {{File("base.vmp"), File("ours.vmp"), File("clash.vmp"), QStringLiteral("--conflicts"),
        File("no/list")},
       File("no/list").toUtf8() + ": error: Pfad nicht gefunden: " + File("no/list").toUtf8() +
           "\n"},
      {{File("base.vmp"), File("ours.vmp")},
       "usage: vorttool map merge BASE OURS THEIRS [-o OUT] [--conflicts FILE]\n"},
      {{File("base.vmp"), File("ours.vmp"), File("theirs.vmp"), QStringLiteral("-o")},
       "usage: vorttool map merge BASE OURS THEIRS [-o OUT] [--conflicts FILE]\n"},
  };
  const std::string ours = Bytes("ours.vmp");
  for (const auto& c : cases) {
    const ToolRun run = Merge(c.args);
    EXPECT_EQ(run.exitCode, 2);
    // Only the end of the error output is compared, so the check holds even if other text comes
    // before the message.
    EXPECT_TRUE(run.err.endsWith(c.err)) << run.err.toStdString();
    // Ours is the default target of a merge, so it must keep its bytes through each failure.
    // Because no case changes it, the loop can go on with the same files.
    EXPECT_EQ(Bytes("ours.vmp"), ours);
    EXPECT_FALSE(std::filesystem::exists(mDir.File("ours.vmp.conflicts")));
  }
}

}  // namespace
