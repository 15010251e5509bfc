#include "platform/Directory.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

unsigned char Fold(char c) { return UpperWindows1252(static_cast<unsigned char>(c)); }

bool CaseInsensitiveLess(const std::string& a, const std::string& b) {
  const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Fold(x) == Fold(y); });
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

}  // namespace

bool MatchesMask(std::string_view name, std::string_view mask) {
  // Iterative match with one backtrack point: linear in practice, never recursive.
  size_t n = 0;
  size_t m = 0;
  size_t starMask = std::string_view::npos;
  size_t starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (m < mask.size() && (mask[m] == '?' || Fold(mask[m]) == Fold(name[n]))) {
      ++m;
      ++n;
    } else if (starMask != std::string_view::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') {
    ++m;
  }
  return m == mask.size();
}

std::vector<DirectoryEntry> ListDirectory(const std::string& folder, std::string_view mask) {
  const std::string path = Slashes(folder.empty() ? std::string_view(".") : folder);
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(path.c_str()), closedir);
  if (!dir) {
    throw InOutErrorFromErrno(errno);
  }
  std::vector<DirectoryEntry> entries;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (!MatchesMask(name, mask)) {
      continue;
    }
    bool isDirectory = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      isDirectory = DirectoryExists(JoinPath(path, name));
    }
    entries.push_back(DirectoryEntry{name, isDirectory});
  }
  std::sort(entries.begin(), entries.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
    return CaseInsensitiveLess(a.name, b.name);
  });
  return entries;
}

std::string ProgramFolder() {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (length <= 0) {
    return ".";
  }
  std::string exe(buffer, static_cast<size_t>(length));
  const size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string(".") : exe.substr(0, std::max<size_t>(slash, 1));
}

std::string JoinPath(std::string_view folder, std::string_view relative) {
  std::string rel = Slashes(relative);
  if (folder.empty() || (!rel.empty() && rel.front() == '/')) {
    return rel;
  }
  std::string out = Slashes(folder);
  if (out.back() != '/') {
    out.push_back('/');
  }
  return out + rel;
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return stat(Slashes(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat info {};
  return stat(Slashes(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace platform
