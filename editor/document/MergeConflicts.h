#pragma once

// Settling the conflicts a merge left beside a map (game/MapConflictsFile.h), without any window.

#include "game/MapMerge.h"

class TMapDocument;

namespace mergeconflicts {

// What the map holds where a conflict is, in the parts or values the two sides changed: what
// ours made of it, what theirs made of it, or something else (a cell the map no longer has too).
enum class THolds { Ours, Theirs, Neither };

THolds CellHolds(const TMap& map, const TCellConflict& conflict);
// The map-wide values in conflict; none in conflict hold theirs.
THolds HeaderHolds(const TMap& map, const TMapConflicts& conflicts);

// Makes the conflict's cell what theirs holds, as one step. Where that makes the cell a player's
// start point, the player's start point elsewhere goes, as placing a start point does, so a
// player keeps one. ERangeError, before anything changes, for a cell the map no longer has.
void TakeTheirs(TMapDocument& document, const TCellConflict& conflict);

// Gives the map theirs' map-wide values in conflict, as one step; all but the size, which only
// resizing by hand changes, as theirs' cells beyond ours' size are not in the list.
void TakeTheirHeader(TMapDocument& document, const TMapConflicts& conflicts);

}  // namespace mergeconflicts
