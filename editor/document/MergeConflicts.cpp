/*
 * Tells which side of a merge conflict a map holds at the moment, and puts theirs into it. The
 * queries keep no record of earlier choices: they compare the map with what each side would make
 * of it, so the answer follows later edits. The two Take functions change the map through the
 * document.
 */
#include "editor/document/MergeConflicts.h"

#include "editor/document/MapDocument.h"
#include "game/FusewickMapOps.h"

namespace mergeconflicts {

namespace {

// The sign tests come first because the casts would turn a negative coordinate into a huge index;
// X is proven before it picks the column whose length bounds Z.
bool OnMap(const TMap& map, TCellPos at) {
  return at.X >= 0 && at.Z >= 0 && static_cast<std::size_t>(at.X) < map.Fields.size() &&
         static_cast<std::size_t>(at.Z) < map.Fields[static_cast<std::size_t>(at.X)].size();
}

bool HoldsSide(const TMapHeader& current, const THeaderChange& side) {
  for (const TMapProperty property : side.Properties) {
    if (!SameProperty(current, side.New, property)) {
      return false;
    }
  }
  return true;
}

}  // namespace

THolds CellHolds(const TMap& map, const TCellConflict& conflict) {
  const TCellPos at = conflict.Theirs.At;
  if (!OnMap(map, at)) {
    return THolds::Neither;
  }
  const TFieldType& cell = FieldAt(map, at.X, at.Z);
  // Theirs is held when taking it would change nothing, as TakeTheirs puts this very cell.
  if (DifferingParts(cell, TheirsCell(cell, conflict)) == 0) {
    return THolds::Theirs;
  }
  // Ours is theirs with the sides swapped.
  if (DifferingParts(cell, TheirsCell(cell, {conflict.Theirs, conflict.Ours})) == 0) {
    return THolds::Ours;
  }
  return THolds::Neither;
}

THolds HeaderHolds(const TMap& map, const TMapConflicts& conflicts) {
  const TMapHeader current = TMapHeader::Of(map);
  if (HoldsSide(current, conflicts.Theirs)) {
    return THolds::Theirs;
  }
  return HoldsSide(current, conflicts.Ours) ? THolds::Ours : THolds::Neither;
}

void TakeTheirs(TMapDocument& document, const TCellConflict& conflict) {
  const TCellPos at = conflict.Theirs.At;
  // Symmetry is off so that settling one conflict leaves the symmetric cells alone.
  document.PutCell(TSymmetry::Off, at, TheirsCell(FieldAt(document.Map(), at.X, at.Z), conflict));
}

void TakeTheirHeader(TMapDocument& document, const TMapConflicts& conflicts) {
  document.Edit([&](TMapEdit& edit) {
    // Starting from the map's current header keeps the values that are not in conflict.
    TMapHeader header = TMapHeader::Of(edit.Current());
    for (const TMapProperty property : conflicts.Theirs.Properties) {
      CopyProperty(conflicts.Theirs.New, header, property);
    }
    header.ApplyTo(edit.Settings());
  });
}

}  // namespace mergeconflicts
