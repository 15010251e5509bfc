#include "platform/TextFile.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <algorithm>
#include <limits>

namespace platform {
namespace {

// The platform's text routines take every control character and the space as a blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::size_t kMaxNumberLength = 32;
constexpr int kInvalidNumericInputCode = 106;

EInOutError InvalidNumericInput() {
  return EInOutError(kInvalidNumericInputCode, QString::fromUtf8(messages::kInvalidNumericInput));
}

// Decimal integer with optional sign that fits 32 bits.
bool ParseInteger(std::string_view token, std::int32_t& value) {
  bool negative = false;
  if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  if (token.empty()) {
    return false;
  }
  // Accumulated as a negative number so that the smallest integer fits too.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (const char c : token) {
    if (!IsDigit(c)) {
      return false;
    }
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > kLimit) {
      return false;
    }
  }
  if (!negative && magnitude == kLimit) {
    return false;
  }
  value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

// A floating-point number as the platform's conversion takes it (blanks around it allowed, either
// decimal separator, optional exponent). Tells only whether it is one and whether it is zero.
bool ParseNumber(std::string_view text, bool& isZero) {
  while (!text.empty() && text.front() == ' ') {
    text.remove_prefix(1);
  }
  while (!text.empty() && text.back() == ' ') {
    text.remove_suffix(1);
  }
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    ++i;
  }
  bool anyDigit = false;
  isZero = true;
  const auto digits = [&] {
    while (i < text.size() && IsDigit(text[i])) {
      anyDigit = true;
      isZero = isZero && text[i] == '0';
      ++i;
    }
  };
  digits();
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    ++i;
    digits();
  }
  if (!anyDigit) {
    return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      ++i;
    }
    const std::size_t exponentStart = i;
    while (i < text.size() && IsDigit(text[i])) {
      ++i;
    }
    if (i == exponentStart) {
      return false;
    }
  }
  return i == text.size();
}

bool EqualsIgnoringCase(std::string_view text, std::string_view upperWord) {
  return text.size() == upperWord.size() && UpperAscii(text) == upperWord;
}

}  // namespace

TextFile TextFile::Open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    throw InOutErrorFromErrno(errno);
  }
  std::size_t expected = 0;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    expected = static_cast<std::size_t>(info.st_size);
  }
  // One spare byte finds the end without growing the string; a file that grew meanwhile is
  // still read to its end.
  std::string bytes(expected + 1, '\0');
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) {
      bytes.resize(bytes.size() * 2 + 65536);
    }
    const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      const int error = errno;
      ::close(fd);
      throw InOutErrorFromErrno(error);
    }
    if (got == 0) {
      break;
    }
    used += static_cast<std::size_t>(got);
  }
  ::close(fd);
  bytes.resize(used);
  return TextFile(std::move(bytes));
}

TextFile::TextFile(std::string bytes) : mBytes(std::move(bytes)) {}

std::string_view TextFile::ReadLineView() {
  const std::size_t start = std::min(mPos, mBytes.size());
  std::size_t end = mBytes.find('\n', start);
  if (end == std::string::npos) {
    end = mBytes.size();
    mPos = end;
  } else {
    mPos = end + 1;
  }
  if (end > start && mBytes[end - 1] == '\r') {
    --end;
  }
  return std::string_view(mBytes).substr(start, end - start);
}

std::string TextFile::ReadLine() { return std::string(ReadLineView()); }

void TextFile::SkipRestOfLine() {
  const std::size_t end = mBytes.find('\n', mPos);
  mPos = end == std::string::npos ? mBytes.size() : end + 1;
}

std::int32_t TextFile::ReadInteger() {
  while (mPos < mBytes.size() && IsBlank(mBytes[mPos])) {
    ++mPos;
  }
  if (AtEnd()) {
    return 0;
  }
  const std::size_t start = mPos;
  while (mPos < mBytes.size() && mPos - start < kMaxNumberLength && !IsBlank(mBytes[mPos])) {
    ++mPos;
  }
  const std::string_view token = std::string_view(mBytes).substr(start, mPos - start);
  SkipRestOfLine();
  std::int32_t value = 0;
  if (!ParseInteger(token, value)) {
    throw InvalidNumericInput();
  }
  return value;
}

bool TextFile::ReadBoolean() { return TextToBoolean(ReadLineView()); }

bool TextToBoolean(std::string_view text) {
  if (EqualsIgnoringCase(text, "TRUE")) {
    return true;
  }
  if (EqualsIgnoringCase(text, "FALSE")) {
    return false;
  }
  bool isZero = true;
  if (ParseNumber(text, isZero)) {
    return !isZero;
  }
  throw EConvertError(QString::fromUtf8(messages::kInvalidBoolean).arg(FromWindows1252(text)));
}

}  // namespace platform
