/*
 * Works on map cells and map sizes for the editor: moves start points, reads a typed size, resizes
 * a map and clears it. SetStartPoint reaches the cells through a TMapEdit, while the other map
 * functions take a cell or the map directly. A size text goes through ParseMapSize before
 * ResizeMap gets the number.
 */
#include "editor/EditTools.h"

#include "editor/MapEdit.h"
#include "game/FusewickMapOps.h"
#include "platform/Exceptions.h"

#include <limits>

namespace edittools {

namespace {

[[noreturn]] void RaiseNotAnInteger(const QString& text) {
  throw platform::EConvertError(QString::fromUtf8(platform::messages::kInvalidInteger).arg(text));
}

// The 99 stands for no digit and exceeds both bases, so one comparison rejects foreign characters
// and also 'a' in base 10.
int DigitValue(QChar c, int base) {
  const char16_t u = c.unicode();
  int value = 99;
  if (u >= u'0' && u <= u'9') {
    value = u - u'0';
  } else if (u >= u'a' && u <= u'f') {
    value = u - u'a' + 10;
  } else if (u >= u'A' && u <= u'F') {
    value = u - u'A' + 10;
  }
  return value < base ? value : -1;
}

}  // namespace

void SetStartPoint(TMapEdit& edit, std::int32_t x, std::int32_t z, std::uint8_t player) {
  // Fetched first, so a position outside the map raises before an old start point is cleared.
  TFieldType& target = edit.Cell(x, z);
  const TMap& map = edit.Current();
  for (std::size_t column = 0; column < map.Fields.size(); ++column) {
    for (std::size_t row = 0; row < map.Fields[column].size(); ++row) {
      if (map.Fields[column][row].Special == player) {
        edit.Cell(static_cast<std::int32_t>(column), static_cast<std::int32_t>(row)).Special =
            special::kNone;
      }
    }
  }
  // Comes after the loop, which also clears the target if it already held this player.
  target.Special = player;
}

void DeleteObject(TFieldType& cell) { cell.Object.clear(); }

bool HasStartPoint(const TMap& map) {
  for (const auto& column : map.Fields) {
    for (const TFieldType& field : column) {
      if (field.Special >= special::kPlayer1 && field.Special <= special::kPlayer4) {
        return true;
      }
    }
  }
  return false;
}

// Takes leading blanks, a sign and '$' for hexadecimal: " -5" gives -5, "$1F" gives 31. Empty
// text, a lone sign or trailing blanks raise.
std::int32_t ParseMapSize(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == u' ') {
    ++i;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
    negative = text[i] == u'-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == u'$') {
    base = 16;
    ++i;
  }
  if (i == text.size()) {
    RaiseNotAnInteger(text);
  }
  // Collected as a negative number, so the smallest integer fits too.
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) {
      RaiseNotAnInteger(text);
    }
    value = value * base - digit;
    // Checked at each digit, so even a very long text cannot overflow the 64-bit value.
    if (value < std::numeric_limits<std::int32_t>::min()) {
      RaiseNotAnInteger(text);
    }
  }
  if (!negative) {
    value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) {
      RaiseNotAnInteger(text);
    }
  }
  return static_cast<std::int32_t>(value);
}

void ResizeMap(TMap& map, std::int32_t n) {
  SetMapSize(map, n);
  // Below 2 there is no cell [1][1] to copy from.
  if (n < 2) {
    return;
  }
  const std::string inner = map.Fields[1][1].Texture;
  for (auto& column : map.Fields) {
    for (TFieldType& field : column) {
      if (field.Texture.empty()) {
        field.Texture = inner;
      }
    }
  }
}

void ClearMap(TMap& map, const std::string& texture) {
  FillBorder(map, texture, fieldtype::kBlock);
  FillPlayfield(map, texture, fieldtype::kFloor);
  for (auto& column : map.Fields) {
    for (TFieldType& field : column) {
      field.Object.clear();
      field.Special = special::kNone;
    }
  }
}

}  // namespace edittools
