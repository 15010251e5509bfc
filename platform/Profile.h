#pragma once

#include "platform/Exceptions.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A profile write that failed. The message names the file and, where it is known, the reason
// ("Schreiben in Vortblast3D.ini nicht möglich: Zeile zu lang").
class EIniFileException : public Exception {
 public:
  explicit EIniFileException(const std::string& file, const QString& reason = {});
};

namespace messages {
inline constexpr const char* kIniFileWriteError = "Schreiben in %1 nicht möglich";
inline constexpr const char* kIniFileWriteReasonError = "Schreiben in %1 nicht möglich: %2";
}  // namespace messages

// The private-profile functions over the text of an INI file (Windows-1252 bytes).
// Section and key names are compared without regard to case; blanks around names and values
// do not count; the first of duplicate sections or keys is the one that counts.

// Value of `key` in the first section named `section`, or nothing when there is none.
std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);

// The text with `key` of `section` set to `value`. The first such key is replaced; a new key goes
// after the last line of its section, a new section at the end. The lines written end in CR LF;
// every other line stays byte for byte.
std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value);

// One key of a section, for reading many at once.
struct ProfileKey {
  std::string_view section;
  std::string_view key;
};

// The values FindProfileValue gives for each key, from one pass over the text.
std::vector<std::optional<std::string>> FindProfileValues(std::string_view text,
                                                          std::span<const ProfileKey> keys);

struct ProfileWrite {
  std::string section;
  std::string key;
  std::string value;
};

// The text SetProfileValue gives when it is applied with each write in turn, from one pass over
// the text. Every write must be writable (IsWritableProfileEntry).
std::string SetProfileValues(std::string_view text, std::span<const ProfileWrite> writes);

// Whether a key written with these names and value reads back as written: names not empty, without
// blanks around them or line breaks, no "]" in a section, no "=" in a key, a key not starting with
// "[" or ";", no line break in the value.
bool IsWritableProfileEntry(std::string_view section, std::string_view key, std::string_view value);

// An integer as the profile functions read it: decimal, or hexadecimal after "0x", "0X" or "$",
// with an optional sign; nothing when the text is no 32-bit integer. Hexadecimal values of up to
// 32 bits wrap to negative numbers as the platform's conversion does ("$FFFFFFFF" is -1).
std::optional<int32_t> ParseProfileInteger(std::string_view text);

// The INI-file object of the programs: every call reads or replaces the file anew; the calls for
// many keys read it, and replace it, once.
class IniFile {
 public:
  explicit IniFile(std::string fileName) : mFileName(std::move(fileName)) {}

  const std::string& FileName() const { return mFileName; }

  // The value of each key, nothing where a key or the file is missing or cannot be read. A line
  // ends at CR LF, LF or a lone CR. When the file is there but cannot be read (too large, a line
  // too long, no regular file, no permission), `unreadable` receives why, in the platform's words;
  // such a file is never written over. It is left empty otherwise.
  std::vector<std::optional<std::string>> ReadValues(std::span<const ProfileKey> keys,
                                                     QString* unreadable = nullptr) const;
  // Writes the keys in turn, as WriteString would one by one, replacing the file once. At the
  // first write that would not read back it raises EIniFileException with the writes before it
  // done and the ones after it not.
  void WriteValues(std::span<const ProfileWrite> writes) const;

  // A file that is missing or cannot be read gives the defaults.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;
  // An integer read as above; any value other than 0 is true.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

  // Writes one key, creating the file or the section as needed. The file is replaced as a whole
  // (temporary file, then rename), so a crash never leaves it half written. Raises
  // EIniFileException when the file cannot be read or replaced, or when a name or value would not
  // read back (line breaks, an empty name, "=" in a key, "]" in a section).
  void WriteString(std::string_view section, std::string_view key, std::string_view value) const;
  void WriteInteger(std::string_view section, std::string_view key, int32_t value) const;
  // Writes "1" or "0".
  void WriteBool(std::string_view section, std::string_view key, bool value) const;

 private:
  std::string mFileName;
};

}  // namespace platform
