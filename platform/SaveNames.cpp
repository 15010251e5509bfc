/*
 * Builds the names under which saves write their new files and clears away those whose process has
 * ended. NewSaveName joins the prefix, process number, machine tag, counter and suffix; IsLeftOver
 * takes the same parts off in the same order, so the two must change together. RemoveLeftOvers
 * applies that test to the entries of a folder before it unlinks one.
 */
#include "platform/SaveNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>

#include <atomic>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform::savenames {
namespace {

constexpr std::string_view kPrefix = ".vort-save-";
constexpr std::string_view kSuffix = ".tmp";

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  return hash;
}

// Fills the text from the right, four bits per digit: small values get leading zeros and bits
// beyond `digits` are dropped, so 0x1a2b gives "001a2b" with six digits and "2b" with two.
std::string Hex(std::uint64_t value, int digits) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) {
    text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
  }
  return text;
}

// Processes of another machine that shares the folder have numbers of their own.
const std::string& MachineTag() {
  static const std::string tag = [] {
    char host[HOST_NAME_MAX + 1] = {};
    if (::gethostname(host, sizeof host - 1) != 0) {
      host[0] = '\0';
    }
    return Hex(Fnv1a(host), 8);
  }();
  return tag;
}

// Takes a decimal number off the front of `text`.
bool TakeNumber(std::string_view& text, long long& number) {
  // A minus sign is accepted here too, so IsLeftOver has to turn down a pid of 0 or less itself.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end == text.data()) {
    return false;
  }
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

bool TakeText(std::string_view& text, std::string_view expected) {
  if (text.substr(0, expected.size()) != expected) {
    return false;
  }
  text.remove_prefix(expected.size());
  return true;
}

// A process that cannot be signalled for want of permission still runs.
bool Runs(long long pid) {
  return pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

}  // namespace

std::string NewSaveName() {
  static std::atomic<unsigned> serial{0};
  return std::string(kPrefix) + std::to_string(::getpid()) + "-" + MachineTag() + "-" +
         std::to_string(serial++) + std::string(kSuffix);
}

bool IsLeftOver(const std::string& name) {
  std::string_view rest = name;
  long long pid = 0;
  long long serial = 0;
  if (!TakeText(rest, kPrefix) || !TakeNumber(rest, pid) || pid <= 0 || !TakeText(rest, "-") ||
      !TakeText(rest, MachineTag()) || !TakeText(rest, "-") || !TakeNumber(rest, serial) ||
      rest != kSuffix) {
    return false;
  }
  // The range is checked first because Runs narrows the number to pid_t, where a larger one could
  // become another process's number.
  return pid <= INT_MAX && !Runs(pid);
}

void RemoveLeftOvers(int folder) {
  // A listing of its own: the descriptor stays with the caller.
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) {
    return;
  }
  // fdopendir takes over the descriptor and closedir closes it; it is closed by hand only when
  // fdopendir fails.
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(listing), ::closedir);
  if (!dir) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(dir.get())) {
    struct stat info {};
    // The entry itself is examined, not what a link points to, so a link or folder with such a
    // name stays.
    if (IsLeftOver(entry->d_name) &&
        ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode)) {
      ::unlinkat(folder, entry->d_name, 0);
    }
  }
}

// IsLeftOver turns this form down, as no "-" follows the prefix and the digits.
std::string EarlierSaveName(const std::string& target) {
  return std::string(kPrefix) + Hex(Fnv1a(target), 16) + std::string(kSuffix);
}

}  // namespace platform::savenames
