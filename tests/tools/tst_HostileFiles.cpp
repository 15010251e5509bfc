// Every reader over files made to cost it time or memory, each run in its own vorttool process
// under a bound of time and memory. The bounds are generous for a loaded machine and a sanitizer
// build, and still far below what these files cost before the readers had their limits.
#include "tests/support/TestSupport.h"
#include "tests/tools/HostileFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kTimeLimit{120};
// Above the program's own memory: the declared 2048 x 2048 map holds 4 million cells; the rest
// hold little more than their file (100000 materials take about 35 MB in a plain build, 55 MB
// with a sanitizer).
constexpr long kMemoryLimitMb = 768;
constexpr long kSmallMemoryLimitMb = 128;

struct BoundedRun {
  bool finished = false;
  int exitCode = -1;
  double seconds = 0;
  long peakMb = 0;
};

// Runs vorttool with `args`, its output thrown away; kills it at the time limit. A sanitizer build
// ends itself above the memory limit, a plain build cannot map more. Spawned rather than forked,
// so that the peak memory counts the tool's own pages only.
BoundedRun RunBounded(const std::vector<std::string>& args, long memoryMb,
                      const std::string& errors) {
  const std::string tool = std::string(std::getenv("VORT_BIN_DIR")) + "/vorttool";
  std::vector<char*> argv{const_cast<char*>(tool.c_str())};
  for (const std::string& arg : args) {
    argv.push_back(const_cast<char*>(arg.c_str()));
  }
  argv.push_back(nullptr);
  // A sanitizer's own finding exits with a code of its own; freed memory is not held back for
  // long, so that the peak is the tool's own.
  std::string asan = "ASAN_OPTIONS=hard_rss_limit_mb=" + std::to_string(memoryMb) +
                     ":detect_leaks=0:exitcode=66:quarantine_size_mb=16";
  std::vector<char*> environment{asan.data()};
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (std::string_view(*variable).rfind("ASAN_OPTIONS=", 0) != 0) {
      environment.push_back(*variable);
    }
  }
  environment.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const Clock::time_point start = Clock::now();
  pid_t child = -1;
  const int spawned =
      posix_spawn(&child, tool.c_str(), &actions, nullptr, argv.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << tool;
    return {};
  }
#ifndef __SANITIZE_ADDRESS__
  const rlimit space{static_cast<rlim_t>(memoryMb + 1024) << 20,
                     static_cast<rlim_t>(memoryMb + 1024) << 20};
  prlimit(child, RLIMIT_AS, &space, nullptr);
#endif
  BoundedRun run;
  int status = 0;
  // The peak resident size of the tool's own memory, read while it runs.
  const std::string statusFile = "/proc/" + std::to_string(child) + "/status";
  while (waitpid(child, &status, WNOHANG) == 0) {
    const std::string text = testsupport::ReadFileBytes(statusFile);
    if (const std::size_t at = text.find("VmHWM:"); at != std::string::npos) {
      run.peakMb = std::max(run.peakMb, std::atol(text.c_str() + at + 6) / 1024);
    }
    if (Clock::now() - start > kTimeLimit) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  run.finished = WIFEXITED(status);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return run;
}

class HostileFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::WriteFileBytes(mDir.File("small.vmp"), "1.1\r\n1\r\nsky\r\n");
    mBaseMb = RunBounded({"map", "dump", mDir.File("small.vmp")}, kMemoryLimitMb, Errors()).peakMb;
  }

  void ExpectBounded(const std::vector<std::string>& args, long overBaseMb) {
    const BoundedRun run = RunBounded(args, mBaseMb + overBaseMb, Errors());
    std::string what;
    for (const std::string& arg : args) {
      what += arg + " ";
    }
    EXPECT_TRUE(run.finished) << what << "ran " << run.seconds << " s, " << run.peakMb << " MB";
    // 0: read as the format says; 1: the reader's error; 2: texture info's error.
    EXPECT_TRUE(run.exitCode >= 0 && run.exitCode <= 2)
        << what << "exit code " << run.exitCode << ": " << testsupport::ReadFileBytes(Errors());
    EXPECT_LE(run.peakMb - mBaseMb, overBaseMb) << what;
  }

  std::string Errors() const { return mDir.File("errors.txt"); }

  testsupport::TempDir mDir;
  long mBaseMb = 0;
};

TEST_F(HostileFilesTest, EveryReaderEndsInTimeAndMemory) {
  for (const testsupport::HostileFile& file : testsupport::HostileFiles()) {
    testsupport::WriteFileBytes(mDir.File(file.name), file.bytes);
    std::vector<std::string> args = file.command;
    args.push_back(mDir.File(file.name));
    ExpectBounded(args, file.name == "declared.vmp" ? kMemoryLimitMb : kSmallMemoryLimitMb);
  }
}

// Nothing that is no regular file is read: a FIFO would block the reader, a device feed it
// without end.
TEST_F(HostileFilesTest, EveryReaderRefusesWhatIsNoRegularFile) {
  ASSERT_EQ(mkfifo(mDir.File("fifo").c_str(), 0600), 0);
  const struct {
    const char* extension;
    std::vector<std::string> command;
  } readers[] = {{".vmp", {"map", "dump"}},     {".3ds", {"model", "info"}},
                 {".ini", {"ini", "dump"}},     {".ini", {"ini", "rewrite"}},
                 {".jpg", {"texture", "info"}}, {".bmp", {"texture", "info"}},
                 {".tga", {"texture", "info"}}};
  for (const auto& reader : readers) {
    for (const std::string& target : {mDir.File("fifo"), std::string("/dev/zero")}) {
      const std::string link =
          mDir.File((target == "/dev/zero" ? "zero" : "pipe") + std::string(reader.extension));
      symlink(target.c_str(), link.c_str());
      std::vector<std::string> args = reader.command;
      args.push_back(link);
      ExpectBounded(args, 64);
    }
  }
}

}  // namespace
