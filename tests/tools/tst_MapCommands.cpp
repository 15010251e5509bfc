/*
 * Tests the dump and upgrade commands of vorttool on map files written to a temporary folder. Dump
 * is checked twice: against single values of a handwritten file, and byte for byte against a
 * document built here with Qt's JSON classes from the same loaded map. Upgrade is checked against
 * the exact bytes of the new file. A shared error test makes sure that both commands give the same
 * message for the same bad input and that upgrade then leaves no output file.
 */
#include "game/FusewickMapFile.h"
#include "game/FusewickMapOps.h"
#include "platform/Codepage.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/VorttoolRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using ToolRun = testsupport::VorttoolRun;

ToolRun Vorttool(const QStringList& args) { return testsupport::RunVorttool(args); }

QString Path(const testsupport::TempDir& dir, const char* name) {
  return QString::fromStdString(dir.File(name));
}

// A "1.3" map of size 2 with Windows-1252 text: author "Jörg", one tree.
const char kMap13[] =
    "1.3\r\nJ\xf6rg\r\n2\r\nsky.jpg\r\nTRUE\r\nrain\r\n"
    "stone.jpg\r\n1\r\n3\r\ntree.3ds\r\n"
    "gr\xe4s\r\n0\r\n0\r\n\r\n"
    "a\r\n4\r\n0\r\n\r\n"
    "b\r\n2\r\n7\r\n\r\n";

