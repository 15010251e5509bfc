/*
 * Holds map operations that work directly on the map given to them: looking for a start point,
 * reading a size typed by the user, resizing and starting over. None of them keeps state between
 * calls or records a step for undo. Resizing and clearing change the map in place.
 */
#include "editor/document/EditTools.h"

#include "game/FusewickMapOps.h"
#include "platform/Exceptions.h"
#include "platform/Integers.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace edittools {

namespace {

[[noreturn]] void RaiseNotAnInteger(const QString& text) {
  throw platform::EConvertError(QString::fromUtf8(platform::messages::kInvalidInteger).arg(text));
}

}  // namespace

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

std::int32_t ParseMapSize(const QString& text) {
  std::string number = text.toStdString();
  // For a text of blanks only, the search returns npos and the whole text is erased.
  number.erase(0, number.find_first_not_of(' '));
  const std::string_view unsignedPart =
      std::string_view(number).substr(number.starts_with('-') || number.starts_with('+') ? 1 : 0);
  std::optional<std::int32_t> value;
  if (!unsignedPart.starts_with('$')) {
    value = platform::ParseInteger(number, platform::kDecimalSyntax);
  } else if (const std::optional<std::int32_t> bits =
                 platform::ParseInteger(unsignedPart, {.plusSign = false, .hexPrefixes = true})) {
    // Hexadecimal digits give the magnitude, which has to fit as a decimal one does.
    const std::int64_t magnitude = static_cast<std::uint32_t>(*bits);
    // The sign is applied in 64 bits, so both ends of the range come out right: "-$80000000" gives
    // -2147483648, while "$80000000" is one too large and is refused.
    const std::int64_t signedValue = number.starts_with('-') ? -magnitude : magnitude;
    if (signedValue >= std::numeric_limits<std::int32_t>::min() &&
        signedValue <= std::numeric_limits<std::int32_t>::max()) {
      value = static_cast<std::int32_t>(signedValue);
    }
  }
  if (!value) {
    RaiseNotAnInteger(text);
  }
  return *value;
}

void ResizeMap(TMap& map, std::int32_t n) {
  SetMapSize(map, n);
  if (n < 2) {
    return;
  }
  // When this cell has no texture either, the cells without texture stay without one.
  const std::string inner = FieldAt(map, 1, 1).Texture;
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
  // Goes over the border as well as the inner cells, so an object or start point on the edge
  // disappears too.
  for (auto& column : map.Fields) {
    for (TFieldType& field : column) {
      field.Object.clear();
      field.Special = special::kNone;
    }
  }
}

}  // namespace edittools
