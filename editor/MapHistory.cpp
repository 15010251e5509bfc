/*
 * Keeps one change of the map as an undo step, applying its delta backwards or forwards and then
 * telling the follower.
 */
#include "editor/MapHistory.h"

#include <utility>

TMapChangeCommand::TMapChangeCommand(TMap& map, TMapDelta delta,
                                     std::function<void(const TMapDelta&)> followMap,
                                     TMergeKind kind, std::uint64_t mergeKey)
    : mMap(map),
      mDelta(std::move(delta)),
      mFollowMap(std::move(followMap)),
      mKind(kind),
      mMergeKey(mergeKey) {}

void TMapChangeCommand::undo() {
  mDelta.Apply(mMap, TMapDelta::Direction::Undo);
  mFollowMap(mDelta);
}

void TMapChangeCommand::redo() {
  // QUndoStack calls redo on push, when the map already holds the change; only later calls apply
  // it.
  if (!mPushed) {
    mPushed = true;
    return;
  }
  mDelta.Apply(mMap, TMapDelta::Direction::Redo);
  mFollowMap(mDelta);
}

bool TMapChangeCommand::mergeWith(const QUndoCommand* other) {
  // The stack offers only commands with the same id; differing keys, such as two strokes, stay
  // apart.
  const auto* later = static_cast<const TMapChangeCommand*>(other);
  if (later->mMergeKey != mMergeKey) {
    return false;
  }
  mDelta.Merge(later->mDelta);
  // Typing a name and deleting it again leaves nothing to undo.
  setObsolete(mDelta.Empty());
  return true;
}
