/*
 * Lists folders by mask, joins and checks paths, and finds the program's own folder. Paths may use
 * backslashes; they are turned into slashes before they reach the system. A listing carries each
 * name twice, as Windows-1252 for matching and sorting and as the bytes on disk for opening.
 * ListAssetFolder builds on ListDirectory and turns unreadable folders and unholdable names into
 * messages, with a process-wide, locked set of keys keeping each from being told again.
 */
#include "platform/Directory.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"

#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

unsigned char Fold(char c) { return UpperWindows1252(static_cast<unsigned char>(c)); }

// Names equal but for case are ordered by their bytes, "A.jpg" before "a.jpg", so they never count
// as equivalent and their order does not depend on the one the disk gives.
bool CaseInsensitiveLess(const std::string& a, const std::string& b) {
  const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Fold(x) == Fold(y); });
  // One name is the start of the other or both fold to the same text, so the shorter goes first.
  // Neither iterator may be dereferenced here, as either can be at its end.
  if (mismatch.first == a.end() || mismatch.second == b.end()) {
    return a.size() < b.size() || (a.size() == b.size() && a < b);
  }
  return Fold(*mismatch.first) < Fold(*mismatch.second);
}

std::string Slashes(std::string_view path) {
  std::string out(path);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

// What the asset scans have reported this run. The same folders are listed by several scans
// (one per mask, and again by the palettes), so each fact is told once.
class ReportedOnce {
 public:
  // Tests and records under one lock, so of several threads with the same key exactly one gets
  // true.
  bool First(const std::string& key) {
    const std::lock_guard guard(mLock);
    return mSeen.insert(key).second;
  }
  bool Seen(const std::string& key) {
    const std::lock_guard guard(mLock);
    return mSeen.count(key) > 0;
  }

 private:
  std::mutex mLock;
  std::set<std::string> mSeen;
};

ReportedOnce& Reported() {
  static ReportedOnce reported;
  return reported;
}

QString ShownPath(std::string_view path) {
  return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

// The same folder is named relative to the current folder by one scan and by its full path by
// another; the key is the same for both. So for files.
std::string FolderKey(const std::string& folder) {
  // With /game as the current folder, "textures" and "/game/maps/../textures" both give
  // "/game/textures". The path is normalised as text only; symbolic links are not resolved.
  std::error_code ignored;
  return std::filesystem::absolute(Slashes(folder), ignored).lexically_normal().string();
}

// Stays silent when the folder or one above it was reported before. The walk upwards ends at the
// root, which is not looked up itself.
void ReportUnreadableFolder(const std::string& folder, const QString& reason) {
  const std::filesystem::path key = FolderKey(folder);
  // The folders inside a folder that cannot be read cannot be reached either: its message says
  // it for them.
  for (std::filesystem::path parent = key.parent_path(); parent != parent.root_path();
       parent = parent.parent_path()) {
    if (Reported().Seen(parent.string())) {
      return;
    }
  }
  if (Reported().First(key.string())) {
    ShowMessage(QStringLiteral("Folder skipped - %1: %2").arg(ShownPath(folder), reason));
  }
}

void ReportUnholdableNames(const std::string& folder, std::vector<std::string> names) {
  constexpr int kShownNames = 10;
  std::sort(names.begin(), names.end());
  QStringList shown;
  int notShown = 0;
  for (const std::string& name : names) {
    // Names beyond the shown ten are recorded too, so a later scan does not bring them up. Twelve
    // new names give ten lines and "(2 more)".
    if (!Reported().First(FolderKey(JoinPath(folder, name)))) {
      continue;
    }
    if (shown.size() < kShownNames) {
      shown << ShownPath(name);
    } else {
      ++notShown;
    }
  }
  if (shown.isEmpty()) {
    return;
  }
  if (notShown > 0) {
    shown << QStringLiteral("(%1 more)").arg(notShown);
  }
  ShowMessage(QStringLiteral("Files skipped in %1 - their names hold characters that "
                             "Windows-1252 cannot hold:\n%2")
                  .arg(ShownPath(folder), shown.join(QLatin1Char('\n'))));
}

}  // namespace

bool MatchesMask(std::string_view name, std::string_view mask) {
  // Iterative match with one backtrack point: linear in practice, never recursive.
  size_t n = 0;
  size_t m = 0;
  size_t starMask = std::string_view::npos;
  size_t starName = 0;
  while (n < name.size()) {
    // The star is tested before the literal comparison, so a '*' in the file name cannot use it up
    // as an ordinary character.
    if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (m < mask.size() && (mask[m] == '?' || Fold(mask[m]) == Fold(name[n]))) {
      ++m;
      ++n;
    } else if (starMask != std::string_view::npos) {
      // Lets the last star take one more character and tries again behind it. For "a.b.jpg" and
      // "*.jpg" the star grows from nothing to "a", where ".b" fails against ".j", and then to
      // "a.b", where the rest fits. Earlier stars need no retry, since the last one can absorb
      // whatever they would have.
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  // The name is used up; only stars may remain in the mask, as they match nothing too.
  while (m < mask.size() && mask[m] == '*') {
    ++m;
  }
  return m == mask.size();
}

std::vector<DirectoryEntry> ListDirectory(const std::string& folder, std::string_view mask,
                                          std::vector<std::string>* unholdable) {
  const std::string path = Slashes(folder.empty() ? std::string_view(".") : folder);
  // The owner closes the folder on every way out, exceptions included.
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(path.c_str()), closedir);
  if (!dir) {
    throw InOutErrorFromErrno(errno);
  }
  std::vector<DirectoryEntry> entries;
  // The entries "." and ".." are not filtered out, so a mask such as "*" returns them as
  // directories.
  while (const dirent* entry = readdir(dir.get())) {
    const std::string diskName = entry->d_name;
    const std::optional<std::string> name = FileNameToWindows1252(diskName);
    if (!name) {
      // Matched as bytes: the masks are plain ASCII patterns such as "*.jpg".
      if (unholdable != nullptr && MatchesMask(diskName, mask)) {
        unholdable->push_back(diskName);
      }
      continue;
    }
    if (!MatchesMask(*name, mask)) {
      continue;
    }
    bool isDirectory = entry->d_type == DT_DIR;
    // Some file systems do not tell the type, and a link tells only that it is one. Both cases ask
    // stat, which follows links, so a link to a folder counts as a folder and a dangling one does
    // not. The disk name is needed here, since the converted one may differ in bytes.
    if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      isDirectory = DirectoryExists(JoinPath(path, diskName));
    }
    entries.push_back(DirectoryEntry{*name, diskName, isDirectory});
  }
  std::sort(entries.begin(), entries.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
    return CaseInsensitiveLess(a.name, b.name);
  });
  return entries;
}

