#include "editor/document/MergeConflicts.h"

#include "editor/document/MapDocument.h"
#include "game/FusewickMapOps.h"

namespace mergeconflicts {

void TakeTheirs(TMapDocument& document, const TCellConflict& conflict) {
  const TCellPos at = conflict.Theirs.At;
  document.PutCell(TSymmetry::Off, at, TheirsCell(FieldAt(document.Map(), at.X, at.Z), conflict));
}

}  // namespace mergeconflicts
