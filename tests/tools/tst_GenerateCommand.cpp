// vorttool map generate: the bytes a seed gives (against a stored file), the seed printed when
// none is given, the generated map in the map check with the built pack, and every refusal with
// its message. The arenas themselves are checked in tests/game/tst_GenerateMap.cpp.
#include "tests/support/TestSupport.h"
#include "tests/tools/VorttoolRunner.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using ToolRun = testsupport::VorttoolRun;

// Builds map generate, the output path inside dir, then args. The words go in front in reverse
// order, so the path has to be the first one prepended. out may name folders below dir, which need
// not exist.
ToolRun Generate(const testsupport::TempDir& dir, const char* out, QStringList args) {
  args.prepend(QString::fromStdString(dir.File(out)));
  args.prepend(QStringLiteral("generate"));
  args.prepend(QStringLiteral("map"));
  return testsupport::RunVorttool(args);
}

std::string StoredFile(const char* name) {
  // Without the variable the path starts at ".", so the test then has to run from the top of the
  // source tree. The null check is needed because a std::string must not be made from a null
  // pointer.
  const char* source = std::getenv("VORT_SOURCE_DIR");
  return std::string(source != nullptr ? source : ".") + "/tests/tools/" + name;
}

// Repeated spaces are skipped, and there is no quoting, so an argument with a space in it cannot
// be written this way.
QStringList Words(const char* line) {
  return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Comparing two runs shows that the seed alone decides the result; comparing with the stored file
// also catches a change to the generator that alters a byte for this seed. If such a change is
// wanted, the stored map has to be replaced along with it.
TEST(GenerateCommand, WritesTheSameBytesForTheSameSeedAsTheStoredMap) {
  testsupport::TempDir dir;
  for (const char* out : {"arena1.vmp", "again.vmp"}) {
    const ToolRun run = Generate(dir, out, Words("--size 15 --seed 1"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The seed was given, so it is not printed; the next test covers the run without one.
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
  }
  const std::string bytes = testsupport::ReadFileBytes(dir.File("arena1.vmp"));
  EXPECT_EQ(bytes, testsupport::ReadFileBytes(dir.File("again.vmp")));
  EXPECT_EQ(bytes, testsupport::ReadFileBytes(StoredFile("generated-arena1.vmp")));

  // The check uses the default options, so the generated map has to pass with the textures the
  // tool finds by itself.
  const ToolRun check = testsupport::RunVorttool({QStringLiteral("map"), QStringLiteral("check"),
                                                  QString::fromStdString(dir.File("arena1.vmp"))});
  EXPECT_EQ(check.exitCode, 0) << check.out.toStdString();
  EXPECT_TRUE(check.out.contains("0 errors")) << check.out.toStdString();
}

TEST(GenerateCommand, PrintsTheSeedItDrewAndThatSeedRepeatsTheMap) {
  testsupport::TempDir dir;
  const ToolRun drawn = Generate(dir, "drawn.vmp", Words("--size 9 --players 3 --items 0.5"));
  ASSERT_EQ(drawn.exitCode, 0) << drawn.err.toStdString();
  // The pattern is anchored at both ends and "." does not match a newline, so the seed line must
  // be all that is printed. The first group is the path, the second the seed.
  const QRegularExpressionMatch seed = QRegularExpression(QStringLiteral("^(.*): seed (\\d+)\\n$"))
                                           .match(QString::fromUtf8(drawn.out));
  // The captures are used below, so the test stops here if there is no match.
  ASSERT_TRUE(seed.hasMatch()) << drawn.out.toStdString();
  EXPECT_EQ(seed.captured(1).toStdString(), dir.File("drawn.vmp"));
  // A seed repeats the map only together with the same size, players and items, so these are given
  // again word for word.
  QStringList again = Words("--size 9 --players 3 --items 0.5 --seed");
  again << seed.captured(2);
  ASSERT_EQ(Generate(dir, "again.vmp", again).exitCode, 0);
  EXPECT_EQ(testsupport::ReadFileBytes(dir.File("drawn.vmp")),
            testsupport::ReadFileBytes(dir.File("again.vmp")));
}

TEST(GenerateCommand, RefusesWhatGivesNoFairArenaAndWritesNothing) {
  struct Case {
    const char* args;
    const char* message;  // what standard error says after "vorttool map generate: "
  };
  // The numbers sit just past the limits: 6 and 2049 around 7 to 2048, and 2147483648 one above
  // the largest seed. 1e-1 would be 0.1, but shares are taken in plain decimals only. A value such
  // as -0.5 is read as the option's value, not as another option. "--symmetry off" alone is
  // refused for 4 players, the number taken when --players is not given.
  const Case cases[] = {
      {"--size 6", "--size wants a whole number from 7 to 2048"},
      {"--size 2049", "--size wants a whole number from 7 to 2048"},
      {"--players 4", "--size N is needed, from 7 to 2048"},
      {"--size 15 --players 5", "--players wants 2, 3 or 4"},
      {"--size 15 --density 1.01", "--density wants a share from 0 to 1, such as 0.7"},
      {"--size 15 --density -0.5", "--density wants a share from 0 to 1, such as 0.7"},
      {"--size 15 --items 2", "--items wants a share from 0 to 1, such as 0.2"},
      {"--size 15 --items 1e-1", "--items wants a share from 0 to 1, such as 0.2"},
      {"--size 15 --item-weights 4,3,3",
       "--item-weights wants four whole numbers, 0 or more and not all 0, such as 4,3,3,0 (bomb, "
       "range, speed, skull)"},
      {"--size 15 --item-weights 0,0,0,0",
       "--item-weights wants four whole numbers, 0 or more and not all 0, such as 4,3,3,0 (bomb, "
       "range, speed, skull)"},
      {"--size 15 --safe -1", "--safe wants a whole number, 0 or more"},
      {"--size 15 --seed 2147483648", "--seed wants a whole number from 0 to 2147483647"},
      {"--size 15 --pillars yes", "--pillars wants on or off"},
      {"--size 15 --symmetry diagonal",
       "--symmetry wants off, leftright, topbottom, fourway, rot180 or rot90"},
      {"--size 15 --symmetry off",
       "--symmetry off cannot give 4 players the same chances: only fourway or rot90 carry each "
       "player's corner onto the others'"},
      {"--size 15 --players 2 --symmetry leftright",
       "--symmetry leftright cannot give 2 players the same chances: only rot180 carries "
       "each player's corner onto the others'"},
      {"--size 15 --players 2 --symmetry fourway",
       "--symmetry fourway cannot give 2 players the same chances: only rot180 carries "
       "each player's corner onto the others'"},
      {"--size 15 --players 3 --symmetry rot90",
       "--symmetry rot90 cannot give 3 players the same chances: no symmetry carries three "
       "corners onto each other, so three players get three rooms of one shape (--symmetry off)"},
      {"--size 15 --textures 02_stonewall,01_grass",
       "--textures wants four texture names: border,floor,pillar,bombable"},
      {"--size 15 --textures 02_stonewall,01_grass,05_brick,.jpg",
       "--textures: \".jpg\" is no texture name a map can hold"},
      {"--size 15 --textures 02_stonewall,01_grass,no_such_brick,06_crate",
       "the pillar texture \"no_such_brick\" is not in %"},
      // An asset folder without the default pack's textures.
      {"--size 15 --assets @", "the border texture \"02_stonewall\" is not in @"},
      {"--size 15 --assets @/none", "asset folder not found: @/none"},
  };
  // One folder serves all cases, since none of them may leave refused.vmp behind.
  testsupport::TempDir dir;
  // The message gives the folder with links resolved, so the expected path is resolved the same
  // way. canonical() throws if the folder does not exist.
  const std::string built =
      std::filesystem::canonical(testsupport::BuiltProgramFolder().toStdString()).string();
  for (const Case& c : cases) {
    QString args = QString::fromUtf8(c.args);
    args.replace(QLatin1Char('@'), QString::fromStdString(dir.Path()));
    // This split keeps empty parts, unlike Words(), so the table must have exactly one space
    // between arguments.
    const ToolRun run = Generate(dir, "refused.vmp", args.split(QLatin1Char(' ')));
    // "@" stands for the test's folder, "%" for the built programs' folder.
    QString message = QString::fromUtf8(c.message);
    message.replace(QLatin1Char('@'), QString::fromStdString(dir.Path()))
        .replace(QLatin1Char('%'), QString::fromStdString(built));
    EXPECT_EQ(run.exitCode, 2) << c.args;
    // The whole of standard error is compared: one line with the reason, without the usage text
    // that wrong use of map fairness adds.
    EXPECT_EQ(run.err.toStdString(), "vorttool map generate: " + message.toStdString() + "\n")
        << c.args;
    // A refusal must come before the output file is created, so that not even an empty one is
    // left.
    EXPECT_FALSE(std::filesystem::exists(dir.File("refused.vmp"))) << c.args;
  }
  // Without a file, or with two: the usage line.
  for (const QStringList& args :
       {QStringList{QStringLiteral("map"), QStringLiteral("generate"), QStringLiteral("--size"),
                    QStringLiteral("15")},
        QStringList{QStringLiteral("map"), QStringLiteral("generate"), QStringLiteral("a.vmp"),
                    QStringLiteral("b.vmp"), QStringLiteral("--size"), QStringLiteral("15")}}) {
    // These names are relative to the working folder, so the refusal also keeps a.vmp from being
    // written there.
    const ToolRun run = testsupport::RunVorttool(args);
    EXPECT_EQ(run.exitCode, 2);
    // Only the start is compared, so options can be added to the usage line without touching this
    // test.
    EXPECT_TRUE(run.err.startsWith("usage: vorttool map generate OUT.vmp --size N"))
        << run.err.toStdString();
  }
}

// The arguments are fine here and only the writing fails, because the folders do not exist. That
// gives exit code 1, where a refused command line gives 2.
TEST(GenerateCommand, ReportsAFileItCannotWrite) {
  testsupport::TempDir dir;
  const ToolRun run = Generate(dir, "no/such/folder/arena.vmp", Words("--size 9 --seed 3"));
  EXPECT_EQ(run.exitCode, 1);
  // The text of the message is left open; it only has to be there.
  EXPECT_FALSE(run.err.isEmpty());
  EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
}

}  // namespace
