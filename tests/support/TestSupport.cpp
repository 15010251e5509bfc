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

namespace testsupport {

MessageRecorder::MessageRecorder() {
  mPreviousHandler = platform::SetMessageHandler([this](const platform::MessageRequest& request) {
    mShown.push_back(request);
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
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a temporary folder");
  }
  mPath = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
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

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testsupport
