#pragma once

// Settling the conflicts a merge left beside a map (game/MapConflictsFile.h), without any window.

#include "game/MapMerge.h"

class TMapDocument;

namespace mergeconflicts {

// Makes the conflict's cell what theirs holds, as one step. Where that makes the cell a player's
// start point, the player's start point elsewhere goes, as placing a start point does, so a
// player keeps one. ERangeError, before anything changes, for a cell the map no longer has.
void TakeTheirs(TMapDocument& document, const TCellConflict& conflict);

}  // namespace mergeconflicts
