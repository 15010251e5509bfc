// vorttool map check on maps and an asset folder made by the test.
#include "game/FusewickMapFile.h"
#include "tests/support/MapPicture.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/VorttoolRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using ToolRun = testsupport::VorttoolRun;

// Asset folder "assets" with the textures wall, floor and sky (never read, only listed), and the
// maps: clean.vmp, warned.vmp (no author), broken.vmp (player 4 walled in, a missing texture),
// bad.vmp (not a map file).
class MapCheckCommand : public testing::Test {
 protected:
  // Builds the folder anew before each test. The maps are drawn as pictures with a row for each z
  // and a character for each x.
  void SetUp() override {
    std::filesystem::create_directories(mDir.File("assets/textures"));
    for (const char* name : {"wall.jpg", "floor.jpg", "sky.jpg"}) {
      testsupport::WriteFileBytes(mDir.File(std::string("assets/textures/") + name), "");
    }
    const TMap clean = testsupport::DrawMap({"#####", "#1.2#", "#...#", "#3.4#", "#####"});
    SaveMap(clean, mDir.File("clean.vmp"));
    // A copy of the first map, so the missing author is the one thing that can add a finding.
    TMap warned = clean;
    warned.Author.clear();
    SaveMap(warned, mDir.File("warned.vmp"));
    // Player 4 stands at 3,3 with walls at 3,2, 2,3, 4,3 and 3,4. Player 3 still gets out through
    // the gap at 1,2 to player 1, and from there to player 2, so just one player is cut off.
    TMap broken = testsupport::DrawMap({"#####", "#1.2#", "#.###", "#3#4#", "#####"});
    // Fields is indexed by x first and then z, so this is the cell reported as 1,2. It is the open
    // cell in the third row, and it stays passable because only its texture changes.
    broken.Fields[1][2].Texture = "lava";
    SaveMap(broken, mDir.File("broken.vmp"));
    // The fourth line holds a word that is not accepted as a boolean, which is why the expected
    // message ends in "Zeile 4".
    testsupport::WriteFileBytes(mDir.File("bad.vmp"), "1.2\r\n2\r\nsky\r\nja\r\n");
  }

  QString File(const char* name) const { return QString::fromStdString(mDir.File(name)); }

  // Puts the two command words in front and the asset folder behind the given arguments.
  // Prepending reverses the order, so "check" goes in first and "map" second, giving: map check
  // ARGS --assets DIR.
  ToolRun Check(QStringList args) const {
    args.prepend(QStringLiteral("check"));
    args.prepend(QStringLiteral("map"));
    args << QStringLiteral("--assets") << File("assets");
    return testsupport::RunVorttool(args);
  }

  // googletest makes a new fixture object for each test, so no test sees files that another one
  // wrote.
  testsupport::TempDir mDir;
};

// The exit code follows the worst result: 0 with nothing but warnings, 1 with at least one error
// in a map, 2 as soon as a file cannot be read, even if another map has errors. Files are reported
// in the order given, and within a map the errors come before the warnings.
TEST_F(MapCheckCommand, PrintsOneLineAFindingAndASummary) {
  const struct {
    QStringList args;
    int exitCode;
    QStringList lines;  // "@" stands for the test's folder
  } cases[] = {
      {{File("clean.vmp")}, 0, {QStringLiteral("1 map checked: 0 errors, 0 warnings")}},
      {{File("clean.vmp"), File("warned.vmp")},
       0,
       {QStringLiteral("@/warned.vmp: warning: the map names no author"),
        QStringLiteral("2 maps checked: 0 errors, 1 warning")}},
      {{File("warned.vmp"), File("broken.vmp"), File("clean.vmp")},
       1,
       {QStringLiteral("@/warned.vmp: warning: the map names no author"),
        QStringLiteral("@/broken.vmp:3,3: error: player 4 cannot reach any other start point"),
        QStringLiteral("@/broken.vmp:1,2: error: texture \"lava\" is missing (1 cell)"),
        QStringLiteral("@/broken.vmp:3,3: warning: player 4 has no cell in the start area that is "
                       "safe from their own first bomb"),
        QStringLiteral("3 maps checked: 2 errors, 2 warnings")}},
      {{QStringLiteral("--lang"), QStringLiteral("de"), File("broken.vmp")},
       1,
       {QStringLiteral("@/broken.vmp:3,3: Fehler: Spieler 4 kann keinen anderen Startpunkt "
                       "erreichen"),
        QStringLiteral("@/broken.vmp:1,2: Fehler: Textur \"lava\" fehlt (1 Zelle)"),
        QStringLiteral("@/broken.vmp:3,3: Warnung: Spieler 4 hat im Startbereich keine Zelle, die "
                       "vor der eigenen ersten Bombe sicher ist"),
        QStringLiteral("1 Karte geprüft: 2 Fehler, 1 Warnung")}},
      // A file that cannot be read is reported with the editor's message; the others are checked.
      {{File("bad.vmp"), File("broken.vmp"), File("missing.vmp")},
       2,
       {QStringLiteral(
            "@/bad.vmp: error: 'ja' ist kein gültiger boolescher Wert: @/bad.vmp, Zeile 4"),
        QStringLiteral("@/broken.vmp:3,3: error: player 4 cannot reach any other start point"),
        QStringLiteral("@/broken.vmp:1,2: error: texture \"lava\" is missing (1 cell)"),
        QStringLiteral("@/broken.vmp:3,3: warning: player 4 has no cell in the start area that is "
                       "safe from their own first bomb"),
        QStringLiteral("@/missing.vmp: error: Datei nicht gefunden: @/missing.vmp"),
        QStringLiteral("1 map checked: 2 errors, 1 warning, 2 maps unreadable")}},
  };
  // The summary counts only maps that could be read: in the last case three files are given, and
  // it says 1 map checked and 2 unreadable.
  for (const auto& c : cases) {
    const ToolRun run = Check(c.args);
    const QString out = QString::fromUtf8(run.out);
    EXPECT_EQ(run.exitCode, c.exitCode) << out.toStdString();
    // The marker is replaced after joining, so it also works inside a message, as in the line for
    // bad.vmp that names the path twice. The output must end with exactly one line break after the
    // summary.
    EXPECT_EQ(out.toStdString(),
              (c.lines.join(QLatin1Char('\n'))
                   .replace(QLatin1Char('@'), QString::fromStdString(mDir.Path())) +
               QLatin1Char('\n'))
                  .toStdString());
    // Unreadable files are part of the report on standard output, so standard error stays empty
    // even when the exit code is 2.
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  }
}

