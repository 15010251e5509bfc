// vorttool map diff and map textconv on maps made by the test.
#include "game/FusewickMapFile.h"
#include "tests/support/MapPicture.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/VorttoolRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using ToolRun = testsupport::VorttoolRun;

// a.vmp; b.vmp with two cells and two values changed; grown.vmp one cell larger; bad.vmp no map.
class MapDiffCommand : public testing::Test {
 protected:
  // Builds the four files anew for each test. The changed maps start as copies of the first, so
  // the differences set here are the only ones a diff can find.
  void SetUp() override {
    const TMap a = testsupport::DrawMap({"####", "#1.#", "#.2#", "####"});
    SaveMap(a, mDir.File("a.vmp"));
    TMap b = a;
    // F6 is ö in Windows-1252, the encoding of the map texts; the commands print it as UTF-8. The
    // escape ends before the r, which is not a hexadecimal digit.
    b.Author = "J\xf6rg";
    b.Snow = true;
    // Replaces a floor cell by a crate with field type 2 and special 7, which the text output
    // names "bombable" and "bomb". The object stays empty, so it must not be listed as changed.
    b.Fields[1][2] = TFieldType{"crate", "", 0, 0, 0, 2, 7};
    b.Fields[2][1].Object = "tree.3ds";
    SaveMap(b, mDir.File("b.vmp"));
    TMap grown = a;
    // The first resize adds a fifth column of four cells, and the loop then makes each column five
    // long. Of the 25 cells, 9 are new and empty.
    grown.Fields.resize(5, std::vector<TFieldType>(4));
    for (std::vector<TFieldType>& column : grown.Fields) column.resize(5);
    // Of the 9 new cells only this one gets a value, so only 4,0 is listed when the maps are
    // compared; an empty new cell does not count as a change.
    grown.Fields[4][0].Texture = "wall";
    SaveMap(grown, mDir.File("grown.vmp"));
    testsupport::WriteFileBytes(mDir.File("bad.vmp"), "1.2\r\n2\r\nsky\r\nja\r\n");
  }

  QString File(const char* name) const { return QString::fromStdString(mDir.File(name)); }

  // The command word is prepended before "map", so that "map" ends up first: map COMMAND ARGS.
  ToolRun Run(const char* command, QStringList args) const {
    args.prepend(QString::fromLatin1(command));
    args.prepend(QStringLiteral("map"));
    return testsupport::RunVorttool(args);
  }

  testsupport::TempDir mDir;
};

