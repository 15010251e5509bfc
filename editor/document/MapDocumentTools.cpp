// The document's edits of the tools: each tool's rule run as one step.

#include "editor/document/MapDocument.h"

using maptools::TPaint;

// The counter goes up before it is returned, so two drags get different keys and their steps stay
// apart in the history.
std::uint64_t TMapDocument::BeginStroke() { return ++mStrokeSerial; }

void TMapDocument::PaintLine(TSymmetry symmetry, TCellPos from, TCellPos to, std::int32_t brushSize,
                             const TPaint& paint, std::uint64_t stroke) {
  // Pieces of one drag pass the same number from BeginStroke and merge: (2, 2) to (4, 2), then (4,
  // 2) to (4, 6), are undone together.
  Edit(
      {"Pinsel", "Brush"},
      [&](TMapEdit& edit) { maptools::PaintLine(edit, symmetry, from, to, brushSize, paint); },
      TMergeKind::PaintStroke, stroke);
}

void TMapDocument::PaintRectangle(TSymmetry symmetry, TCellRect area, const TPaint& paint) {
  Edit({"Rechteck", "Rectangle"},
       [&](TMapEdit& edit) { maptools::PaintRectangle(edit, symmetry, area, paint); });
}

// A start point outside the grid raises before anything is painted; filling with the paint already
// there changes no cell.
void TMapDocument::BucketFill(TSymmetry symmetry, TCellPos at, const TPaint& paint) {
  Edit({"Füllen", "Bucket fill"},
       [&](TMapEdit& edit) { maptools::BucketFill(edit, symmetry, at, paint); });
}

// Cells landing beside the map are dropped, and a pasted start point takes that player's old one
// off the map.
void TMapDocument::Paste(TSymmetry symmetry, const TCellClipboard& clipboard, TCellPos pointer) {
  Edit({"Einfügen", "Paste"},
       [&](TMapEdit& edit) { maptools::Paste(edit, symmetry, clipboard, pointer); });
}

// The texture stays; only field type, object and special code are blanked.
void TMapDocument::ClearCells(TSymmetry symmetry, const TCellSelection& cells) {
  Edit({"Ausschneiden", "Cut"},
       [&](TMapEdit& edit) { maptools::ClearCells(edit, symmetry, cells); });
}

void TMapDocument::DeleteObjects(TSymmetry symmetry, const TCellSelection& cells) {
  Edit({"Objekte löschen", "Delete objects"},
       [&](TMapEdit& edit) { maptools::DeleteObjects(edit, symmetry, cells); });
}

void TMapDocument::PutCell(TSymmetry symmetry, TCellPos at, const TFieldType& cell) {
  Edit({"Feld setzen", "Set cell"},
       [&](TMapEdit& edit) { maptools::PutCell(edit, symmetry, at, cell); });
}

void TMapDocument::PlaceObject(TSymmetry symmetry, TCellPos at, const std::string& object) {
  Edit({"Objekt platzieren", "Place object"},
       [&](TMapEdit& edit) { maptools::PlaceObject(edit, symmetry, at, object); });
}

// Moves the player instead of adding a second start: with player 1 at (2, 3), placing it at (5, 5)
// clears the special code at (2, 3).
void TMapDocument::PlaceStartPoint(TSymmetry symmetry, TCellPos at, std::uint8_t player) {
  Edit({"Startpunkt", "Start point"},
       [&](TMapEdit& edit) { maptools::PlaceStartPoint(edit, symmetry, at, player); });
}

void TMapDocument::ReplaceEverywhere(const celluse::TChoice& choice,
                                     const celluse::TChoice& replacement) {
  Edit({"Überall ersetzen", "Replace everywhere"},
       [&](TMapEdit& edit) { celluse::ReplaceEverywhere(edit, choice, replacement); });
}

void TMapDocument::PaintItems(TSymmetry symmetry, TCellPos from, TCellPos to, std::uint8_t item,
                              std::uint64_t stroke) {
  Edit([&](TMapEdit& edit) { maptools::PaintItems(edit, symmetry, from, to, item); },
       TMergeKind::PaintStroke, stroke);
}

void TMapDocument::RemoveItems(TSymmetry symmetry, const TCellSelection& cells) {
  Edit([&](TMapEdit& edit) { maptools::RemoveItems(edit, symmetry, cells); });
}

TScatterPlan TMapDocument::Scatter(const TScatterSettings& settings) {
  TScatterPlan plan;
  const std::uint64_t before = mVersion;
  Edit({"Streuen", "Scatter"}, [&](TMapEdit& edit) {
    plan = PlanScatter(edit.Current(), settings);
    // Must come before the first Cell call, as the count decides how the edit keeps the "before".
    edit.ExpectCells(plan.Cells.size());
    for (const TScatterCell& cell : plan.Cells) {
      ApplyScatterCell(edit.Cell(cell.At.X, cell.At.Z), plan, cell);
    }
  });
  // A plan without cells made no step, and there is nothing to take back again.
  mScatterVersion = mVersion != before ? std::optional(mVersion) : std::nullopt;
  return plan;
}

TScatterPlan TMapDocument::ScatterAgain(const TScatterSettings& settings) {
  // The last scatter is replaced only while it is still the latest change; after another edit, or
  // a scatter that placed nothing (empty mScatterVersion), the new one goes on top.
  if (mScatterVersion != mVersion || !CanUndo()) {
    return Scatter(settings);
  }
  // Undone first, so that the new plan is made from the map without the old scatter.
  Undo();
  try {
    return Scatter(settings);
  } catch (...) {
    // Refused settings leave the last result where it was.
    Redo();
    // Noted afresh after Undo and Redo, so that the next call still recognises the restored
    // scatter as the latest.
    mScatterVersion = mVersion;
    throw;
  }
}
