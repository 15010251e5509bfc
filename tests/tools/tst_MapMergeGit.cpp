// Maps under git with the attributes and configuration the README documents: vorttool as the
// merge driver and the text conversion of .vmp files, in a repository made by the test.
#include "game/FusewickMapFile.h"
#include "tests/support/MapPicture.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/VorttoolRunner.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// exitCode stays -1 when git crashed or did not finish, so 0 always means a normal end.
struct GitRun {
  int exitCode = -1;
  QByteArray out;
};

// Gives each test a fresh repository whose only commit on main holds mBase. The tests derive two
// variants from mBase, commit each with CommitOnBranch and let MergeIntoOurs run git, which calls
// vorttool as the configured driver.
class MapMergeGit : public testing::Test {
 protected:
  void SetUp() override {
    // No configuration of the machine or the user may take part.
    mEnvironment.insert(QStringLiteral("HOME"), QString::fromStdString(mHome.Path()));
    mEnvironment.insert(QStringLiteral("GIT_CONFIG_NOSYSTEM"), QStringLiteral("1"));
    mEnvironment.insert(QStringLiteral("GIT_CONFIG_GLOBAL"), QStringLiteral("/dev/null"));
    // A commit needs an author and a committer, and with the user's configuration shut out these
    // variables supply them.
    mEnvironment.insert(QStringLiteral("GIT_AUTHOR_NAME"), QStringLiteral("Tester"));
    mEnvironment.insert(QStringLiteral("GIT_AUTHOR_EMAIL"), QStringLiteral("t@example.org"));
    mEnvironment.insert(QStringLiteral("GIT_COMMITTER_NAME"), QStringLiteral("Tester"));
    mEnvironment.insert(QStringLiteral("GIT_COMMITTER_EMAIL"), QStringLiteral("t@example.org"));
    const QString tool = testsupport::BuiltProgramFolder() + QStringLiteral("/vorttool");
    // A fatal failure here keeps the test body from running; a missing program would otherwise
    // surface later as a puzzling merge failure.
    ASSERT_TRUE(std::filesystem::exists(tool.toStdString()));
    Git({QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("-b"),
         QStringLiteral("main")});
    // The lines of the README.
    testsupport::WriteFileBytes(mRepo.File(".gitattributes"), "*.vmp merge=vmp diff=vmp\n");
    // Git passes both commands to a shell, so the quotes keep a path with spaces in one piece.
    const QString quoted = QStringLiteral("'") + tool + QStringLiteral("'");
    Git({QStringLiteral("config"), QStringLiteral("merge.vmp.name"),
         QStringLiteral("Vortblast 3D maps")});
    // Git fills in the base (%O), ours (%A), theirs (%B) and the path in the repository (%P). It
    // takes the result from %A, hence -o %A, and reads a non-zero exit as a conflict. %P.conflicts
    // becomes maps/arena.vmp.conflicts in the work tree.
    Git({QStringLiteral("config"), QStringLiteral("merge.vmp.driver"),
         quoted + QStringLiteral(" map merge %O %A %B -o %A --conflicts %P.conflicts")});
    // Git appends the name of a file holding one version and diffs what the command prints.
    Git({QStringLiteral("config"), QStringLiteral("diff.vmp.textconv"),
         quoted + QStringLiteral(" map textconv")});
    std::filesystem::create_directories(mRepo.File("maps"));
    SaveMap(mBase, mRepo.File("maps/arena.vmp"));
    // This takes in .gitattributes too; left untracked, it would show up in the status that a
    // clean merge must leave empty.
    Git({QStringLiteral("add"), QStringLiteral(".")});
    Git({QStringLiteral("commit"), QStringLiteral("-qm"), QStringLiteral("base")});
  }

