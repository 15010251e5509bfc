#pragma once

// Operations that shape a map: resize it, fill its border, fill its inner playfield.

#include "game/FusewickGlobal.h"
#include "platform/InputLimits.h"

#include <cstdint>
#include <string>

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

// The cell at (x, z); raises ERangeError outside the grid.
TFieldType& FieldAt(TMap& map, std::int32_t x, std::int32_t z);
const TFieldType& FieldAt(const TMap& map, std::int32_t x, std::int32_t z);
