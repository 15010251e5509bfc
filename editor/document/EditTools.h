#pragma once

// The rules of the editor's tools: what the buttons, pop-up menus and file commands do to a map,
// kept apart from the window and the history so each rule can be checked on its own.

#include "game/FusewickGlobal.h"

#include <QString>

#include <cstdint>
#include <string>

class TMapEdit;

namespace edittools {

// Makes cell (x, z) the one start point of `player` (1..4): the player's start point elsewhere is
// removed, and whatever the cell marked before is replaced. ERangeError outside the grid, before
// anything changes.
void SetStartPoint(TMapEdit& edit, std::int32_t x, std::int32_t z, std::uint8_t player);

// Removes the cell's object; texture, field type and start point stay.
void DeleteObject(TFieldType& cell);

// True when some cell is the start point of any player.
bool HasStartPoint(const TMap& map);

// The size text of the map page as a whole number: optional blanks and sign, then decimal digits
// (or "$" and hexadecimal digits). Raises EConvertError for anything else, overflow included.
std::int32_t ParseMapSize(const QString& text);

// Resizes the map to n by n (ERangeError for a negative n, before anything changes); then every
// cell without texture takes the texture of cell [1][1]. Below 2 there is no such cell and those
// cells stay without texture.
void ResizeMap(TMap& map, std::int32_t n);

// Starts a map over in its current size: border blocks and inner floor, all with `texture`, no
// objects and no start points. Size, background, effects and author stay.
void ClearMap(TMap& map, const std::string& texture);

}  // namespace edittools
