/*
 * Runs vorttool's ini commands on small settings files in a temporary folder and compares the exit
 * code, the output and the bytes left on disk. The dump test parses the printed JSON, the rewrite
 * test compares the whole file, and the last test provokes a write error. The first two share one
 * input full of odd values, so what dump shows and what rewrite stores can be set side by side.
 */
#include "tests/support/TestSupport.h"
#include "tests/tools/VorttoolRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using IniRun = testsupport::VorttoolRun;

IniRun VorttoolIni(const char* command, const std::string& file) {
  return testsupport::RunVorttool(
      {QStringLiteral("ini"), QString::fromUtf8(command), QString::fromStdString(file)});
}

std::string Line(const std::string& key, const std::string& value) {
  return key + "=" + value + "\r\n";
}

// Gives the lines of a player section in the order rewrite writes them; the caller compares whole
// files, so the order counts. There are 11 lines: five key codes, five names and the joystick, as
// many as a player has keys in the dump.
std::string DefaultPlayerLines(const std::string& left) {
  std::string text = Line("left", left);
  for (const char* key : {"right", "up", "down", "drop"}) {
    text += Line(key, "0");
  }
  for (const char* key : {"name_left", "name_right", "name_up", "name_down", "name_drop"}) {
    text += Line(key, "no key");
  }
  return text + Line("joystick", "0");
}

// What the dialog does not own or cannot show: a lower-case language, a depth without entry,
// a key code past 16 bits, a boolean 5, a fifth player, a comment.
const char kOddFile[] =
    "; mine\n[general]\nlanguage=eng\nshadows=5\n[player1]\nleft=65537\n"
    "[player5]\nleft=1\n[displaymode]\nzdepth=20\n";

TEST(IniCommandsTest, DumpShowsTheValuesAsTheDialogHoldsThem) {
  testsupport::TempDir dir;
  const std::string path = dir.File("Vortblast3D.ini");
  // The odd text ends with a line break, so the added section header starts on its own line. The
  // byte C4 is Ä in Windows-1252 and is not valid UTF-8 before a line break.
  testsupport::WriteFileBytes(path,
                              std::string(kOddFile) + "[player2]\nname_up=\xc4\njoystick=3\n");
  const IniRun run = VorttoolIni("dump", path);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  QJsonParseError error{};
  const QJsonObject ini = QJsonDocument::fromJson(run.out, &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
  EXPECT_EQ(ini.value(u"language").toString(), u"GER");
  EXPECT_EQ(ini.value(u"shadows"), QJsonValue(true));
  EXPECT_EQ(ini.value(u"usetruform"), QJsonValue(false));
  // The key must be there with a null value: for an absent key Qt returns an undefined value, and
  // isNull() is false for that.
  EXPECT_TRUE(ini.value(u"zdepth").isNull());
  // The input sets none of the next four keys, so these are the defaults.
  EXPECT_EQ(ini.value(u"sizex").toInt(), 640);
  EXPECT_EQ(ini.value(u"sizey").toInt(), 480);
  EXPECT_EQ(ini.value(u"colordepth").toInt(), 32);
  EXPECT_EQ(ini.value(u"frequency").toInt(), 60);
  const QJsonArray players = ini.value(u"players").toArray();
  ASSERT_EQ(players.size(), 4);
  const QJsonObject first = players[0].toObject();
  // 65537 is 0x10001, and its low 16 bits are 1.
  EXPECT_EQ(first.value(u"left").toInt(), 1);
  EXPECT_EQ(first.value(u"name_drop").toString(), u"no key");
  EXPECT_EQ(first.keys().size(), 11);
  const QJsonObject second = players[1].toObject();
  EXPECT_EQ(second.value(u"name_up").toString(), QString(QChar(0xC4)));
  EXPECT_EQ(second.value(u"joystick").toInt(), 3);
}

TEST(IniCommandsTest, RewriteWritesBackAsOkDoes) {
  testsupport::TempDir dir;
  const std::string path = dir.File("Vortblast3D.ini");
  testsupport::WriteFileBytes(path, kOddFile);
  const IniRun run = VorttoolIni("rewrite", path);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // Players 2 to 4 are new sections at the end; the display mode joins its section.
  std::string expected = "; mine\n[general]\n" + Line("language", "GER") + Line("shadows", "1") +
                         Line("usetruform", "0") + "[player1]\n" + DefaultPlayerLines("1") +
                         "[player5]\nleft=1\n[displaymode]\nzdepth=20\n" + Line("sizex", "640") +
                         Line("sizey", "480") + Line("colordepth", "32") + Line("frequency", "60");
  // Lines that rewrite writes end in CRLF, while lines it leaves alone, such as those of player5,
  // keep their bare LF. The expected text therefore mixes both.
  for (int p = 2; p <= 4; ++p) {
    expected += "[player" + std::to_string(p) + "]\r\n" + DefaultPlayerLines("0");
  }
  EXPECT_EQ(testsupport::ReadFileBytes(path), expected);

  // A second run changes nothing more.
  ASSERT_EQ(VorttoolIni("rewrite", path).exitCode, 0);
  EXPECT_EQ(testsupport::ReadFileBytes(path), expected);
}

TEST(IniCommandsTest, RewriteThatCannotWriteNamesTheFileAndTheReason) {
  testsupport::TempDir dir;
  // The folder is not created, so the file cannot be created either.
  const std::string path = dir.File("missing folder/Vortblast3D.ini");
  const IniRun run = VorttoolIni("rewrite", path);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err.toStdString(),
            "Schreiben in " + path + " nicht möglich: Pfad nicht gefunden\n");
}

}  // namespace
