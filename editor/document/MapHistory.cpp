/*
 * Takes a recorded change back or makes it again on the map, then reports the step and direction
 * through the callback, which therefore sees the map already changed.
 */
#include "editor/document/MapHistory.h"

#include <utility>

TMapChangeCommand::TMapChangeCommand(TMap& map, TMapDelta delta, Applied applied, TMergeKind kind,
                                     std::uint64_t mergeKey, platform::TText name)
    : mMap(map),
      mDelta(std::move(delta)),
      mApplied(std::move(applied)),
      mKind(kind),
      mMergeKey(mergeKey),
      mName(name) {
  setText(QString::fromUtf8(name.German));
}

void TMapChangeCommand::undo() {
  mDelta.Apply(mMap, TMapDelta::Direction::Undo);
  mApplied(mDelta, TMapDelta::Direction::Undo);
}

void TMapChangeCommand::redo() {
  // QUndoStack::push calls redo at once; that first call neither applies the delta nor runs the
  // callback.
  if (!mPushed) {
    mPushed = true;
    return;
  }
  mDelta.Apply(mMap, TMapDelta::Direction::Redo);
  mApplied(mDelta, TMapDelta::Direction::Redo);
}

bool TMapChangeCommand::mergeWith(const QUndoCommand* other) {
  // The cast holds because the stack offers only commands with the same id.
  const auto* later = static_cast<const TMapChangeCommand*>(other);
  if (later->mMergeKey != mMergeKey || mDelta.SizeChanged() || later->mDelta.SizeChanged()) {
    return false;
  }
  mDelta.Merge(later->mDelta);
  // Typing a name and deleting it again leaves nothing to undo.
  setObsolete(mDelta.Empty());
  return true;
}
