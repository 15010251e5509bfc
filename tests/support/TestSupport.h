#pragma once

#include "platform/MessageBox.h"

#include <QString>

#include <cstddef>
#include <deque>
#include <functional>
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

// A folder that exists but cannot be read, while this lives. Root reads any folder, so the
// capabilities that let it do so are taken out of effect for this thread meanwhile.
class UnreadableFolder {
 public:
  explicit UnreadableFolder(std::string path);
  ~UnreadableFolder();
  UnreadableFolder(const UnreadableFolder&) = delete;
  UnreadableFolder& operator=(const UnreadableFolder&) = delete;

 private:
  std::string mPath;
  unsigned mSavedEffective = 0;
};

std::string ReadFileBytes(const std::string& path);

// Runs `action` as an ordinary user and returns what it returns. Root, whom no permission bit
// refuses, runs it in a child process that has dropped to the user "nobody"; the text reports a
// child that could not drop root or died.
std::string AsOrdinaryUser(const std::function<std::string()>& action);
void WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace testsupport
