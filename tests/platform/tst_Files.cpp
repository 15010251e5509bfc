#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>

namespace {

namespace fs = std::filesystem;

std::string FileMessage(const char* reason, const std::string& path) {
  return std::string(reason) + ": " + path;
}

// A set makes the comparison independent of the order in which the folder is read.
std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(ReadFileTest, ReadsRegularFilesOnlyAndNamesTheFileInErrors) {
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir.File("a.vmp"), "7\r\nseven\r\n");
  EXPECT_EQ(platform::ReadFile(dir.File("a.vmp"), 100), "7\r\nseven\r\n");
  // The content is 1 + 2 + 5 + 2 = 10 bytes, so a limit of 10 still passes and 9 throws: the limit
  // is inclusive.
  EXPECT_EQ(platform::ReadFile(dir.File("a.vmp"), 10), "7\r\nseven\r\n");
  EXPECT_THROW(platform::ReadFile(dir.File("a.vmp"), 9), platform::EOutOfMemory);

  // Nothing ever writes to this pipe, so a plain blocking open for reading would wait forever.
  ASSERT_EQ(::mkfifo(dir.File("fifo.vmp").c_str(), 0600), 0);
  fs::create_directory(dir.File("folder.vmp"));
  // A missing file and a missing folder give the same reason when reading. "Pfad nicht gefunden"
  // is expected where a regular file stands in place of a folder, as in a.vmp/x.
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {{dir.File("missing.vmp"), "Datei nicht gefunden"},
               {dir.File("none/a.vmp"), "Datei nicht gefunden"},
               {dir.File("a.vmp/x"), "Pfad nicht gefunden"},
               {dir.File("folder.vmp"), "Zugriff verweigert"},
               // Neither may wait for a writer or grow without end.
               {dir.File("fifo.vmp"), "Zugriff verweigert"},
               {"/dev/zero", "Zugriff verweigert"}};
  // A read that blocks ends the test program instead of hanging it.
  alarm(30);
  for (const auto& c : cases) {
    try {
      // The limit of 1 GiB is far above what the cases need, so a refusal has to come from the
      // kind of file and not from its size.
      platform::ReadFile(c.path, std::size_t{1} << 30);
      ADD_FAILURE() << "no error for " << c.path;
    } catch (const platform::EInOutError& e) {
      EXPECT_EQ(e.what(), FileMessage(c.reason, c.path));
    }
  }
  // Cancels the alarm, which would otherwise kill the test program during a later test.
  alarm(0);
}

// One save case: what is there before, which file is saved, and what must hold afterwards.
struct SaveCase {
  // Also becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // Lays out the folder (as root when the tests run as root); returns the path to save to.
  std::function<std::string(const std::string& folder)> prepare;
  const char* reason;  // the error's reason, or nullptr when the save succeeds
  // Checks the folder afterwards; the saved bytes are "new", every old file holds "old".
  std::function<void(const std::string& folder)> check;
  bool needsRoot = false;  // for a file of another user
};

std::ostream& operator<<(std::ostream& out, const SaveCase& c) { return out << c.name; }

// Creates the file and then sets its mode with chmod, because the mode of a newly created file is
// cut down by the process's umask and chmod's is not.
std::string Old(const std::string& path, mode_t mode = 0644) {
  testsupport::WriteFileBytes(path, "old");
  ::chmod(path.c_str(), mode);
  return path;
}

void ExpectOnly(const std::string& folder, const std::set<std::string>& names) {
  EXPECT_EQ(Names(folder), names);
}

