#pragma once

// The three-way merge of two maps that both began as the same base map, per cell and per map-wide
// value: a change on one side is taken, the same change on both sides once, and different changes
// of the same cell or value are a conflict. Each player keeps one start point: when both sides
// moved the same player's start point, to different cells, the cells where they disagree are a
// conflict too. When only one side resized the map, the other side's changes inside the new size
// are kept and those beyond it dropped (and listed); two different new sizes are a conflict.
//
//   TMapMerge merge = MergeMaps(base, ours, theirs);
//   if (merge.Conflicts.Empty()) ApplyMerge(ours, merge);

#include "game/FusewickGlobal.h"
#include "game/MapDiff.h"

#include <vector>

// A cell both sides changed, each change as the diff from the base gives it. At a start point
// conflict one side may have left the cell as it was (Parts 0).
struct TCellConflict {
  TCellChange Ours;
  TCellChange Theirs;
};

struct TMapConflicts {
  // Only the map-wide values that conflict, each side's change from the base.
  THeaderChange Ours;
  THeaderChange Theirs;
  std::vector<TCellConflict> Cells;  // in file order

  bool Empty() const { return Ours.Properties.empty() && Cells.empty(); }
};

struct TMapMerge {
  TMapConflicts Conflicts;
  // Cell changes of the side that kept the size, beyond the size the other side gave the map.
  std::vector<TCellChange> DroppedOurs;
  std::vector<TCellChange> DroppedTheirs;
  // The merged map is ours with these taken from theirs.
  TMapHeader Merged;
  std::vector<TCellChange> FromTheirs;
  int PropertiesFromTheirs = 0;
};

TMapMerge MergeMaps(const TMap& base, const TMap& ours, const TMap& theirs);

// Makes `ours` the merged map. Only a merge without conflicts has one.
void ApplyMerge(TMap& ours, const TMapMerge& merge);

// The cell as theirs holds it, made from `current` (ours): the parts only ours changed go back to
// the base, the parts theirs changed take theirs' values, the rest stays.
TFieldType TheirsCell(const TFieldType& current, const TCellConflict& conflict);