std::vector<DirectoryEntry> ListAssetFolder(const std::string& folder, std::string_view mask) {
  std::vector<std::string> unholdable;
  // Assigned only when the listing succeeds, so a reported failure returns an empty list.
  std::vector<DirectoryEntry> entries;
  try {
    entries = ListDirectory(folder, mask, &unholdable);
  } catch (const EInOutError& error) {
    // Only a folder that is not there raises; one inside a folder that cannot be read is denied
    // like an unreadable one.
    if (error.ErrorCode() != ioerror::kAccessDenied && !DirectoryExists(folder)) {
      throw;
    }
    ReportUnreadableFolder(folder, error.Message());
    return entries;
  }
  ReportUnholdableNames(folder, std::move(unholdable));
  return entries;
}

std::string ProgramFolder() {
  char buffer[PATH_MAX];
  // readlink adds no terminating zero, so the string below is built from the returned length. A
  // failure gives -1 and falls back to the current folder.
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (length <= 0) {
    return ".";
  }
  std::string exe(buffer, static_cast<size_t>(length));
  const size_t slash = exe.rfind('/');
  // Keeps at least one character: "/opt/app/run" gives "/opt/app", while "/run" gives "/" rather
  // than an empty path.
  return slash == std::string::npos ? std::string(".") : exe.substr(0, std::max<size_t>(slash, 1));
}

std::string JoinPath(std::string_view folder, std::string_view relative) {
  std::string rel = Slashes(relative);
  // An absolute second path replaces the folder. The test follows the slash conversion, so a
  // leading backslash counts as absolute as well.
  if (folder.empty() || (!rel.empty() && rel.front() == '/')) {
    return rel;
  }
  std::string out = Slashes(folder);
  // The folder is not empty at this point, which back() requires.
  if (out.back() != '/') {
    out.push_back('/');
  }
  return out + rel;
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return stat(Slashes(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat info {};
  if (stat(Slashes(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  const auto nanoseconds = [](const timespec& at) {
    // Widened before multiplying, so seconds since 1970 fit as nanoseconds in 64 bits until the
    // year 2262.
    return static_cast<std::int64_t>(at.tv_sec) * 1'000'000'000 + at.tv_nsec;
  };
  // The change time moves even when a program sets the modification time back, and the inode
  // differs when another file was renamed over this one, so such replacements show despite equal
  // size and modification time.
  return FileStamp{nanoseconds(info.st_mtim), nanoseconds(info.st_ctim),
                   static_cast<std::int64_t>(info.st_size),
                   static_cast<std::uint64_t>(info.st_ino)};
}

bool DirectoryExists(const std::string& path) {
  struct stat info {};
  return stat(Slashes(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace platform