// The mask drops the file type bits and keeps the permission bits, so the result compares directly
// with values such as 0606. Links are followed, so this gives the mode of the target.
mode_t Mode(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

class ReplaceFileTest : public testing::TestWithParam<SaveCase> {};

// Each save runs as an ordinary user, so that permissions count under root too.
TEST_P(ReplaceFileTest, KeepsWhatUsersRelyOn) {
  const SaveCase& c = GetParam();
  if (c.needsRoot && ::geteuid() != 0) {
    GTEST_SKIP() << "a file of another user needs root to set up";
  }
  testsupport::TempDir top;
  const std::string folder = top.File("maps");
  // The mode changes after this let the ordinary user pass through the outer folder and create
  // files in the inner one, whatever the umask took away at creation.
  fs::create_directory(folder);
  ::chmod(top.Path().c_str(), 0755);
  ::chmod(folder.c_str(), 0777);
  const std::string path = c.prepare(folder);
  // The error comes back as text, with an empty string for success, so the comparison below
  // happens outside the ordinary user's call.
  const std::string error = testsupport::AsOrdinaryUser([&path]() -> std::string {
    try {
      platform::ReplaceFile(path, "new");
    } catch (const platform::EInOutError& e) {
      return e.what();
    }
    return "";
  });
  // The message must name the path that was asked for, even when that is a link and the trouble
  // lies with its target.
  EXPECT_EQ(error, c.reason == nullptr ? "" : FileMessage(c.reason, path));
  // The check runs with the test's own rights again. The mode is then set back to 0777, because
  // ReadOnlyFolder leaves the folder at 0555, where an ordinary owner cannot remove entries.
  c.check(folder);
  ::chmod(folder.c_str(), 0777);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, ReplaceFileTest,
    testing::Values(
        SaveCase{"NewFile", [](const std::string& f) { return f + "/a.vmp"; }, nullptr,
                 [](const std::string& f) {
                   EXPECT_EQ(testsupport::ReadFileBytes(f + "/a.vmp"), "new");
                   ExpectOnly(f, {"a.vmp"});
                 }},
        SaveCase{"KeepsPermissions", [](const std::string& f) { return Old(f + "/a.vmp", 0606); },
                 nullptr,
                 [](const std::string& f) {
                   EXPECT_EQ(testsupport::ReadFileBytes(f + "/a.vmp"), "new");
                   // Write permission for others is what a umask of 022 strips: a file newly
                   // created with 0606 would end up as 0604. A replacement file therefore needs
                   // the old mode applied explicitly.
                   EXPECT_EQ(Mode(f + "/a.vmp"), 0606u);
                   ExpectOnly(f, {"a.vmp"});
                 }},
        SaveCase{"ReadOnlyFile", [](const std::string& f) { return Old(f + "/a.vmp", 0444); },
                 "Zugriff verweigert",
                 [](const std::string& f) {
                   // Renaming a new file over this one needs write permission on the folder alone,
                   // which is granted here. The refusal must come from looking at the file's own
                   // permissions.
                   EXPECT_EQ(testsupport::ReadFileBytes(f + "/a.vmp"), "old");
                   EXPECT_EQ(Mode(f + "/a.vmp"), 0444u);
                   ExpectOnly(f, {"a.vmp"});
                 }},
        SaveCase{"AnotherUsersFile",
                 [](const std::string& f) {
                   // Root's file that others may read, in a folder everybody may write.
                   return Old(f + "/a.vmp", 0644);
                 },
                 "Zugriff verweigert",
                 [](const std::string& f) {
                   // As with the read-only file, the open folder would allow a rename, which would
                   // also hand the file to a new owner. The old file's permissions must decide.
                   EXPECT_EQ(testsupport::ReadFileBytes(f + "/a.vmp"), "old");
                   ExpectOnly(f, {"a.vmp"});
                 },
                 true},
        SaveCase{"ReadOnlyFolder",
                 [](const std::string& f) {
                   // The file itself is writable, so overwriting it in place would work, but the
                   // folder accepts no new names. The save is expected to fail rather than write
                   // over the old content.
                   Old(f + "/a.vmp", 0666);
                   ::chmod(f.c_str(), 0555);
                   return f + "/a.vmp";
                 },
                 "Zugriff verweigert",
                 [](const std::string& f) {
                   EXPECT_EQ(testsupport::ReadFileBytes(f + "/a.vmp"), "old");
                   ExpectOnly(f, {"a.vmp"});
                 }},
        SaveCase{"MissingFolder", [](const std::string& f) { return f + "/none/a.vmp"; },
                 "Pfad nicht gefunden", [](const std::string& f) { ExpectOnly(f, {}); }},
        SaveCase{"Folder",
                 [](const std::string& f) {
                   fs::create_directory(f + "/a.vmp");
                   return f + "/a.vmp";
                 },
                 "Zugriff verweigert",
                 [](const std::string& f) { EXPECT_TRUE(fs::is_directory(f + "/a.vmp")); }},
        SaveCase{"SymbolicLink",
                 [](const std::string& f) {
                   fs::create_directory(f + "/real");
                   ::chmod((f + "/real").c_str(), 0777);
                   Old(f + "/real/a.vmp", 0666);
                   // The target is relative to the folder of the link, not to the current folder,
                   // so the save has to resolve it from there.
                   fs::create_symlink("real/a.vmp", f + "/link.vmp");
                   return f + "/link.vmp";
                 },
                 nullptr,
                 [](const std::string& f) {
                   // A rename onto the link's own path would turn it into a regular file and leave
                   // the target old. The link must survive and the new bytes must arrive in
                   // real/a.vmp.
                   EXPECT_TRUE(fs::is_symlink(f + "/link.vmp"));
                   EXPECT_EQ(testsupport::ReadFileBytes(f + "/real/a.vmp"), "new");
                   EXPECT_EQ(Mode(f + "/real/a.vmp"), 0666u);
                   ExpectOnly(f, {"link.vmp", "real"});
                   ExpectOnly(f + "/real", {"a.vmp"});
                 }},
        SaveCase{"DanglingLink",
                 [](const std::string& f) {
                   // The target never existed. Saving through the link reports that and must not
                   // create gone.vmp.
                   fs::create_symlink("gone.vmp", f + "/link.vmp");
                   return f + "/link.vmp";
                 },
                 "Datei nicht gefunden",
                 [](const std::string& f) {
                   EXPECT_TRUE(fs::is_symlink(f + "/link.vmp"));
                   ExpectOnly(f, {"link.vmp"});
                 }},
        SaveCase{"LoopingLink",
                 [](const std::string& f) {
                   // The two links point at each other, so following them never reaches a file.
                   fs::create_symlink("b.vmp", f + "/a.vmp");
                   fs::create_symlink("a.vmp", f + "/b.vmp");
                   return f + "/a.vmp";
                 },
                 "Dateiname kann nicht aufgelöst werden",
                 [](const std::string& f) {
                   EXPECT_TRUE(fs::is_symlink(f + "/a.vmp"));
                   ExpectOnly(f, {"a.vmp", "b.vmp"});
                 }},
        SaveCase{"LongestName",
                 [](const std::string& f) {
                   // 251 + 4 = 255 bytes, the usual limit for one name on Linux file systems. A
                   // temporary name formed by adding to this one would be too long. The
                   // NameTooLong case goes one further, to 256, and must fail.
                   return Old(f + "/" + std::string(251, 'n') + ".vmp", 0666);
                 },
                 nullptr,
                 [](const std::string& f) {
                   const std::string name = std::string(251, 'n') + ".vmp";
                   EXPECT_EQ(testsupport::ReadFileBytes(f + "/" + name), "new");
                   ExpectOnly(f, {name});
                 }},
        SaveCase{"NameTooLong",
                 [](const std::string& f) { return f + "/" + std::string(252, 'n') + ".vmp"; },
                 "Dateiname zu lang", [](const std::string& f) { ExpectOnly(f, {}); }},
        // The choice for hard links: the saved name gets a file of its own.
        SaveCase{"HardLink",
                 [](const std::string& f) {
                   Old(f + "/a.vmp", 0666);
                   fs::create_hard_link(f + "/a.vmp", f + "/b.vmp");
                   return f + "/a.vmp";
                 },
                 nullptr,
                 [](const std::string& f) {
                   EXPECT_EQ(testsupport::ReadFileBytes(f + "/a.vmp"), "new");
                   EXPECT_EQ(testsupport::ReadFileBytes(f + "/b.vmp"), "old");
                   // The count falls from 2 to 1 because a.vmp now refers to a new file, while
                   // b.vmp keeps the old one. Writing in place would have changed both.
                   EXPECT_EQ(fs::hard_link_count(f + "/b.vmp"), 1u);
                   ExpectOnly(f, {"a.vmp", "b.vmp"});
                 }}),
    [](const testing::TestParamInfo<SaveCase>& param) { return std::string(param.param.name); });

// A file-size limit makes the write fail part way: with the signal ignored the save reports it,
// and with the signal's default action the process dies in the middle of the save. Either way the
// old file stays and no temporary file is left.
TEST(ReplaceFileFailureTest, AFailedOrKilledSaveLeavesTheOldFileAndNothingElse) {
  testsupport::TempDir dir;
  const std::string path = Old(dir.File("a.vmp"));
  // 1 MiB against the limit of 4096 bytes set below, so writing starts and then fails.
  const std::string large(1 << 20, 'x');
  for (const bool killed : {false, true}) {
    // The limits and the signal setting are made in a child because they hold for a whole process,
    // and a lowered hard limit cannot be raised again without privileges.
    const pid_t child = fork();
    if (child == 0) {
      // The default action of SIGXFSZ dumps core; a limit of zero suppresses the core file.
      const rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      const rlimit small{4096, 4096};
      setrlimit(RLIMIT_FSIZE, &small);
      // When the signal is ignored, the write fails with an error code that the save can report.
      // With the default action the process ends there and no cleanup code runs.
      std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
      try {
        platform::ReplaceFile(path, large);
      } catch (const platform::EInOutError& e) {
        // Exit code 3 stands for the expected message, 4 for a different one and 0 for a save that
        // raised no error. _exit skips the destructors and exit handlers of the test program
        // copied by fork.
        _exit(e.what() == FileMessage("Datei zu groß", path) ? 3 : 4);
      }
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (killed) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
    }
    // The second round saves over the same file, so this also confirms its starting state.
    EXPECT_EQ(testsupport::ReadFileBytes(path), "old");
    // A killed process cannot tidy up after itself, so a temporary file that had a name during the
    // write would show up here.
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"a.vmp"});
  }
}

