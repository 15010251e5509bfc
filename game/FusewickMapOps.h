#pragma once

// Operations that shape a map: resize it, fill its border, fill its inner playfield.

#include "game/FusewickGlobal.h"
#include "platform/InputLimits.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Largest number of cells per side a map may have. Far beyond any arena; it keeps a broken size
// line from asking for more memory than the machine has.
inline constexpr std::int32_t kMaxMapSize = platform::limits::kMaxMapSide;

// Resizes the grid to n by n. Cells inside the old and the new size keep their contents; new
// cells start zeroed. Raises ERangeError for a negative n and EOutOfMemory above kMaxMapSize,
// both before anything changes. Resizing the global Map clears SelectedField.
void SetMapSize(TMap& map, std::int32_t n);

// Sets Texture and FieldType of every cell of the outer ring; Object and Special stay.
// The grid is taken as square; a shorter column raises ERangeError.
void FillBorder(TMap& map, const std::string& texture, std::uint8_t fieldType);

// Sets Texture and FieldType (its low byte) of every cell inside the border.
void FillPlayfield(TMap& map, const std::string& texture, std::int32_t fieldType);

// Raises ERangeError for a cell outside the grid.
[[noreturn]] void RaiseCellOutsideGrid();

// The cell at (x, z); raises ERangeError outside the grid. Inline: loops over the map's cells ask
// for every one of them.
inline const TFieldType& FieldAt(const TMap& map, std::int32_t x, std::int32_t z) {
  if (x < 0 || static_cast<std::size_t>(x) >= map.Fields.size()) {
    RaiseCellOutsideGrid();
  }
  const std::vector<TFieldType>& column = map.Fields[static_cast<std::size_t>(x)];
  if (z < 0 || static_cast<std::size_t>(z) >= column.size()) {
    RaiseCellOutsideGrid();
  }
  return column[static_cast<std::size_t>(z)];
}

inline TFieldType& FieldAt(TMap& map, std::int32_t x, std::int32_t z) {
  return const_cast<TFieldType&>(FieldAt(static_cast<const TMap&>(map), x, z));
}