  // Runs git in the repository and records a test failure when it does not finish. A non-zero exit
  // is a failure only with mustSucceed; otherwise the caller judges it.
  GitRun Git(const QStringList& args, bool mustSucceed = true) {
    QProcess git;
    git.setProcessEnvironment(mEnvironment);
    git.setWorkingDirectory(QString::fromStdString(mRepo.Path()));
    // Brings git's messages and the driver's into one text, whichever channel they use, so the
    // tests can search `out` alone.
    git.setProcessChannelMode(QProcess::MergedChannels);
    git.start(QStringLiteral("git"), args);
    if (!git.waitForFinished(120000)) {
      ADD_FAILURE() << "git " << args.join(QLatin1Char(' ')).toStdString() << " did not finish";
      return {};
    }
    // After a crash Qt's exit code means nothing, so -1 stands in for it.
    GitRun run{git.exitStatus() == QProcess::NormalExit ? git.exitCode() : -1,
               git.readAllStandardOutput()};
    if (mustSucceed) {
      EXPECT_EQ(run.exitCode, 0) << "git " << args.join(QLatin1Char(' ')).toStdString() << "\n"
                                 << run.out.toStdString();
    }
    return run;
  }

  // Commits `map` as the map on a new branch from main.
  void CommitOnBranch(const char* branch, const TMap& map) {
    // Starting from main, whatever is checked out, makes the base commit the common ancestor of
    // both branches.
    Git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("-b"),
         QString::fromLatin1(branch), QStringLiteral("main")});
    SaveMap(map, mRepo.File("maps/arena.vmp"));
    // -a stages only files git already tracks, which is enough for the map. A map equal to the
    // base leaves nothing to commit and fails the test.
    Git({QStringLiteral("commit"), QStringLiteral("-qam"), QString::fromLatin1(branch)});
  }

  // Ours must be checked out first, since git merges into the current branch. A conflict is a
  // valid outcome here, so the exit code goes back to the caller unchecked.
  GitRun MergeIntoOurs(const char* ourBranch, const char* theirBranch) {
    Git({QStringLiteral("checkout"), QStringLiteral("-q"), QString::fromLatin1(ourBranch)});
    return Git(
        {QStringLiteral("merge"), QStringLiteral("--no-edit"), QString::fromLatin1(theirBranch)},
        false);
  }

  testsupport::TempDir mHome;
  testsupport::TempDir mRepo;
  // Starts from the real environment so that git is still found through PATH; SetUp then overrides
  // single variables.
  QProcessEnvironment mEnvironment = QProcessEnvironment::systemEnvironment();
  const TMap mBase = testsupport::DrawMap(
      {"#######", "#1...2#", "#.....#", "#..+..#", "#.....#", "#3...4#", "#######"});
};

