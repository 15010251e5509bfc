// Replacing a file: an unnamed file in the target's folder, flushed, then renamed over it.
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/SaveNames.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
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

void (*gBeforeRename)() = nullptr;

// The file being written. Unnamed until Link gives it a hidden name of its own; removed again
// unless the save got as far as renaming it.
class PendingFile {
 public:
  PendingFile(int folder, const std::string& target, mode_t mode, const std::string& path)
      : mFolder(folder) {
    // What saves killed half-way left behind, this target's under the name saves gave it before.
    savenames::RemoveLeftOvers(mFolder);
    ::unlinkat(mFolder, savenames::EarlierSaveName(target).c_str(), 0);
    mFile = std::make_unique<Descriptor>(
        ::openat(mFolder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (mFile->Get() < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
      // No unnamed files on this file system: a named one from the start.
      for (int attempt = 0; attempt < kNameAttempts && !mNamed; ++attempt) {
        mHidden = savenames::NewSaveName();
        mFile = std::make_unique<Descriptor>(::openat(
            mFolder, mHidden.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, mode));
        mNamed = mFile->Get() >= 0;
        if (!mNamed && errno != EEXIST) {
          break;
        }
      }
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
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      // A name taken already is another process's that ran under the same number.
      mHidden = savenames::NewSaveName();
      if (::linkat(AT_FDCWD, self.c_str(), mFolder, mHidden.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        mNamed = true;
        return 0;
      }
      if (errno != EEXIST) {
        break;
      }
    }
    return errno;
  }

  int RenameTo(const std::string& name) {
    if (gBeforeRename != nullptr) {
      gBeforeRename();
    }
    if (::renameat(mFolder, mHidden.c_str(), mFolder, name.c_str()) != 0) {
      return errno;
    }
    mNamed = false;
    return 0;
  }

 private:
  static constexpr int kNameAttempts = 8;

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
  PendingFile pending(folder.Get(), target.name, NewFileMode(), path);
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

void RemoveLeftOverSaves(const std::string& folder) {
  const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened.Get() >= 0) {
    savenames::RemoveLeftOvers(opened.Get());
  }
}

void SetBeforeRenameHook(void (*hook)()) { gBeforeRename = hook; }

}  // namespace platform
