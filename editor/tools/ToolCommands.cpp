// The tools' commands on the clipboard, the selection, the pop-up menu's start points and the
// scatter's popup.

#include "editor/document/MapDocument.h"
#include "editor/tools/ScatterTool.h"
#include "editor/tools/ToolList.h"
#include "editor/tools/ToolManager.h"

#include <string_view>

void TToolManager::Copy() {
  if (mState.Selection) {
    mState.Clipboard = TCellClipboard::Copy(mDocument.Map(), *mState.Selection);
  }
}

void TToolManager::Cut() {
  if (mState.Selection) {
    // A copy of its own, so that both calls below work on the same cells whatever becomes of the
    // selection meanwhile.
    const TCellSelection cells = *mState.Selection;
    // Has to come before ClearCells, or the clipboard would take the emptied cells.
    mState.Clipboard = TCellClipboard::Copy(mDocument.Map(), cells);
    mDocument.ClearCells(mState.Symmetry, cells);
  }
}

void TToolManager::StartPaste() {
  if (!mState.Clipboard.Empty()) {
    mState.Pasting = true;
    mState.Selection.reset();
    // Object mode goes before the paste in InUse, so left on it would take the clicks.
    mState.ObjectMode = false;
    emit Changed();
  }
}

void TToolManager::RotateClipboard() { mState.Clipboard.Rotate(); }

void TToolManager::FlipClipboard() { mState.Clipboard.Flip(); }

void TToolManager::Cancel() {
  mState.Pasting = false;
  mState.Selection.reset();
  // mPressed stays set, unlike in Choose: later moves and the release still reach the tool.
  if (mPressed != nullptr) {
    mPressed->Cancel();
  }
  emit Changed();
}

void TToolManager::Delete(std::optional<TCellPos> marked) {
  TToolContext context = Context();
  if (mState.Selection) {
    InUse().Delete(context, *mState.Selection);
  } else if (marked) {
    // Both corners belong to the rectangle, so the single cell 4, 7 is 4, 7, 4, 7.
    InUse().Delete(context, TCellRect{marked->X, marked->Z, marked->X, marked->Z});
  }
}

void TToolManager::PlaceStartPoint(std::uint8_t player, TCellPos cell) {
  // The tool reads the player from the state, so this is set before the click. The menu's preview
  // ends too, and the overlay goes back to the tool in use.
  mState.Player = player;
  mStartPointShown.reset();
  ClickOnce(*mStartPoint, cell);
}

void TToolManager::ShowStartPoint(std::uint8_t player, std::optional<TCellPos> cell) {
  mState.Player = player;
  mStartPointShown = cell;
  emit Changed();
}

void TToolManager::SelectCells(const TCellSelection& cells) {
  for (const std::unique_ptr<TTool>& tool : mBarTools) {
    if (std::string_view(tool->Info().Id) == kSelectToolId) {
      Choose(*tool);
    }
  }
  // Only after Choose, which can drop the selection.
  if (!cells.Empty()) {
    mState.Selection = cells;
  }
  emit Changed();
}

TScatterPlan TToolManager::Scatter() {
  TToolContext context = Context();
  return RunScatter(context, TScatterRun::New);
}

TScatterPlan TToolManager::ScatterAgain(std::uint64_t seed) {
  // The context refers to mState, so the seed has to be in place before the run.
  mState.Scatter.Seed = seed;
  emit Changed();
  TToolContext context = Context();
  return RunScatter(context, TScatterRun::Again);
}
