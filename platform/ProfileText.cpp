// The private-profile rules on the text of an INI file: finding, setting and reading values.
#include "platform/Profile.h"

#include "platform/Codepage.h"

namespace platform {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    if (UpperWindows1252(static_cast<unsigned char>(a[i])) !=
        UpperWindows1252(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

enum class LineKind { Blank, Section, Key, Other };

struct Line {
  size_t next = 0;  // first byte of the following line
  bool terminated = false;
  LineKind kind = LineKind::Other;
  std::string_view name;
  std::string_view value;
};

// Splits the text at LF; a CR before the LF belongs to the line ending.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : mText(text) {}

  bool Next(Line& line) {
    if (mPos >= mText.size()) {
      return false;
    }
    const size_t lf = mText.find('\n', mPos);
    size_t end = lf == std::string_view::npos ? mText.size() : lf;
    line.terminated = lf != std::string_view::npos;
    line.next = line.terminated ? lf + 1 : mText.size();
    // A CR before the LF, or ending the text, belongs to the line ending.
    if (end > mPos && mText[end - 1] == '\r') {
      --end;
    }
    Classify(Trim(mText.substr(mPos, end - mPos)), line);
    mPos = line.next;
    return true;
  }

 private:
  static void Classify(std::string_view content, Line& line) {
    line.name = {};
    line.value = {};
    if (content.empty()) {
      line.kind = LineKind::Blank;
    } else if (content.front() == '[') {
      line.kind = LineKind::Section;
      line.name = Trim(content.substr(1, content.find(']', 1) - 1));
    } else if (const size_t eq = content.find('='); content.front() != ';' && eq != content.npos) {
      line.kind = LineKind::Key;
      line.name = Trim(content.substr(0, eq));
      line.value = Trim(content.substr(eq + 1));
    } else {
      line.kind = LineKind::Other;
    }
  }

  std::string_view mText;
  size_t mPos = 0;
};

struct Location {
  bool sectionFound = false;
  bool keyFound = false;
  size_t keyBegin = 0;  // the key's line, when found
  size_t keyNext = 0;
  std::string_view value;
  size_t sectionEnd = 0;  // just after the section's last line that is not blank
  bool sectionEndTerminated = false;
};

Location Locate(std::string_view text, std::string_view section, std::string_view key) {
  Location where;
  LineReader reader(text);
  Line line;
  size_t begin = 0;
  bool inSection = false;
  while (reader.Next(line)) {
    if (line.kind == LineKind::Section) {
      if (inSection) {
        break;  // only the first section of that name counts
      }
      inSection = SameName(line.name, section);
      if (inSection) {
        where.sectionFound = true;
        where.sectionEnd = line.next;
        where.sectionEndTerminated = line.terminated;
      }
    } else if (inSection && line.kind != LineKind::Blank) {
      where.sectionEnd = line.next;
      where.sectionEndTerminated = line.terminated;
      if (line.kind == LineKind::Key && SameName(line.name, key)) {
        where.keyFound = true;
        where.keyBegin = begin;
        where.keyNext = line.next;
        where.value = line.value;
        return where;
      }
    }
    begin = line.next;
  }
  return where;
}

// What an unterminated last line needs so that a new line can follow it.
std::string_view LineEndFor(std::string_view before) {
  return !before.empty() && before.back() == '\r' ? std::string_view("\n") : kLineEnd;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

bool IsWritableName(std::string_view name, std::string_view forbidden) {
  return !name.empty() && Trim(name).size() == name.size() && !HasLineBreak(name) &&
         name.find_first_of(forbidden) == name.npos;
}

}  // namespace

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
  const Location where = Locate(text, section, key);
  if (!where.keyFound) {
    return std::nullopt;
  }
  return std::string(where.value);
}

std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value) {
  std::string keyLine;
  keyLine.append(key).append("=").append(value).append(kLineEnd);

  const Location where = Locate(text, section, key);
  std::string out;
  out.reserve(text.size() + keyLine.size() + section.size() + 4);
  if (where.keyFound) {
    out.append(text.substr(0, where.keyBegin)).append(keyLine).append(text.substr(where.keyNext));
  } else if (where.sectionFound) {
    const std::string_view head = text.substr(0, where.sectionEnd);
    out.append(head);
    if (!where.sectionEndTerminated) {
      out.append(LineEndFor(head));
    }
    out.append(keyLine).append(text.substr(where.sectionEnd));
  } else {
    out.append(text);
    if (!text.empty() && text.back() != '\n') {
      out.append(LineEndFor(text));
    }
    out.append("[").append(section).append("]").append(kLineEnd).append(keyLine);
  }
  return out;
}

std::optional<int32_t> ParseProfileInteger(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.starts_with('$')) {
    base = 16;
    text.remove_prefix(1);
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) {
    return std::nullopt;
  }
  // Decimal numbers must fit a signed 32-bit value, hexadecimal ones 32 bits.
  const uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  uint64_t magnitude = 0;
  for (const char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    }
    if (digit < 0) {
      return std::nullopt;
    }
    magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    if (magnitude > limit) {
      return std::nullopt;
    }
  }
  const uint32_t bits = static_cast<uint32_t>(negative ? 0u - magnitude : magnitude);
  return static_cast<int32_t>(bits);
}

bool IsWritableProfileEntry(std::string_view section, std::string_view key,
                            std::string_view value) {
  return IsWritableName(section, "]") && IsWritableName(key, "=") && key.front() != '[' &&
         key.front() != ';' && !HasLineBreak(value);
}

}  // namespace platform