// The saves of a process stopped between naming its new file and renaming it: while it runs, no
// save into the folder and no clean-up takes its file away; once it is gone, the next save into
// the folder removes what it left, and so does the clean-up the editor runs at its start.
TEST(ReplaceFileFailureTest, WhatAKilledSaveLeftIsRemovedOnceItsProcessIsGone) {
  for (const bool byNextSave : {true, false}) {
    SCOPED_TRACE(byNextSave ? "the next save" : "the clean-up");
    testsupport::TempDir dir;
    const std::string path = Old(dir.File("a.vmp"));
    const pid_t child = fork();
    if (child == 0) {
      platform::SetBeforeRenameHook([] { ::raise(SIGSTOP); });
      platform::ReplaceFile(path, std::string(1 << 20, 'x'));
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status)) << status;
    const std::set<std::string> names = Names(dir.Path());
    ASSERT_EQ(names.size(), 2u);
    const std::string leftOver = *names.begin();  // a hidden name sorts first
    EXPECT_TRUE(leftOver.starts_with(".vort-save-" + std::to_string(child) + "-")) << leftOver;

    platform::ReplaceFile(dir.File("b.vmp"), "b");
    platform::RemoveLeftOverSaves(dir.Path());
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"a.vmp", "b.vmp", leftOver}));

    ::kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (byNextSave) {
      platform::ReplaceFile(dir.File("b.vmp"), "b2");
    } else {
      platform::RemoveLeftOverSaves(dir.Path());
    }
    EXPECT_EQ(Names(dir.Path()), (std::set<std::string>{"a.vmp", "b.vmp"}));
    EXPECT_EQ(testsupport::ReadFileBytes(path), "old");
  }
}

}  // namespace
