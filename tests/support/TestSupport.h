#pragma once

#include "platform/MessageBox.h"

#include <QString>

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace testsupport {

// Records every message box shown while it lives and answers from a queue (default: first button).
class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  void QueueAnswer(platform::MessageResult answer) { mAnswers.push_back(answer); }
  const std::vector<platform::MessageRequest>& Shown() const { return mShown; }
  int Beeps() const { return mBeeps; }
  void Clear() {
    mShown.clear();
    mBeeps = 0;
  }

 private:
  std::vector<platform::MessageRequest> mShown;
  std::deque<platform::MessageResult> mAnswers;
  int mBeeps = 0;
  platform::MessageHandler mPreviousHandler;
  platform::BeepHandler mPreviousBeep;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return mPath; }
  std::string File(const std::string& name) const { return mPath + "/" + name; }

 private:
  std::string mPath;
};

// Bytes the process holds in heap blocks it has not freed (with AddressSanitizer: its own count,
// which leaves freed blocks waiting in quarantine out).
std::size_t HeapInUse();

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace testsupport
