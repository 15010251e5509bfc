// Replacing a file: an unnamed file in the target's folder, flushed, then renamed over it.
#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include <memory>

namespace platform {
namespace {

struct Target {
  std::string folder;
  std::string name;
  bool exists = false;
  struct stat info {};
};

// Saving through a link replaces the file it points to, not the link; a link that leads nowhere
// is an error rather than a new file in its place.
std::string FollowLink(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
    return path;
  }
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                         &std::free);
  if (!real) {
    throw FileError(errno, path);
  }
  return real.get();
}

Target Resolve(const std::string& path) {
  const std::string file = FollowLink(path);
  Target target;
  const std::size_t slash = file.rfind('/');
  target.folder = slash == std::string::npos ? "." : file.substr(0, slash == 0 ? 1 : slash);
  target.name = slash == std::string::npos ? file : file.substr(slash + 1);
  if (::stat(file.c_str(), &target.info) == 0) {
    target.exists = true;
  } else if (errno != ENOENT) {
    throw FileError(errno, path);
  }
  return target;
}

// A file the user may not write is never replaced, although the folder would allow the rename.
void CheckReplaceable(const Target& target, const std::string& path) {
  if (!target.exists) {
    return;
  }
  if (!S_ISREG(target.info.st_mode)) {
    throw FileError(S_ISDIR(target.info.st_mode) ? EISDIR : EACCES, path);
  }
  const std::string file = target.folder + "/" + target.name;
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
    throw FileError(errno, path);
  }
}

// The hidden name a save uses on its way to the target: short, so that a target name of the
// longest length still has one, and the same for every save of the target, so that a save
// killed between naming and renaming leaves nothing that the next save does not remove.
std::string HiddenName(const std::string& name) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const char c : name) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hidden = ".vort-save-";
  for (int shift = 60; shift >= 0; shift -= 4) {
    hidden += kDigits[(hash >> shift) & 0xF];
  }
  return hidden + ".tmp";
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : mFd(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return mFd; }
  void Close() {
    if (mFd >= 0) {
      ::close(mFd);
      mFd = -1;
    }
  }

 private:
  int mFd;
};

// The file being written. Unnamed until Link gives it the hidden name; removed again unless the
// save got as far as renaming it.
class PendingFile {
 public:
  PendingFile(int folder, std::string hiddenName, mode_t mode, const std::string& path)
      : mFolder(folder), mHidden(std::move(hiddenName)) {
    // What an earlier save killed half-way left behind.
    ::unlinkat(mFolder, mHidden.c_str(), 0);
    mFile = std::make_unique<Descriptor>(
        ::openat(mFolder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (mFile->Get() < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
      // No unnamed files on this file system: a named one from the start.
      mFile = std::make_unique<Descriptor>(::openat(
          mFolder, mHidden.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, mode));
      mNamed = mFile->Get() >= 0;
    }
    if (mFile->Get() < 0) {
      throw FileError(errno, path);
    }
  }
  ~PendingFile() {
    if (mNamed) {
      ::unlinkat(mFolder, mHidden.c_str(), 0);
    }
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  int Fd() const { return mFile->Get(); }

  // Gives the flushed file its hidden name, the last step before the rename.
  int Link() {
    if (mNamed) {
      return 0;
    }
    const std::string self = "/proc/self/fd/" + std::to_string(mFile->Get());
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (::linkat(AT_FDCWD, self.c_str(), mFolder, mHidden.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        mNamed = true;
        return 0;
      }
      if (errno != EEXIST) {
        break;
      }
      // Another save of the same file between its own naming and renaming.
      ::unlinkat(mFolder, mHidden.c_str(), 0);
    }
    return errno;
  }

  int RenameTo(const std::string& name) {
    if (::renameat(mFolder, mHidden.c_str(), mFolder, name.c_str()) != 0) {
      return errno;
    }
    mNamed = false;
    return 0;
  }

 private:
  int mFolder;
  std::string mHidden;
  std::unique_ptr<Descriptor> mFile;
  bool mNamed = false;
};

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Owner first: a change of owner clears the set-id bits that the mode then restores.
int CopyOwnerAndMode(int fd, const Target& target) {
  if (!target.exists) {
    return ::fchmod(fd, NewFileMode()) == 0 ? 0 : errno;
  }
  // Only a privileged process may give a file away; otherwise the saving user owns it.
  if (::fchown(fd, target.info.st_uid, target.info.st_gid) != 0) {
    static_cast<void>(::fchown(fd, static_cast<uid_t>(-1), target.info.st_gid));
  }
  return ::fchmod(fd, target.info.st_mode & 07777) == 0 ? 0 : errno;
}

}  // namespace

void ReplaceFile(const std::string& path, std::string_view bytes) {
  const Target target = Resolve(path);
  CheckReplaceable(target, path);
  const Descriptor folder(::open(target.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() < 0) {
    // A missing folder is a missing path, as the platform reports it.
    throw FileError(errno == ENOENT ? ENOTDIR : errno, path);
  }
  if (target.name.size() > NAME_MAX) {
    throw FileError(ENAMETOOLONG, path);
  }
  PendingFile pending(folder.Get(), HiddenName(target.name), NewFileMode(), path);
  const auto check = [&path](int error) {
    if (error != 0) {
      throw FileError(error, path);
    }
  };
  check(CopyOwnerAndMode(pending.Fd(), target));
  check(WriteAll(pending.Fd(), bytes));
  check(::fsync(pending.Fd()) == 0 ? 0 : errno);
  check(pending.Link());
  check(pending.RenameTo(target.name));
  // The rename itself reaches the disk with the folder; a folder that cannot be flushed does not
  // undo the save.
  static_cast<void>(::fsync(folder.Get()));
}

}  // namespace platform