TEST_F(MapMergeGit, EditsOfDifferentCellsMergeCellByCell) {
  TMap ours = mBase;
  // Ours changes cells 1,2 and 3,3 and the author; theirs changes 4,2, 1,1 and 2,1 and the snow,
  // so nothing overlaps.
  ours.Fields[1][2] = TFieldType{"sand", "", 0, 0, 0, 0, 0};
  ours.Fields[3][3].FieldType = 1;
  ours.Author = "Anna";
  CommitOnBranch("anna", ours);
  TMap theirs = mBase;
  theirs.Fields[4][2].Object = "tree.3ds";
  theirs.Fields[1][1].Special = 0;
  theirs.Fields[2][1].Special = 1;  // player 1 moved; nobody else moved it
  theirs.Snow = true;
  CommitOnBranch("ben", theirs);

  const GitRun merge = MergeIntoOurs("anna", "ben");
  ASSERT_EQ(merge.exitCode, 0) << merge.out.toStdString();
  // Moving player 1 changes two cells, which with the tree at 4,2 makes 3; the property is the
  // snow.
  EXPECT_TRUE(merge.out.contains("merged: 3 cells and 1 property from theirs"))
      << merge.out.toStdString();
  TMap merged;
  LoadMap(merged, mRepo.File("maps/arena.vmp"));
  // Fatal, because the loop indexes theirs and mBase by the merged map's size.
  ASSERT_EQ(merged.Fields.size(), mBase.Fields.size());
  for (std::size_t x = 0; x < merged.Fields.size(); ++x) {
    for (std::size_t z = 0; z < merged.Fields[x].size(); ++z) {
      // No cell was changed on both sides, so a cell that differs from the base in theirs must
      // come from theirs, and every other one from ours.
      const bool fromTheirs = !(theirs.Fields[x][z] == mBase.Fields[x][z]);
      EXPECT_EQ(merged.Fields[x][z], fromTheirs ? theirs.Fields[x][z] : ours.Fields[x][z])
          << x << "," << z;
    }
  }
  EXPECT_EQ(merged.Author, "Anna");
  EXPECT_TRUE(merged.Snow);
  EXPECT_TRUE(Git({QStringLiteral("status"), QStringLiteral("--porcelain")}).out.isEmpty());
  EXPECT_FALSE(std::filesystem::exists(mRepo.File("maps/arena.vmp.conflicts")));

  // The text conversion names the cell that changed.
  const GitRun diff = Git({QStringLiteral("diff"), QStringLiteral("main"), QStringLiteral("ben"),
                           QStringLiteral("--"), QStringLiteral("maps/arena.vmp")});
  // The line breaks at both ends pin down whole lines, and the old line directly before the new
  // one shows a change of this cell alone.
  EXPECT_TRUE(
      diff.out.contains("\n-4,2: texture floor fieldtype floor special none object none\n"
                        "+4,2: texture floor fieldtype floor special none object "
                        "tree.3ds\n"))
      << diff.out.toStdString();
  EXPECT_TRUE(diff.out.contains("\n-weather none\n+weather snow\n")) << diff.out.toStdString();
}

TEST_F(MapMergeGit, AConflictLeavesOursAndGitReportsIt) {
  TMap ours = mBase;
  // Both sides change 2,2 in different ways; 4,4 is changed by ours alone and must not be listed
  // as a conflict.
  ours.Fields[2][2].Texture = "sand";
  ours.Fields[4][4].Texture = "lava";
  CommitOnBranch("anna", ours);
  TMap theirs = mBase;
  theirs.Fields[2][2].Texture = "snow";
  CommitOnBranch("ben", theirs);
  // CommitOnBranch left ben checked out, so anna is checked out before her bytes are read.
  const std::string ourBytes = [&] {
    Git({QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("anna")});
    return testsupport::ReadFileBytes(mRepo.File("maps/arena.vmp"));
  }();

  const GitRun merge = MergeIntoOurs("anna", "ben");
  EXPECT_NE(merge.exitCode, 0);
  EXPECT_TRUE(merge.out.contains("CONFLICT")) << merge.out.toStdString();
  EXPECT_TRUE(merge.out.contains("2,2: theirs: texture floor \u2192 snow"))
      << merge.out.toStdString();
  // Byte for byte ours: no conflict markers and no half-merged cells in the map.
  EXPECT_EQ(testsupport::ReadFileBytes(mRepo.File("maps/arena.vmp")), ourBytes);
  const GitRun status = Git({QStringLiteral("status"), QStringLiteral("--porcelain")});
  // UU is git's mark for a path changed on both sides and still unmerged.
  EXPECT_TRUE(status.out.contains("UU maps/arena.vmp")) << status.out.toStdString();
  const std::string list = testsupport::ReadFileBytes(mRepo.File("maps/arena.vmp.conflicts"));
  // Skips the first line and compares the rest exactly. Without a line break, find gives npos,
  // npos + 1 wraps to 0 and the whole text is compared.
  EXPECT_EQ(list.substr(list.find('\n') + 1),
            "2,2: ours: texture floor \u2192 sand\n2,2: theirs: texture floor \u2192 snow\n");
}

}  // namespace
