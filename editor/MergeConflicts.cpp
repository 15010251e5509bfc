/*
 * Resolves a conflict by putting their cell into the map as one edit.
 */
#include "editor/MergeConflicts.h"

#include "editor/EditTools.h"
#include "editor/MapDocument.h"
#include "editor/MapEdit.h"

namespace mergeconflicts {

void TakeTheirs(TMapDocument& document, const TCellConflict& conflict) {
  const TCellPos at = conflict.Theirs.At;
  document.Edit([&](TMapEdit& edit) {
    TFieldType& cell = edit.Cell(at.X, at.Z);
    cell = TheirsCell(cell, conflict);
    // A start point also has to leave its old cell, as each player has one.
    if (cell.Special >= special::kPlayer1 && cell.Special <= special::kPlayer4) {
      edittools::SetStartPoint(edit, at.X, at.Z, cell.Special);
    }
  });
}

}  // namespace mergeconflicts
