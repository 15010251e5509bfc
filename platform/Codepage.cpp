/*
 * Converts text between Windows-1252 bytes and QString, and upper-cases such bytes so that names
 * can be compared in any letter case. Both directions share one table for 0x80 to 0x9F; outside
 * that range a byte equals its code point. The two conversions to bytes differ only for a
 * character without a byte: one writes a question mark, the other gives up the whole text. File
 * names take the strict one after their UTF-8 is decoded.
 */
#include "platform/Codepage.h"

#include <QStringDecoder>

#include <array>
#include <cstddef>

namespace platform {
namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes, kept as the same code point.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t ToUnicode(unsigned char c) {
  if (c >= 0x80 && c <= 0x9F && kHighControls[c - 0x80] != 0) {
    return kHighControls[c - 0x80];
  }
  return c;
}

// Inverse of ToUnicode, so every byte survives the trip there and back. 0x81 is unassigned and
// maps to itself, but code point 0x80 gives nothing, because its slot holds 0x20AC.
std::optional<char> Windows1252Byte(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
    return static_cast<char>(u);
  }
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == u || (kHighControls[i] == 0 && u == 0x80 + i)) {
      return static_cast<char>(0x80 + i);
    }
  }
  return std::nullopt;
}

}  // namespace

QString FromWindows1252(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char c : bytes) {
    text.append(QChar(ToUnicode(static_cast<unsigned char>(c))));
  }
  return text;
}

std::string ToWindows1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (const QChar ch : text) {
    // Goes by UTF-16 unit, so a character stored as a surrogate pair becomes two question marks.
    bytes.push_back(Windows1252Byte(ch.unicode()).value_or('?'));
  }
  return bytes;
}

std::optional<std::string> ToWindows1252Exactly(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (const QChar ch : text) {
    const std::optional<char> byte = Windows1252Byte(ch.unicode());
    if (!byte) {
      return std::nullopt;
    }
    bytes.push_back(*byte);
  }
  return bytes;
}

std::optional<std::string> FileNameToWindows1252(std::string_view fileSystemName) {
  // Stateless makes a sequence cut off at the end of the name an error instead of input still to
  // be continued.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The decoder converts only when its result becomes a QString, so the type must be spelled out
  // here: with auto, hasError() below would be asked too early.
  const QString name = decoder.decode(
      QByteArrayView(fileSystemName.data(), static_cast<qsizetype>(fileSystemName.size())));
  if (decoder.hasError()) {
    return std::nullopt;
  }
  // Decomposed accents (as some systems write them) become the one character Windows-1252 has.
  return ToWindows1252Exactly(name.normalized(QString::NormalizationForm_C));
}

unsigned char UpperWindows1252(unsigned char c) {
  if (c >= 'a' && c <= 'z') {
    return static_cast<unsigned char>(c - 32);
  }
  if (c == 0x9A || c == 0x9C || c == 0x9E) {  // š œ ž
    return static_cast<unsigned char>(c - 16);
  }
  if (c == 0xFF) {  // ÿ
    return 0x9F;
  }
  // Without the exception 0xF7 would become 0xD7, the multiplication sign. 0xDF (ß) lies below the
  // range and stays, having no capital in this code page.
  if (c >= 0xE0 && c != 0xF7) {  // à..þ except ÷
    return static_cast<unsigned char>(c - 32);
  }
  return c;
}

bool SameWindows1252Name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  // Comparing by position is enough because upper-casing never changes the number of bytes.
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperWindows1252(static_cast<unsigned char>(a[i])) !=
        UpperWindows1252(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string UpperWindows1252(std::string_view bytes) {
  std::string upper(bytes);
  for (char& c : upper) {
    c = static_cast<char>(UpperWindows1252(static_cast<unsigned char>(c)));
  }
  return upper;
}

std::string UpperAscii(std::string_view bytes) {
  std::string upper(bytes);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 32);
    }
  }
  return upper;
}

}  // namespace platform
