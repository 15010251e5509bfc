// The INI-file object: reads the file for every value and replaces it whole for every write.
#include "platform/Profile.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

enum class ReadResult { Read, Missing, Failed };

// Plain system calls: a stream would throw on a folder and hide why an open failed.
ReadResult ReadFileText(const std::string& path, std::string& text) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
  }
  struct stat info {};
  ReadResult result =
      fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? ReadResult::Read : ReadResult::Failed;
  char buffer[16384];
  while (result == ReadResult::Read) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      text.append(buffer, static_cast<size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      result = ReadResult::Failed;
    }
  }
  ::close(fd);
  return result;
}

}  // namespace

EIniFileException::EIniFileException(const std::string& file)
    : Exception(QString::fromUtf8(messages::kIniFileWriteError)
                    .arg(QFile::decodeName(QByteArray::fromStdString(file)))) {}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  std::string text;
  if (ReadFileText(mFileName, text) != ReadResult::Read) {
    return std::string(defaultValue);
  }
  return FindProfileValue(text, section, key).value_or(std::string(defaultValue));
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                             int32_t defaultValue) const {
  std::string text;
  if (ReadFileText(mFileName, text) != ReadResult::Read) {
    return defaultValue;
  }
  const std::optional<std::string> value = FindProfileValue(text, section, key);
  if (!value) {
    return defaultValue;
  }
  return ParseProfileInteger(*value).value_or(defaultValue);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key,
                          std::string_view value) const {
  if (!IsWritableProfileEntry(section, key, value)) {
    throw EIniFileException(mFileName);
  }
  std::string text;
  // A file that exists but cannot be read is never replaced: its other lines would be lost.
  if (ReadFileText(mFileName, text) == ReadResult::Failed) {
    throw EIniFileException(mFileName);
  }
  const std::string updated = SetProfileValue(text, section, key, value);
  QSaveFile file(QFile::decodeName(QByteArray::fromStdString(mFileName)));
  const auto size = static_cast<qint64>(updated.size());
  if (!file.open(QIODevice::WriteOnly) || file.write(updated.data(), size) != size ||
      !file.commit()) {
    throw EIniFileException(mFileName);
  }
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) const {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) const {
  WriteString(section, key, value ? "1" : "0");
}

}  // namespace platform
