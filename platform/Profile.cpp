// The INI-file object: reads the file for every call and replaces it whole for every write.
#include "platform/Profile.h"

#include "platform/Files.h"
#include "platform/InputLimits.h"
#include "platform/PathNames.h"

#include <QString>

#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

enum class ReadResult { Read, Missing, Failed };

// A line ends at a CR or an LF, as the profile functions read the text.
bool HasOverlongLine(std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    if (end - start > limits::kMaxTextLineBytes) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

// A file that is there but cannot be taken (a folder, a FIFO, too large, a line no settings file
// has) counts as unreadable: its values read as the defaults and it is never replaced. `reason`
// then says why, in the platform's words.
ReadResult ReadFileText(const std::string& path, std::string& text, QString& reason) {
  const int error = TryReadFile(path, text, limits::kMaxSettingsFileBytes);
  if (error == ENOENT || error == ENOTDIR) {
    text.clear();
    return ReadResult::Missing;
  }
  if (error != 0) {
    reason = InOutErrorFromErrno(error).Message();
    return ReadResult::Failed;
  }
  if (HasOverlongLine(text)) {
    reason = QString::fromUtf8(messages::kLineTooLong);
    return ReadResult::Failed;
  }
  return ReadResult::Read;
}

}  // namespace

EIniFileException::EIniFileException(const std::string& file, const QString& reason)
    : Exception(
          reason.isEmpty()
              ? QString::fromUtf8(messages::kIniFileWriteError).arg(PathText(file))
              : QString::fromUtf8(messages::kIniFileWriteReasonError).arg(PathText(file), reason)) {
}

std::vector<std::optional<std::string>> IniFile::ReadValues(std::span<const ProfileKey> keys,
                                                            QString* unreadable) const {
  std::string text;
  QString reason;
  if (ReadFileText(mFileName, text, reason) != ReadResult::Read) {
    if (unreadable != nullptr) {
      *unreadable = reason;
    }
    return std::vector<std::optional<std::string>>(keys.size());
  }
  return FindProfileValues(text, keys);
}

void IniFile::WriteValues(std::span<const ProfileWrite> writes) const {
  const auto refused = std::find_if_not(writes.begin(), writes.end(), [](const ProfileWrite& w) {
    return IsWritableProfileEntry(w.section, w.key, w.value);
  });
  const std::span<const ProfileWrite> done(writes.begin(), refused);
  if (!done.empty()) {
    std::string text;
    QString reason;
    // A file that exists but cannot be read is never replaced: its other lines would be lost.
    if (ReadFileText(mFileName, text, reason) == ReadResult::Failed) {
      throw EIniFileException(mFileName, reason);
    }
    try {
      ReplaceFile(mFileName, SetProfileValues(text, done));
    } catch (const EInOutError& error) {
      throw EIniFileException(mFileName, error.Reason());
    } catch (const Exception&) {
      throw EIniFileException(mFileName);
    }
  }
  if (refused != writes.end()) {
    throw EIniFileException(mFileName);
  }
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  const ProfileKey wanted{section, key};
  return ReadValues({&wanted, 1})[0].value_or(std::string(defaultValue));
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                             int32_t defaultValue) const {
  const ProfileKey wanted{section, key};
  const std::optional<std::string> value = ReadValues({&wanted, 1})[0];
  return value ? ParseProfileInteger(*value).value_or(defaultValue) : defaultValue;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key,
                          std::string_view value) const {
  const ProfileWrite write{std::string(section), std::string(key), std::string(value)};
  WriteValues({&write, 1});
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) const {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) const {
  WriteString(section, key, value ? "1" : "0");
}

}  // namespace platform