TEST(MapCommandsTest, DumpPrintsTheMapAsJson) {
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir.File("m.vmp"), kMap13);
  // The input has six header lines and then four lines for each of the 2 x 2 cells: texture, field
  // type, special and object.
  const ToolRun run = Vorttool({QStringLiteral("map"), QStringLiteral("dump"), Path(dir, "m.vmp")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  QJsonParseError error{};
  const QJsonObject map = QJsonDocument::fromJson(run.out, &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
  EXPECT_EQ(map.value(u"author").toString(), QStringLiteral("J\u00f6rg"));
  // The file says "sky.jpg": the extension of a texture name is dropped on loading. The object
  // "tree.3ds" further down keeps its extension.
  EXPECT_EQ(map.value(u"background").toString(), QStringLiteral("sky"));
  EXPECT_TRUE(map.value(u"waterplane").toBool());
  // The default of true makes an absent key fail, so the key must be there and hold false. The
  // same goes for underwater below.
  EXPECT_FALSE(map.value(u"snow").toBool(true));
  EXPECT_TRUE(map.value(u"rain").toBool());
  EXPECT_FALSE(map.value(u"underwater").toBool(true));
  EXPECT_EQ(map.value(u"size").toInt(), 2);
  const QJsonArray cells = map.value(u"cells").toArray();
  ASSERT_EQ(cells.size(), 2);
  ASSERT_EQ(cells[0].toArray().size(), 2);
  // Cells are stored column by column, so cells[x][z] is the file's cell number x * 2 + z. The
  // second one, with the byte E4 in its name, is cells[0][1], and the last one, with special 7, is
  // cells[1][1].
  EXPECT_EQ(cells[0].toArray()[0].toObject(),
            (QJsonObject{{QStringLiteral("texture"), QStringLiteral("stone")},
                         {QStringLiteral("fieldtype"), 1},
                         {QStringLiteral("special"), 3},
                         {QStringLiteral("object"), QStringLiteral("tree.3ds")}}));
  EXPECT_EQ(cells[0].toArray()[1].toObject().value(u"texture").toString(),
            QStringLiteral("gr\u00e4s"));
  EXPECT_EQ(cells[1].toArray()[1].toObject().value(u"special").toInt(), 7);
}

// The document the dump has always printed, built the way it was first built.
QByteArray DocumentJson(const TMap& map) {
  // The outer array has an entry for each x and the inner ones for each z, the same nesting as
  // Fields.
  QJsonArray columns;
  for (const std::vector<TFieldType>& column : map.Fields) {
    QJsonArray cells;
    for (const TFieldType& cell : column) {
      cells.append(QJsonObject{{QStringLiteral("texture"), platform::FromWindows1252(cell.Texture)},
                               {QStringLiteral("fieldtype"), cell.FieldType},
                               {QStringLiteral("special"), cell.Special},
                               {QStringLiteral("object"), platform::FromWindows1252(cell.Object)}});
    }
    columns.append(cells);
  }
  // QJsonObject keeps its keys sorted, so the order written here has no effect on the bytes. A
  // writer that does not use QJsonObject has to print the keys in sorted order to match.
  const QJsonObject json{{QStringLiteral("author"), platform::FromWindows1252(map.Author)},
                         {QStringLiteral("background"), platform::FromWindows1252(map.Background)},
                         {QStringLiteral("waterplane"), map.WaterPlane},
                         {QStringLiteral("snow"), map.Snow},
                         {QStringLiteral("rain"), map.Rain},
                         {QStringLiteral("underwater"), map.UnderWater},
                         {QStringLiteral("size"), static_cast<qint64>(map.Fields.size())},
                         {QStringLiteral("cells"), columns}};
  // The compact form has no line breaks of its own; the one added here ends the output.
  return QJsonDocument(json).toJson(QJsonDocument::Compact) + "\n";
}

TEST(MapCommandsTest, DumpPrintsTheSameBytesAsTheDocument) {
  testsupport::TempDir dir;
  // Every byte value in the texts, which QJsonDocument escapes or passes in its own way.
  std::string every;
  // NUL is left out by starting at 1. Line breaks would split a text in this line-based format,
  // and a dot would start an extension that loading cuts off a texture. That leaves 252 of the 255
  // values.
  for (int c = 1; c < 256; ++c) {
    if (c != '\n' && c != '\r' && c != '.') {
      every += static_cast<char>(c);
    }
  }
  TMap large;
  SetMapSize(large, 40);
  FillPlayfield(large, "floor", 3);
  FillBorder(large, "wall", 1);
  // The values are, in order, texture, object, three zeros, field type 2 and special 255.
  large.Fields[3][5] = {"crate", "palm tree.3ds", 0, 0, 0, 2, 255};
  TMap odd;
  SetMapSize(odd, 3);
  odd.Author = every;
  odd.Background = every;
  odd.Fields[0][1].Texture = every;
  odd.Fields[2][2].Object = every;
  odd.WaterPlane = odd.Rain = odd.UnderWater = true;
  // A default map, an ordinary one of 40 x 40 cells, and a small one whose texts need escaping.
  const TMap maps[] = {TMap{}, large, odd};
  for (const TMap& map : maps) {
    SaveMap(map, dir.File("m.vmp"));
    // The expected document is built from the map as read back, not from the one in memory.
    // Whatever saving and loading change is then the same on both sides, and only the printing is
    // compared. The map is declared inside the loop so that nothing stays from the one before.
    TMap loaded;
    LoadMap(loaded, dir.File("m.vmp"));
    const ToolRun run =
        Vorttool({QStringLiteral("map"), QStringLiteral("dump"), Path(dir, "m.vmp")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, DocumentJson(loaded));
  }
}

TEST(MapCommandsTest, ErrorsPrintTheEditorsMessageAndExitOne) {
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir.File("bad.vmp"), "1.2\r\n2\r\nsky\r\nja\r\n");
  // The messages are compared as UTF-8 bytes, hence toUtf8() for the paths.
  const struct {
    const char* file;
    QByteArray message;
  } cases[] = {{"missing.vmp", "Datei nicht gefunden: " + Path(dir, "missing.vmp").toUtf8() + "\n"},
               {"bad.vmp", "'ja' ist kein gültiger boolescher Wert: " +
                               Path(dir, "bad.vmp").toUtf8() + ", Zeile 4\n"}};
  for (const auto& c : cases) {
    const ToolRun dump =
        Vorttool({QStringLiteral("map"), QStringLiteral("dump"), Path(dir, c.file)});
    EXPECT_EQ(dump.exitCode, 1);
    EXPECT_TRUE(dump.out.isEmpty());
    EXPECT_EQ(dump.err, c.message);
    const ToolRun upgrade = Vorttool({QStringLiteral("map"), QStringLiteral("upgrade"),
                                      Path(dir, c.file), Path(dir, "out.vmp")});
    EXPECT_EQ(upgrade.exitCode, 1);
    EXPECT_EQ(upgrade.err, c.message);
    // The input has to be read in full before the output is opened, or a failed upgrade would
    // leave a file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.vmp")));
  }
}

TEST(MapCommandsTest, UpgradeRewritesOldLayoutAsVersion14) {
  testsupport::TempDir dir;
  // The oldest layout: three lines per cell, no objects.
  testsupport::WriteFileBytes(dir.File("old.vmp"), "1.0\r\n1\r\nsky.bmp\r\nwall.jpg\r\n1\r\n2\r\n");
  const ToolRun run = Vorttool({QStringLiteral("map"), QStringLiteral("upgrade"),
                                Path(dir, "old.vmp"), Path(dir, "new.vmp")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // The header gains an empty author line and three FALSE lines, for which the old file has no
  // values. Both texture names lose their extension, and the cell gets a fourth, empty line for
  // the object it never had.
  EXPECT_EQ(testsupport::ReadFileBytes(dir.File("new.vmp")),
            "1.4\r\n\r\n1\r\nsky\r\nFALSE\r\nFALSE\r\nFALSE\r\nwall\r\n1\r\n2\r\n\r\n");
}

}  // namespace
