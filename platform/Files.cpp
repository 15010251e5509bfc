// Reading a whole file: regular files only, with a cap on the size.
#include "platform/Files.h"

#include "platform/Exceptions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <algorithm>

namespace platform {
namespace {

int NotRegular(mode_t mode) { return S_ISDIR(mode) ? EISDIR : EACCES; }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : mFd(fd) {}
  ~FileDescriptor() {
    if (mFd >= 0) {
      ::close(mFd);
    }
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return mFd; }

 private:
  int mFd;
};

}  // namespace

int TryReadFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
  // Checked before the open as well: opening a FIFO would wait for a writer, and opening a device
  // may act on it.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    return errno;
  }
  if (!S_ISREG(info.st_mode)) {
    return NotRegular(info.st_mode);
  }
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) {
    return errno;
  }
  // The name may have been given to something else in between.
  if (::fstat(file.Get(), &info) != 0) {
    return errno;
  }
  if (!S_ISREG(info.st_mode)) {
    return NotRegular(info.st_mode);
  }
  const auto size = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
  if (size > maxBytes) {
    return EFBIG;
  }
  // One spare byte finds the end without growing the buffer; a file that grows meanwhile is
  // read on, up to the cap.
  bytes.assign(size + 1, '\0');
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) {
      if (used > maxBytes) {
        return EFBIG;
      }
      bytes.resize(std::min(bytes.size() * 2 + 65536, maxBytes + 1));
    }
    const ssize_t got = ::read(file.Get(), bytes.data() + used, bytes.size() - used);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    if (got == 0) {
      break;
    }
    used += static_cast<std::size_t>(got);
  }
  if (used > maxBytes) {
    return EFBIG;
  }
  bytes.resize(used);
  return 0;
}

std::string ReadFile(const std::string& path, std::size_t maxBytes) {
  std::string bytes;
  const int error = TryReadFile(path, bytes, maxBytes);
  if (error == EFBIG) {
    throw EOutOfMemory();
  }
  if (error != 0) {
    throw FileError(error, path);
  }
  return bytes;
}

}  // namespace platform
