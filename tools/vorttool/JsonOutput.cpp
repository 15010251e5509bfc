/*
 * Gathers pieces of JSON in memory and writes them to standard output about a mebibyte at a time.
 * Text, Number and the typed operators turn their value into characters and hand them to the
 * string_view operator, the one place that appends to the buffer and tests its size. The
 * destructor writes the rest, so the output is complete only once the object is gone.
 */
#include "tools/vorttool/JsonOutput.h"

#include "platform/Codepage.h"

#include <QByteArray>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace vorttool {
namespace {

// Standard output in large pieces.
constexpr std::size_t kFlushAt = std::size_t{1} << 20;

}  // namespace

// The 256 spare bytes let a short piece land on a nearly full buffer without a reallocation.
JsonOutput::JsonOutput() { mBuffer.reserve(kFlushAt + 256); }

JsonOutput::~JsonOutput() { Flush(); }

JsonOutput& JsonOutput::operator<<(std::string_view json) {
  mBuffer.append(json);
  if (mBuffer.size() >= kFlushAt) {
    Flush();
  }
  return *this;
}

JsonOutput& JsonOutput::operator<<(bool value) { return *this << (value ? "true" : "false"); }

JsonOutput& JsonOutput::operator<<(std::int64_t value) {
  char digits[24];
  // The longest value, -9223372036854775808, takes 20 characters, so the array suffices; to_chars
  // writes no terminator, hence the length taken from ptr.
  const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
}

JsonOutput& JsonOutput::Text(std::string_view bytes) {
  const bool plain = std::all_of(bytes.begin(), bytes.end(), [](char c) {
    return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
  });
  if (plain) {
    return *this << "\"" << bytes << "\"";
  }
  const QByteArray utf8 = platform::FromWindows1252(bytes).toUtf8();
  std::string escaped = "\"";
  for (const char c : utf8) {
    switch (c) {
      case '"':
        escaped += "\\\"";
        break;
      case '\\':
        escaped += "\\\\";
        break;
      case '\b':
        escaped += "\\b";
        break;
      case '\f':
        escaped += "\\f";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '\t':
        escaped += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          escaped += "\\u00";
          escaped += kHex[static_cast<unsigned char>(c) >> 4];
          escaped += kHex[c & 0xF];
        } else {
          escaped += c;
        }
    }
  }
  return *this << escaped << "\"";
}

JsonOutput& JsonOutput::Number(double value) {
  if (!std::isfinite(value)) {
    return *this << "null";
  }
  // QJsonValue keeps a whole number that a double holds exactly as an integer.
  constexpr double kExactWhole = 9007199254740992.0;  // 2^53
  // Within these bounds the cast cannot overflow: 3.0 prints as 3, while 0.5 goes on to the
  // shortest digits.
  if (std::trunc(value) == value && value >= -kExactWhole && value <= kExactWhole) {
    return *this << static_cast<std::int64_t>(value);
  }
  const QByteArray digits = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
  return *this << std::string_view(digits.constData(), static_cast<std::size_t>(digits.size()));
}

void JsonOutput::Flush() {
  std::fwrite(mBuffer.data(), 1, mBuffer.size(), stdout);
  mBuffer.clear();
}

}  // namespace vorttool
