#include "platform/Exceptions.h"
#include "platform/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <filesystem>

namespace platform {
namespace {

// Removes the temporary file unless the save got as far as renaming it.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string pathTemplate) : mPath(std::move(pathTemplate)) {
    mFd = ::mkstemp(mPath.data());
    if (mFd < 0) {
      // A missing folder is a missing path, as the platform reports it.
      throw errno == ENOENT ? InOutErrorFromErrno(ENOTDIR) : InOutErrorFromErrno(errno);
    }
  }
  ~TemporaryFile() {
    if (mFd >= 0) {
      ::close(mFd);
    }
    if (!mPath.empty()) {
      ::unlink(mPath.c_str());
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Fd() const { return mFd; }
  const std::string& Path() const { return mPath; }

  void Close() {
    const int fd = mFd;
    mFd = -1;
    if (::close(fd) != 0) {
      throw InOutErrorFromErrno(errno);
    }
  }
  // The file now has its final name: nothing to remove.
  void Release() { mPath.clear(); }

 private:
  std::string mPath;
  int mFd = -1;
};

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw InOutErrorFromErrno(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Mode of a new file: what the process's umask leaves of read and write for all.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// Saving through a link replaces the file it points to, not the link.
std::filesystem::path FinalTarget(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_symlink(path, error)) {
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    if (!error) {
      return target;
    }
  }
  return path;
}

}  // namespace

void SaveTextFile(const std::string& path, std::string_view bytes) {
  const std::filesystem::path target = FinalTarget(path);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) {
    folder = ".";
  }
  // A hidden name beside the target, so the rename stays within one file system.
  std::string hidden = target.filename().string();
  hidden.insert(hidden.begin(), '.');
  hidden.append(".XXXXXX");
  TemporaryFile temporary((folder / hidden).string());

  struct stat existing {};
  const mode_t mode = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)
                          ? static_cast<mode_t>(existing.st_mode & 07777)
                          : NewFileMode();
  if (::fchmod(temporary.Fd(), mode) != 0) {
    throw InOutErrorFromErrno(errno);
  }
  WriteAll(temporary.Fd(), bytes);
  if (::fsync(temporary.Fd()) != 0) {
    throw InOutErrorFromErrno(errno);
  }
  temporary.Close();
  if (::rename(temporary.Path().c_str(), target.c_str()) != 0) {
    throw InOutErrorFromErrno(errno);
  }
  temporary.Release();
}

}  // namespace platform
