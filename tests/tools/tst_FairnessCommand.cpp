// vorttool map fairness on maps made by the test: the table, the findings, JSON, the options and
// the exit codes. The figures themselves are worked out in tests/game/tst_Fairness.cpp.
#include "game/FusewickMapFile.h"
#include "tests/support/MapPicture.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/VorttoolRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

using ToolRun = testsupport::VorttoolRun;

// square.vmp: four players in the corners of a 3 x 3 floor, numbered clockwise as the editor's
// quadrants; corridor.vmp: players 1 and 2 at the ends of a corridor with a bombable block
// before 2, walls below (map files are square); bad.vmp: not a map file.
class FairnessCommand : public testing::Test {
 protected:
  // gtest builds a new fixture for every test, so these files are written afresh each time.
  // missing.vmp must not be added here: the JSON test counts on it being absent.
  void SetUp() override {
    // Cells are named column,row with the outer wall as 0, so the players stand at 1,1, 3,1, 3,3
    // and 1,3.
    SaveMap(testsupport::DrawMap({"#####", "#1.2#", "#...#", "#4.3#", "#####"}),
            mDir.File("square.vmp"));
    // In row 1 player 1 stands at column 1, the bombable block at column 4 and player 2 at column
    // 5. The five rows of wall below bring the map to 7 x 7.
    SaveMap(testsupport::DrawMap(
                {"#######", "#1..+2#", "#######", "#######", "#######", "#######", "#######"}),
            mDir.File("corridor.vmp"));
    testsupport::WriteFileBytes(mDir.File("bad.vmp"), "1.2\r\n2\r\nsky\r\nja\r\n");
  }

  QString File(const char* name) const { return QString::fromStdString(mDir.File(name)); }

  // The words go in front in reverse, "fairness" and then "map", so the tool gets map fairness and
  // then args. args is a copy, so the caller's list stays as it was.
  static ToolRun Fairness(QStringList args) {
    args.prepend(QStringLiteral("fairness"));
    args.prepend(QStringLiteral("map"));
    return testsupport::RunVorttool(args);
  }

  // The lines with "@" for the test's folder, as the tool prints them.
  std::string Lines(const QStringList& lines) const {
    // The placeholder is filled in after the join, so one replace covers every line; an "@" meant
    // literally in an expected line would be replaced too. The last newline is added by hand
    // because join only puts one between lines.
    return (lines.join(QLatin1Char('\n'))
                .replace(QLatin1Char('@'), QString::fromStdString(mDir.Path())) +
            QLatin1Char('\n'))
        .toStdString();
  }

  testsupport::TempDir mDir;
};