TEST_F(MapDiffCommand, PrintsOneLineAChangedCellAndASummary) {
  // The exit codes are those of the diff tool: 0 for equal, 1 for different. Each pair is also
  // compared the other way round, which swaps old and new. Growing lists the new cell that has
  // content, while shrinking reports only the size and not the cell that is lost.
  const struct {
    QStringList args;
    int exitCode;
    QByteArray out;
  } cases[] = {
      {{File("a.vmp"), File("a.vmp")}, 0, "the maps are equal\n"},
      {{File("a.vmp"), File("b.vmp")},
       1,
       "map: author Tester \u2192 J\u00f6rg, weather none \u2192 snow\n"
       "1,2: texture floor \u2192 crate, fieldtype floor \u2192 bombable, special none \u2192 "
       "bomb\n"
       "2,1: object none \u2192 tree.3ds\n"
       "2 properties and 2 cells differ\n"},
      {{File("b.vmp"), File("a.vmp")},
       1,
       "map: author J\u00f6rg \u2192 Tester, weather snow \u2192 none\n"
       "1,2: texture crate \u2192 floor, fieldtype bombable \u2192 floor, special bomb \u2192 "
       "none\n"
       "2,1: object tree.3ds \u2192 none\n"
       "2 properties and 2 cells differ\n"},
      {{File("a.vmp"), File("grown.vmp")},
       1,
       "map: size 4 \u2192 5\n4,0: texture none \u2192 wall\n1 property and 1 cell differ\n"},
      {{File("grown.vmp"), File("a.vmp")}, 1, "map: size 5 \u2192 4\n1 property differs\n"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Run("diff", c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
    EXPECT_EQ(run.out, c.out);
    // Exit code 1 means a difference here and not a failure, so nothing may appear on standard
    // error.
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  }
}

TEST_F(MapDiffCommand, JsonHasEveryChangeWithBothValues) {
  const ToolRun run = Run("diff", {QStringLiteral("--json"), File("a.vmp"), File("b.vmp")});
  ASSERT_EQ(run.exitCode, 1) << run.err.toStdString();
  QJsonParseError error{};
  const QJsonObject diff = QJsonDocument::fromJson(run.out, &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
  // The bytes QJsonDocument writes for the same document.
  EXPECT_EQ(QJsonDocument(diff).toJson(QJsonDocument::Compact) + "\n", run.out);
  // The default of true makes an absent key fail.
  EXPECT_FALSE(diff.value(u"equal").toBool(true));
  const QJsonObject properties = diff.value(u"properties").toObject();
  EXPECT_EQ(properties.value(u"author").toObject(),
            (QJsonObject{{QStringLiteral("old"), QStringLiteral("Tester")},
                         {QStringLiteral("new"), QStringLiteral("J\u00f6rg")}}));
  // The weather is a single property with a name as its value, although the test sets it through
  // the flag Snow.
  EXPECT_EQ(properties.value(u"weather").toObject().value(u"new").toString(),
            QStringLiteral("snow"));
  const QJsonArray cells = diff.value(u"cells").toArray();
  ASSERT_EQ(cells.size(), 2);
  const QJsonObject first = cells[0].toObject();
  EXPECT_EQ(first.value(u"x").toInt(), 1);
  EXPECT_EQ(first.value(u"z").toInt(), 2);
  // Field type and special are plain numbers here, 0 to 2 and 0 to 7, where the text output prints
  // names. The comparison of the whole object also proves that the unchanged object name is left
  // out.
  EXPECT_EQ(first.value(u"changes").toObject(),
            (QJsonObject{{QStringLiteral("texture"),
                          QJsonObject{{QStringLiteral("old"), QStringLiteral("floor")},
                                      {QStringLiteral("new"), QStringLiteral("crate")}}},
                         {QStringLiteral("fieldtype"),
                          QJsonObject{{QStringLiteral("old"), 0}, {QStringLiteral("new"), 2}}},
                         {QStringLiteral("special"),
                          QJsonObject{{QStringLiteral("old"), 0}, {QStringLiteral("new"), 7}}}}));
  // The option stands after the files here and before them above; both places are accepted. Equal
  // maps still print a full document with empty lists, so a reader need not treat them as a
  // special case.
  const ToolRun equal = Run("diff", {File("a.vmp"), File("a.vmp"), QStringLiteral("--json")});
  EXPECT_EQ(equal.exitCode, 0);
  EXPECT_EQ(equal.out, "{\"cells\":[],\"equal\":true,\"properties\":{}}\n");
}

TEST_F(MapDiffCommand, TextconvPrintsTheValuesAndEveryCell) {
  const ToolRun run = Run("textconv", {File("b.vmp")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QList<QByteArray> lines = run.out.split('\n');
  // Six lines for the map's own values, 16 for the 4 x 4 cells, and the empty piece that split()
  // gives after the last line break.
  ASSERT_EQ(lines.size(), 6 + 16 + 1);
  EXPECT_EQ(lines[0], "size 4");
  EXPECT_EQ(lines[1], "author J\u00f6rg");
  EXPECT_EQ(lines[4], "weather snow");
  EXPECT_EQ(lines[6], "0,0: texture wall fieldtype block special none object none");
  // Cells follow column by column, so cell x,z is at index 6 + x * 4 + z: 1,2 is at 12, and 2,1
  // below is at 15.
  EXPECT_EQ(lines[6 + 4 + 2], "1,2: texture crate fieldtype bombable special bomb object none");
  EXPECT_EQ(lines[6 + 8 + 1], "2,1: texture floor fieldtype floor special none object tree.3ds");
}

// Exit code 2 keeps trouble apart from the 1 that means different maps. The bad file is tried as
// the second map and the missing one as the first, so both arguments are covered.
TEST_F(MapDiffCommand, UnreadableFilesAndWrongArgumentsExitTwo) {
  const QByteArray missing = File("missing.vmp").toUtf8();
  const struct {
    const char* command;
    QStringList args;
    QByteArray err;
  } cases[] = {
      {"diff",
       {File("a.vmp"), File("bad.vmp")},
       File("bad.vmp").toUtf8() + ": error: 'ja' ist kein gültiger boolescher Wert: " +
           File("bad.vmp").toUtf8() + ", Zeile 4\n"},
      {"diff",
       {File("missing.vmp"), File("a.vmp")},
       missing + ": error: Datei nicht gefunden: " + missing + "\n"},
      {"textconv",
       {File("bad.vmp")},
       File("bad.vmp").toUtf8() + ": error: 'ja' ist kein gültiger boolescher Wert: " +
           File("bad.vmp").toUtf8() + ", Zeile 4\n"},
      {"diff", {File("a.vmp")}, "usage: vorttool map diff A B [--json]\n"},
      {"diff",
       {File("a.vmp"), File("a.vmp"), QStringLiteral("--brief")},
       "usage: vorttool map diff A B [--json]\n"},
      {"textconv", {}, "usage: vorttool map textconv FILE\n"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Run(c.command, c.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    // For an unreadable file the path appears twice: once as the prefix of the line and once in
    // the reader's own message. Wrong arguments give the usage line of the command that was
    // called, not a common one.
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
