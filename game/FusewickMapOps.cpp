/*
 * Resizes a map's grid and paints its outer ring or the area inside it. The grid is a vector of
 * columns, and both fills write through the bounds-checked FieldAt, so a missing cell raises
 * ERangeError instead of being written.
 */
#include "game/FusewickMapOps.h"

#include "platform/Exceptions.h"

#include <cstddef>

void SetMapSize(TMap& map, std::int32_t n) {
  if (n < 0) {
    throw platform::ERangeError();
  }
  if (n > kMaxMapSize) {
    throw platform::EOutOfMemory();
  }
  const auto size = static_cast<std::size_t>(n);
  map.Fields.resize(size);
  for (std::vector<TFieldType>& column : map.Fields) {
    column.resize(size);
  }
  // The cell under the mouse may have moved or gone; the next frame finds it again.
  if (&map == &Map) {
    SelectedField = nullptr;
  }
}

void FillBorder(TMap& map, const std::string& texture, std::uint8_t fieldType) {
  const auto n = static_cast<std::int32_t>(map.Fields.size());
  const auto set = [&](std::int32_t x, std::int32_t z) {
    TFieldType& cell = FieldAt(map, x, z);
    cell.Texture = texture;
    cell.FieldType = fieldType;
  };
  // Corners are set more than once, to the same values. An empty grid skips the loop, so n - 1 is
  // never used as -1.
  for (std::int32_t k = 0; k < n; ++k) {
    set(k, 0);
    set(k, n - 1);
    set(0, k);
    set(n - 1, k);
  }
}

void FillPlayfield(TMap& map, const std::string& texture, std::int32_t fieldType) {
  // The conversion wraps modulo 256: 258 becomes 2, -1 becomes 255.
  const auto lowByte = static_cast<std::uint8_t>(fieldType);
  const auto n = static_cast<std::int32_t>(map.Fields.size());
  for (std::int32_t x = 1; x <= n - 2; ++x) {
    const auto length = static_cast<std::int32_t>(map.Fields[static_cast<std::size_t>(x)].size());
    for (std::int32_t z = 1; z <= length - 2; ++z) {
      TFieldType& cell = FieldAt(map, x, z);
      cell.Texture = texture;
      cell.FieldType = lowByte;
    }
  }
}

void RaiseCellOutsideGrid() { throw platform::ERangeError(); }