// Two maps in one call give a table each, in the order of the arguments, with a map's findings
// below its own table. The findings here are warnings: they leave the exit code at 0 and go to
// standard output, so standard error stays empty.
TEST_F(FairnessCommand, PrintsATablePerMapAndTheFindings) {
  // All 9 floor cells are in reach of each player. A bomb in a corner covers its row and column, 5
  // cells, which leaves 4 as escape. The middle cell and the 4 cells between two corners are
  // equally near to several players, so 5 are contested and each player keeps just the start cell.
  // The next corner is 2 steps away, the opposite one 4.
  const QStringList square = {
      QStringLiteral("@/square.vmp: 4 players, 5 contested cells"),
      QStringLiteral("player  start  pocket  escape  territory  bombable  bomb  range  speed  "
                     "skull  to 1  to 2  to 3  to 4  nearest"),
      QStringLiteral("     1    1,1       9       4          1         0     0      0      0  "
                     "    0     -     2     4     2        2"),
      QStringLiteral("     2    3,1       9       4          1         0     0      0      0  "
                     "    0     2     -     2     4        2"),
      QStringLiteral("     3    3,3       9       4          1         0     0      0      0  "
                     "    0     4     2     -     2        2"),
      QStringLiteral("     4    1,3       9       4          1         0     0      0      0  "
                     "    0     2     4     2     -        2")};
  // From 1,1 to 5,1 it is 4 steps, and the block on the way adds 4 more, which gives the 8. The
  // block at 4,1 costs player 1 3 + 4 = 7 and player 2 1 + 4 = 5, so it falls to player 2, who has
  // 2 cells against 3. Player 1's pocket is columns 1 to 3, all in the flame of a bomb at 1,1;
  // player 2's pocket is the start cell alone. Neither has an escape.
  const QStringList corridor = {
      QStringLiteral("@/corridor.vmp: 2 players, 0 contested cells"),
      QStringLiteral("player  start  pocket  escape  territory  bombable  bomb  range  speed  "
                     "skull  to 1  to 2  nearest"),
      QStringLiteral("     1    1,1       3       0          3         0     0      0      0  "
                     "    0     -     8        8"),
      QStringLiteral("     2    5,1       1       0          2         1     0      0      0  "
                     "    0     8     -        8"),
      QStringLiteral("@/corridor.vmp:1,1: warning: player 1 has no cell in the start area that is "
                     "safe from their own first bomb"),
      QStringLiteral("@/corridor.vmp:5,1: warning: player 2 has no cell in the start area that is "
                     "safe from their own first bomb"),
      QStringLiteral("@/corridor.vmp: warning: the territories differ in size (cells): player 1 "
                     "has 3, player 2 only 2")};
  const ToolRun run = Fairness({File("square.vmp"), File("corridor.vmp")});
  EXPECT_EQ(run.exitCode, 0);
  // The whole output is compared as one text, so column widths, the order of the findings and the
  // last newline count as well.
  EXPECT_EQ(run.out.toStdString(), Lines(square + corridor));
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

TEST_F(FairnessCommand, OptionsChangeTheFiguresTheSymmetryAndTheLanguage) {
  // With a bomb cost of 0 the way between the players is 4. Cell 3,1 is then 2 steps from both and
  // becomes contested, which leaves 2 cells each, so the warning about territories goes away. A
  // flame of 1 from 1,1 reaches 2,1 but not 3,1, the one escape cell. The mirror image of column x
  // is 6 - x, so 2,1 and 4,1 are a pair, and a pair that differs is reported once from each side.
  const struct {
    QStringList args;
    QStringList lines;
  } cases[] = {
      // A bombable block costs one step; a flame of 1 leaves player 1 a safe cell.
      {{QStringLiteral("--bomb-cost"), QStringLiteral("0"), QStringLiteral("--flame"),
        QStringLiteral("1")},
       {QStringLiteral("@/corridor.vmp: 2 players, 1 contested cell"),
        QStringLiteral("player  start  pocket  escape  territory  bombable  bomb  range  speed  "
                       "skull  to 1  to 2  nearest"),
        QStringLiteral("     1    1,1       3       1          2         0     0      0      0  "
                       "    0     -     4        4"),
        QStringLiteral("     2    5,1       1       0          2         1     0      0      0  "
                       "    0     4     -        4"),
        QStringLiteral("@/corridor.vmp:5,1: warning: player 2 has no cell in the start area that "
                       "is safe from their own first bomb")}},
      // The floor beside player 1 has a bombable block as its mirror image.
      {{QStringLiteral("--symmetry"), QStringLiteral("leftright"), QStringLiteral("--lang"),
        QStringLiteral("de")},
       {QStringLiteral("@/corridor.vmp: 2 Spieler, 0 umkämpfte Zellen"),
        QStringLiteral("Spieler  Start  Startbereich  Ausweg  Gebiet  sprengbar  Bombe  "
                       "Reichweite  Tempo  Totenkopf  zu 1  zu 2  nächster"),
        QStringLiteral("      1    1,1             3       0       3          0      0           "
                       "0      0          0     -     8         8"),
        QStringLiteral("      2    5,1             1       0       2          1      0           "
                       "0      0          0     8     -         8"),
        QStringLiteral("@/corridor.vmp:1,1: Warnung: Spieler 1 hat im Startbereich keine Zelle, "
                       "die vor der eigenen ersten Bombe sicher ist"),
        QStringLiteral("@/corridor.vmp:5,1: Warnung: Spieler 2 hat im Startbereich keine Zelle, "
                       "die vor der eigenen ersten Bombe sicher ist"),
        QStringLiteral("@/corridor.vmp: Warnung: die Gebiete sind ungleich groß (Zellen): "
                       "Spieler 1 hat 3, Spieler 2 nur 2"),
        QStringLiteral("@/corridor.vmp:2,1: Warnung: nicht symmetrisch: das Gegenstück 4,1 weicht "
                       "ab (Feldtyp, Textur)"),
        QStringLiteral("@/corridor.vmp:4,1: Warnung: nicht symmetrisch: das Gegenstück 2,1 weicht "
                       "ab (Feldtyp, Textur)")}},
  };
  for (const auto& c : cases) {
    // The options come after the file here, while the JSON test puts --json before its files; the
    // tool has to take both orders.
    const ToolRun run = Fairness(QStringList{File("corridor.vmp")} + c.args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.toStdString(), Lines(c.lines));
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  }
}

// A file that cannot be read does not end the run: it gets an object of its own with the error,
// the others are still reported, and only the exit code tells that something failed.
TEST_F(FairnessCommand, JsonGivesOneObjectAFileAndAnUnreadableFileExitsTwo) {
  const ToolRun run = Fairness(
      {QStringLiteral("--json"), File("corridor.vmp"), File("bad.vmp"), File("missing.vmp")});
  EXPECT_EQ(run.exitCode, 2);
  // Without trimmed() the last newline would give an empty fourth part and the count below would
  // be off.
  const QList<QByteArray> lines = run.out.trimmed().split('\n');
  ASSERT_EQ(lines.size(), 3) << run.out.toStdString();
  const QJsonObject corridor = QJsonDocument::fromJson(lines[0]).object();
  // Compared as a whole object, so a missing or an additional key fails too. cost_to has no entry
  // for the player itself, which the table shows as "-".
  const QJsonObject player2{
      {QStringLiteral("player"), 2},
      {QStringLiteral("start"), QJsonArray{5, 1}},
      {QStringLiteral("pocket"), 1},
      {QStringLiteral("escape"), 0},
      {QStringLiteral("territory"), 2},
      {QStringLiteral("territory_bombable"), 1},
      {QStringLiteral("territory_items"), QJsonObject{{QStringLiteral("bomb"), 0},
                                                      {QStringLiteral("range"), 0},
                                                      {QStringLiteral("speed"), 0},
                                                      {QStringLiteral("skull"), 0}}},
      {QStringLiteral("cost_to"), QJsonObject{{QStringLiteral("1"), 8}}},
      {QStringLiteral("nearest_opponent"), 8}};
  EXPECT_EQ(corridor.value(u"file").toString(), File("corridor.vmp"));
  // The default of -1 keeps a missing key from passing as 0.
  EXPECT_EQ(corridor.value(u"contested").toInt(-1), 0);
  const QJsonArray players = corridor.value(u"players").toArray();
  ASSERT_EQ(players.size(), 2);
  EXPECT_EQ(players[1].toObject(), player2);
  const QJsonArray findings = corridor.value(u"findings").toArray();
  ASSERT_EQ(findings.size(), 3);
  // The findings keep the order of the table output: player 1's and player 2's missing escape,
  // then the territories.
  EXPECT_EQ(findings[0].toObject(),
            (QJsonObject{{QStringLiteral("severity"), QStringLiteral("warning")},
                         {QStringLiteral("code"), QStringLiteral("no-escape")},
                         {QStringLiteral("cell"), QJsonArray{1, 1}},
                         {QStringLiteral("message"),
                          QStringLiteral("player 1 has no cell in the start area that is safe "
                                         "from their own first bomb")}}));
  EXPECT_EQ(findings[2].toObject().value(u"code").toString(), u"unfair-territory");
  // A finding about the whole map has no cell. The key must still be there with null, since
  // isNull() is false for a value that is absent.
  EXPECT_TRUE(findings[2].toObject().value(u"cell").isNull());
  // The reader's message is in German although no --lang is given.
  EXPECT_EQ(QJsonDocument::fromJson(lines[1]).object(),
            (QJsonObject{{QStringLiteral("file"), File("bad.vmp")},
                         {QStringLiteral("error"),
                          QStringLiteral("'ja' ist kein gültiger boolescher Wert: ") +
                              File("bad.vmp") + QStringLiteral(", Zeile 4")}}));
  // Only the name is compared, so the wording of the error for an absent file is left open.
  EXPECT_EQ(QJsonDocument::fromJson(lines[2]).object().value(u"file").toString(),
            File("missing.vmp"));

  // Unreachable opponents are null.
  SaveMap(testsupport::DrawMap({"######", "#1#.2#", "######", "######", "######", "######"}),
          mDir.File("apart.vmp"));
  // A wall at 2,1 shuts player 1 in, so no path leads to player 2. With one file the output is a
  // single object and can be parsed without splitting.
  const ToolRun apart = Fairness({QStringLiteral("--json"), File("apart.vmp")});
  const QJsonObject first =
      QJsonDocument::fromJson(apart.out).object().value(u"players").toArray()[0].toObject();
  EXPECT_TRUE(first.value(u"cost_to").toObject().value(u"2").isNull());
  EXPECT_TRUE(first.value(u"nearest_opponent").isNull());
}

// Each refusal ends with the usage line. A bad value for --bomb-cost, --flame or --symmetry gets a
// line with the reason first; no file, an unknown language, an unknown option and an option
// without its value get the usage alone.
TEST_F(FairnessCommand, WrongUseExitsTwoAndSaysWhy) {
  const std::string usage =
      "usage: vorttool map fairness FILE... [--json] [--bomb-cost B] [--flame R] "
      "[--symmetry off|leftright|topbottom|fourway|rot180|rot90] [--lang de|en]\n";
  // This map is readable, so the exit code of 2 can only come from the options.
  const QString map = File("square.vmp");
  const struct {
    QStringList args;
    std::string err;
  } cases[] = {
      {{}, usage},
      {{map, QStringLiteral("--bomb-cost"), QStringLiteral("-1")},
       "vorttool map fairness: --bomb-cost wants a whole number, 0 or more\n" + usage},
      {{map, QStringLiteral("--flame"), QStringLiteral("two")},
       "vorttool map fairness: --flame wants a whole number, 0 or more\n" + usage},
      {{map, QStringLiteral("--symmetry"), QStringLiteral("diagonal")},
       "vorttool map fairness: --symmetry wants off, leftright, topbottom, fourway, rot180 or "
       "rot90\n" +
           usage},
      {{map, QStringLiteral("--lang"), QStringLiteral("fr")}, usage},
      {{map, QStringLiteral("--strict"), QStringLiteral("yes")}, usage},
      {{map, QStringLiteral("--flame")}, usage},
  };
  for (const auto& c : cases) {
    const ToolRun run = Fairness(c.args);
    EXPECT_EQ(run.exitCode, 2);
    // The command line is refused before any table is printed, even where a good map comes first.
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_EQ(run.err.toStdString(), c.err);
  }
}

}  // namespace