TEST_F(MapCheckCommand, JsonGivesOneObjectAFile) {
  // The missing file stands in the middle to show that the map after it is still checked and that
  // the output keeps the order of the arguments.
  const ToolRun run =
      Check({QStringLiteral("--json"), File("broken.vmp"), File("missing.vmp"), File("clean.vmp")});
  EXPECT_EQ(run.exitCode, 2);
  // Trimming takes off the last line break, which would otherwise give a fourth, empty piece. Each
  // remaining piece must parse as a JSON document of its own.
  const QList<QByteArray> lines = run.out.trimmed().split('\n');
  ASSERT_EQ(lines.size(), 3) << run.out.toStdString();
  const QJsonObject broken = QJsonDocument::fromJson(lines[0]).object();
  EXPECT_EQ(broken.value(u"file").toString(), File("broken.vmp"));
  EXPECT_EQ(broken.value(u"errors").toInt(), 2);
  EXPECT_EQ(broken.value(u"warnings").toInt(), 1);
  const QJsonArray findings = broken.value(u"findings").toArray();
  ASSERT_EQ(findings.size(), 3);
  // Comparing whole objects also fails on an extra or missing key. The position comes as the
  // numbers x and z, not as part of the message.
  EXPECT_EQ(findings[0].toObject(),
            (QJsonObject{{QStringLiteral("severity"), QStringLiteral("error")},
                         {QStringLiteral("code"), QStringLiteral("unreachable-start")},
                         {QStringLiteral("message"),
                          QStringLiteral("player 4 cannot reach any other start point")},
                         {QStringLiteral("x"), 3},
                         {QStringLiteral("z"), 3}}));
  // A file that cannot be read has the single text "error" in place of the counts and the
  // findings, so a reader of this output must look for that key first.
  EXPECT_EQ(QJsonDocument::fromJson(lines[1]).object(),
            (QJsonObject{{QStringLiteral("file"), File("missing.vmp")},
                         {QStringLiteral("error"),
                          QStringLiteral("Datei nicht gefunden: ") + File("missing.vmp")}}));
  const QJsonObject clean = QJsonDocument::fromJson(lines[2]).object();
  // The default of -1 makes an absent key fail here; without it, toInt() would return 0 and look
  // like a map with no errors.
  EXPECT_EQ(clean.value(u"errors").toInt(-1), 0);
  EXPECT_TRUE(clean.value(u"findings").toArray().isEmpty());
}

// An unknown language, an unknown option and a call without files all give the usage line. An
// asset folder that does not exist gets its own message. Both kinds share exit code 2 with
// unreadable maps.
TEST_F(MapCheckCommand, WrongUseAndAMissingAssetFolderExitTwo) {
  const QString usage =
      QStringLiteral("usage: vorttool map check FILE... [--assets DIR] [--json] [--lang de|en]\n");
  const struct {
    QStringList args;
    QString err;
  } cases[] = {
      {{QStringLiteral("map"), QStringLiteral("check")}, usage},
      {{QStringLiteral("map"), QStringLiteral("check"), QStringLiteral("--lang"),
        QStringLiteral("fr"), File("clean.vmp")},
       usage},
      {{QStringLiteral("map"), QStringLiteral("check"), QStringLiteral("--strict"),
        File("clean.vmp")},
       usage},
      {{QStringLiteral("map"), QStringLiteral("check"), File("clean.vmp"),
        QStringLiteral("--assets"), File("nowhere")},
       QStringLiteral("asset folder not found: ") + File("nowhere") + QLatin1Char('\n')},
  };
  for (const auto& c : cases) {
    // Calls the runner directly, because Check() would add a valid asset folder to the arguments
    // and so change the last case.
    const ToolRun run = testsupport::RunVorttool(c.args);
    EXPECT_EQ(run.exitCode, 2);
    // The last case names a readable map, yet nothing is printed for it: the folder must be found
    // before results go out.
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.err), c.err);
  }
}

}  // namespace
