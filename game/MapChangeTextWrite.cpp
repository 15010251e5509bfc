// Writing change lines and a map's text.
#include "game/MapChangeText.h"
#include "game/MapChangeTextDetail.h"

#include "platform/Codepage.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <iterator>

using namespace mapchangetext::detail;

namespace {

// 24 characters are enough for any 64-bit value, the longest having 20 with its sign, so to_chars
// cannot run out of room. It writes no terminating zero; the returned end pointer bounds the
// append.
void AppendNumber(std::string& out, std::int64_t value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

template <std::size_t N>
void AppendCode(std::string& out, std::uint8_t code, const std::string_view (&words)[N]) {
  // Codes past the table are written as numbers, so nothing is lost: field type 4 gives "empty", 5
  // gives "5", and the reader's Code takes both.
  if (code < N) {
    out += words[code];
  } else {
    AppendNumber(out, code);
  }
}

void AppendUtf8(std::string& out, std::string_view windows1252) {
  // Below 0x80 both encodings have the same bytes, so plain names need no conversion.
  if (std::all_of(windows1252.begin(), windows1252.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    out += windows1252;
    return;
  }
  const QByteArray utf8 = platform::FromWindows1252(windows1252).toUtf8();
  out.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

void AppendName(std::string& out, std::string_view name) {
  // Has to come before NeedsQuotes, which looks at the first and last character. A name that
  // really is "none" is not empty and gets quotes there, which keeps the two apart when read back.
  if (name.empty()) {
    out += kNoName;
    return;
  }
  if (!NeedsQuotes(name)) {
    AppendUtf8(out, name);
    return;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::string escaped;
  // Escaping works on the Windows-1252 bytes, before the conversion. The escapes are plain ASCII
  // and pass through it unchanged; a tab, byte 9, becomes \x09.
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      escaped += '\\';
      escaped += c;
    } else if (IsControl(byte)) {
      escaped += "\\x";
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0xF];
    } else {
      escaped += c;
    }
  }
  AppendUtf8(out, escaped);
  out += '"';
}

// Expects one bit of cellpart; whatever is not one of the three named cases is written as the
// object.
void AppendPart(std::string& out, std::uint8_t part, const TFieldType& cell) {
  switch (part) {
    case cellpart::kTexture:
      AppendName(out, cell.Texture);
      break;
    case cellpart::kFieldType:
      AppendCode(out, cell.FieldType, kFieldTypeWords);
      break;
    case cellpart::kSpecial:
      AppendCode(out, cell.Special, kSpecialWords);
      break;
    default:
      AppendName(out, cell.Object);
  }
}

void AppendProperty(std::string& out, TMapProperty property, const TMapHeader& header) {
  switch (property) {
    case TMapProperty::Size:
      AppendNumber(out, header.Size);
      break;
    case TMapProperty::Author:
      AppendName(out, header.Author);
      break;
    case TMapProperty::Background:
      AppendName(out, header.Background);
      break;
    case TMapProperty::WaterPlane:
      out += header.WaterPlane ? kOn : kOff;
      break;
    case TMapProperty::Weather:
      out += WeatherWord(header.Weather);
      break;
    case TMapProperty::UnderWater:
      out += header.UnderWater ? kOn : kOff;
      break;
  }
}

// The enum's value is the index, so a new property needs its name at the same place in the table.
// The reader casts the index back.
std::string_view PropertyName(TMapProperty property) {
  return kPropertyNames[static_cast<std::size_t>(property)];
}

// "x,z: " or "map: ", then "side: " when there is one.
void AppendPlace(std::string& out, std::string_view place, std::string_view side) {
  out += place;
  out += kPlaceEnd;
  if (!side.empty()) {
    out += side;
    out += kPlaceEnd;
  }
}

std::string CellPlace(TCellPos at) {
  std::string place;
  AppendNumber(place, at.X);
  place += ',';
  AppendNumber(place, at.Z);
  return place;
}

}  // namespace

// There is no range check: the value must be one of the three that have a word.
std::string_view WeatherWord(TWeather weather) {
  return kWeatherWords[static_cast<std::size_t>(weather)];
}

std::string CellChangeLine(const TCellChange& change, std::string_view side) {
  std::string line;
  AppendPlace(line, CellPlace(change.At), side);
  // With no bits set the loop below adds nothing, so the word stands alone, as ReadChanges
  // demands.
  if (change.Parts == 0) {
    line += kUnchanged;
  }
  const char* separator = "";
  // Parts come in the file's order whatever set the bits. With the bits for field type and
  // special, the line might be "3,4: fieldtype floor → block, special none → bomb".
  for (std::size_t i = 0; i < std::size(cellpart::kInFileOrder); ++i) {
    const std::uint8_t part = cellpart::kInFileOrder[i];
    if ((change.Parts & part) != 0) {
      line.append(separator).append(kPartNames[i]).append(" ");
      AppendPart(line, part, change.Old);
      line += kArrow;
      AppendPart(line, part, change.New);
      // Empty for the first part only. It must stay the same text as kSeparator, at which the
      // reader splits.
      separator = ", ";
    }
  }
  return line;
}

std::string HeaderChangeLine(const THeaderChange& change, std::string_view side) {
  std::string line;
  AppendPlace(line, kMapPlace, side);
  if (change.Properties.empty()) {
    line += kUnchanged;
  }
  const char* separator = "";
  // Here the order is that of the change's own list, and the reader restores the list in that
  // order.
  for (const TMapProperty property : change.Properties) {
    line.append(separator).append(PropertyName(property)).append(" ");
    AppendProperty(line, property, change.Old);
    line += kArrow;
    AppendProperty(line, property, change.New);
    separator = ", ";
  }
  return line;
}

void AppendHeaderText(std::string& out, const TMapHeader& header) {
  // Writes each property of kMapProperties whatever its value, so two maps' texts line up line by
  // line.
  for (const TMapProperty property : kMapProperties) {
    out.append(PropertyName(property)).append(" ");
    AppendProperty(out, property, header);
    out += '\n';
  }
}

// Parts are split by blanks and have no arrow, so ParseChangeLine does not take these lines. All
// parts are written, so a change in a cell alters its one line and moves no other.
void AppendCellText(std::string& out, TCellPos at, const TFieldType& cell) {
  AppendPlace(out, CellPlace(at), {});
  for (std::size_t i = 0; i < std::size(cellpart::kInFileOrder); ++i) {
    out.append(i == 0 ? "" : " ").append(kPartNames[i]).append(" ");
    AppendPart(out, cellpart::kInFileOrder[i], cell);
  }
  out += '\n';
}
