#pragma once

// The rules of the map page's buttons and the file commands: what they do to a map, kept apart
// from the window and the history so each rule can be checked on its own. The tools' rules are
// editor/document/MapTools.h.

#include "game/FusewickGlobal.h"

#include <QString>

#include <cstdint>
#include <string>

namespace edittools {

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
