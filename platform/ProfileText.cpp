// The private-profile rules on the text of an INI file: finding, setting and reading values.
#include "platform/Profile.h"

#include "platform/Codepage.h"
#include "platform/Integers.h"

#include <algorithm>
#include <map>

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

enum class LineKind { Blank, Section, Key, Other };

struct Line {
  size_t next = 0;  // first byte of the following line
  bool terminated = false;
  LineKind kind = LineKind::Other;
  std::string_view name;
  std::string_view value;
};

// Splits the text into lines as the platform's profile functions do: a line ends at CR LF, at LF
// or at a lone CR.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : mText(text) {}

  bool Next(Line& line) {
    if (mPos >= mText.size()) {
      return false;
    }
    const size_t end = std::min(mText.find_first_of("\r\n", mPos), mText.size());
    const size_t endBytes = mText.substr(end, 2) == kLineEnd ? 2 : end < mText.size() ? 1 : 0;
    line.next = end + endBytes;
    // A lone CR that ends the text still takes the LF that a line written after it adds.
    line.terminated = line.next < mText.size() || mText.back() == '\n';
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
    } else if (const size_t eq = content.find('=');
               content.front() != ';' && eq != std::string_view::npos) {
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
      inSection = SameWindows1252Name(line.name, section);
      if (inSection) {
        where.sectionFound = true;
        where.sectionEnd = line.next;
        where.sectionEndTerminated = line.terminated;
      }
    } else if (inSection && line.kind != LineKind::Blank) {
      where.sectionEnd = line.next;
      where.sectionEndTerminated = line.terminated;
      if (line.kind == LineKind::Key && SameWindows1252Name(line.name, key)) {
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

// What the last line needs so that a new line can follow it: a line end, or the LF that makes a
// lone CR the CR LF of the lines written.
std::string_view LineEndFor(std::string_view before) {
  return !before.empty() && before.back() == '\r' ? std::string_view("\n") : kLineEnd;
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

bool IsWritableName(std::string_view name, std::string_view forbidden) {
  return !name.empty() && Trim(name).size() == name.size() && !HasLineBreak(name) &&
         name.find_first_of(forbidden) == std::string_view::npos;
}

// What one pass over the text finds for a set of sections and keys: for each section the first
// section of that name, where a key would be added to it, and the first line of each key in it.
// The entry of that name (letter case ignored), added when there is none.
template <typename Entry>
Entry& Named(std::vector<Entry>& entries, std::string_view name) {
  for (Entry& entry : entries) {
    if (SameWindows1252Name(entry.name, name)) {
      return entry;
    }
  }
  Entry added;
  added.name = name;
  return entries.emplace_back(std::move(added));
}

struct KeyInText {
  std::string_view name;
  bool found = false;
  size_t begin = 0;
  size_t next = 0;
  std::string_view value;
};

struct SectionInText {
  std::string_view name;
  bool found = false;
  size_t end = 0;  // as Location::sectionEnd
  bool endTerminated = false;
  std::vector<KeyInText> keys;

  KeyInText& Key(std::string_view key) { return Named(keys, key); }
};

class SectionScan {
 public:
  SectionInText& Section(std::string_view name) { return Named(mSections, name); }

  void Run(std::string_view text) {
    LineReader reader(text);
    Line line;
    size_t begin = 0;
    SectionInText* current = nullptr;
    std::vector<bool> seen(mSections.size());
    while (reader.Next(line)) {
      if (line.kind == LineKind::Section) {
        current = nullptr;
        for (size_t i = 0; i < mSections.size(); ++i) {
          if (SameWindows1252Name(line.name, mSections[i].name)) {
            // Only the first section of a name counts.
            current = seen[i] ? nullptr : &mSections[i];
            seen[i] = true;
            break;
          }
        }
        if (current != nullptr) {
          current->found = true;
          current->end = line.next;
          current->endTerminated = line.terminated;
        }
      } else if (current != nullptr && line.kind != LineKind::Blank) {
        current->end = line.next;
        current->endTerminated = line.terminated;
        if (line.kind == LineKind::Key) {
          for (KeyInText& key : current->keys) {
            if (!key.found && SameWindows1252Name(line.name, key.name)) {
              key = KeyInText{key.name, true, begin, line.next, line.value};
            }
          }
        }
      }
      begin = line.next;
    }
  }

 private:
  std::vector<SectionInText> mSections;
};

std::string KeyLine(std::string_view key, std::string_view value) {
  std::string line;
  line.append(key).append("=").append(value).append(kLineEnd);
  return line;
}

// A key line added to a section: its name, and its bytes.
using AddedLine = std::pair<std::string, std::string>;

void SetAddedLine(std::vector<AddedLine>& lines, const ProfileWrite& write) {
  for (AddedLine& line : lines) {
    if (SameWindows1252Name(line.first, write.key)) {
      line = {write.key, KeyLine(write.key, write.value)};
      return;
    }
  }
  lines.emplace_back(write.key, KeyLine(write.key, write.value));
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
  return ParseInteger(text, IntegerSyntax{.hexPrefixes = true});
}

bool IsWritableProfileEntry(std::string_view section, std::string_view key,
                            std::string_view value) {
  return IsWritableName(section, "]") && IsWritableName(key, "=") && key.front() != '[' &&
         key.front() != ';' && !HasLineBreak(value);
}

std::vector<std::optional<std::string>> FindProfileValues(std::string_view text,
                                                          std::span<const ProfileKey> keys) {
  SectionScan scan;
  for (const ProfileKey& key : keys) {
    scan.Section(key.section).Key(key.key);
  }
  scan.Run(text);
  std::vector<std::optional<std::string>> values(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    const KeyInText& found = scan.Section(keys[i].section).Key(keys[i].key);
    if (found.found) {
      values[i] = std::string(found.value);
    }
  }
  return values;
}

std::string SetProfileValues(std::string_view text, std::span<const ProfileWrite> writes) {
  SectionScan scan;
  for (const ProfileWrite& write : writes) {
    scan.Section(write.section).Key(write.key);
  }
  scan.Run(text);

  // The edits, by the place in the text where they go: a key line replaced (up to its end), or
  // lines added to a section that the text holds.
  struct Edit {
    size_t end = 0;  // of the replaced line; the place itself when lines are added
    std::string replacement;
    std::vector<AddedLine> added;
  };
  std::map<size_t, Edit> edits;
  // Sections the text does not hold, added at its end in the order of their first write.
  std::vector<std::pair<std::string, std::vector<AddedLine>>> newSections;
  for (const ProfileWrite& write : writes) {
    SectionInText& section = scan.Section(write.section);
    const KeyInText& key = section.Key(write.key);
    if (key.found) {
      edits[key.begin] = Edit{key.next, KeyLine(write.key, write.value), {}};
    } else if (section.found) {
      Edit& edit = edits[section.end];
      edit.end = section.end;
      SetAddedLine(edit.added, write);
    } else {
      auto added = std::find_if(newSections.begin(), newSections.end(), [&](const auto& s) {
        return SameWindows1252Name(s.first, write.section);
      });
      if (added == newSections.end()) {
        added = newSections.insert(newSections.end(), {write.section, {}});
      }
      SetAddedLine(added->second, write);
    }
  }

  // An unterminated last line gets its line end once something follows it, unless it is a key
  // line that was replaced (the replacement ends in CR LF).
  const bool lastLineOpen = !text.empty() && text.back() != '\n' &&
                            std::none_of(edits.begin(), edits.end(), [&](const auto& e) {
                              return e.second.added.empty() && e.second.end == text.size();
                            });
  bool lastLineClosed = false;
  const auto closeLastLine = [&](std::string& out) {
    if (lastLineOpen && !lastLineClosed) {
      out.append(LineEndFor(text));
      lastLineClosed = true;
    }
  };

  std::string out;
  out.reserve(text.size() + writes.size() * 32);
  size_t pos = 0;
  for (const auto& [at, edit] : edits) {
    out.append(text.substr(pos, at - pos));
    if (edit.added.empty()) {
      out.append(edit.replacement);
      pos = edit.end;
      continue;
    }
    if (at == text.size()) {
      closeLastLine(out);
    }
    for (const AddedLine& line : edit.added) {
      out.append(line.second);
    }
    pos = at;
  }
  out.append(text.substr(pos));
  for (const auto& [section, lines] : newSections) {
    closeLastLine(out);
    out.append("[").append(section).append("]").append(kLineEnd);
    for (const AddedLine& line : lines) {
      out.append(line.second);
    }
  }
  return out;
}

}  // namespace platform
