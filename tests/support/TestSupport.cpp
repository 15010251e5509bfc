/*
 * Gives tests control over their surroundings: message boxes and beeps, temporary files, heap
 * figures, and access rights. The guard classes change process or thread state in their
 * constructors and undo it in their destructors, so they belong in a local scope and should end in
 * reverse order. AsOrdinaryUser isolates its change in a child process instead, because dropping
 * root cannot be undone.
 */
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime; its header is not installed with the compiler here.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <grp.h>
#include <sys/wait.h>

namespace testsupport {

MessageRecorder::MessageRecorder() {
  // The handler captures this, so the recorder must stay at its address until the destructor puts
  // the previous handler back.
  mPreviousHandler = platform::SetMessageHandler([this](const platform::MessageRequest& request) {
    mShown.push_back(request);
    // Queued answers are used first, in order, and are not checked against the buttons shown.
    // Clear leaves the queue alone.
    if (!mAnswers.empty()) {
      const platform::MessageResult answer = mAnswers.front();
      mAnswers.pop_front();
      return answer;
    }
    switch (request.buttons) {
      case platform::MessageButtons::YesNo:
      case platform::MessageButtons::YesNoCancel:
        return platform::MessageResult::Yes;
      default:
        return platform::MessageResult::Ok;
    }
  });
  mPreviousBeep = platform::SetBeepHandler([this] { ++mBeeps; });
}

MessageRecorder::~MessageRecorder() {
  platform::SetMessageHandler(std::move(mPreviousHandler));
  platform::SetBeepHandler(std::move(mPreviousBeep));
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vort-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the path is
  // known after it returns.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a temporary folder");
  }
  mPath = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // A test may have taken away the folder's permissions; without them remove_all could not list or
  // empty it. The error codes keep the destructor from throwing.
  std::filesystem::permissions(mPath, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(mPath, ignored);
}

std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

namespace {

// The first 32 capabilities of this thread: effective and permitted sets.
std::pair<unsigned, unsigned> Capabilities() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  // Version 3 of the interface fills two 32-bit halves, so the array needs two elements although
  // just the first is used.
  __user_cap_data_struct data[2]{};
  if (syscall(SYS_capget, &header, data) != 0) {
    return {0, 0};
  }
  return {data[0].effective, data[0].permitted};
}

void SetEffectiveCapabilities(unsigned effective) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (syscall(SYS_capget, &header, data) != 0) {
    return;
  }
  // capset replaces whole sets, so the current ones are read first and the others passed back
  // unchanged. The mask matters because the kernel refuses an effective capability that is not
  // permitted.
  data[0].effective = effective & data[0].permitted;
  syscall(SYS_capset, &header, data);
}

constexpr unsigned kFileOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

}  // namespace

UnreadableFolder::UnreadableFolder(std::string path) : mPath(std::move(path)) {
  std::filesystem::create_directories(mPath);
  std::filesystem::permissions(mPath, std::filesystem::perms::none);
  mSavedEffective = Capabilities().first;
  // Permitted capabilities stay, which is what allows the destructor to raise the saved ones
  // again.
  SetEffectiveCapabilities(mSavedEffective & ~kFileOverrides);
}

UnreadableFolder::~UnreadableFolder() {
  SetEffectiveCapabilities(mSavedEffective);
  std::error_code ignored;
  std::filesystem::permissions(mPath, std::filesystem::perms::owner_all, ignored);
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened yields an empty string, the same as an empty file.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string AsOrdinaryUser(const std::function<std::string()>& action) {
  if (geteuid() != 0) {
    return action();
  }
  int channel[2];
  if (pipe(channel) != 0) {
    return "no pipe";
  }
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    constexpr uid_t kNobody = 65534;
    std::string result = "cannot drop root";
    // The user id goes last: once it is dropped, the process may no longer change its groups.
    if (setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0) {
      result = action();
    }
    const ssize_t written = write(channel[1], result.data(), result.size());
    // _exit skips exit handlers and stream flushing, which would otherwise repeat the parent's
    // buffered output and clean-up.
    _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
  }
  // While the parent held a write end, read would never report the end of the data.
  close(channel[1]);
  std::string result;
  char buffer[256];
  ssize_t got = 0;
  // Drained before waiting: a child with more text than the pipe holds would block in write while
  // the parent blocked in waitpid.
  while ((got = read(channel[0], buffer, sizeof buffer)) > 0) {
    result.append(buffer, static_cast<size_t>(got));
  }
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) {
    return "killed by signal " + std::to_string(WTERMSIG(status));
  }
  return result;
}

}  // namespace testsupport
