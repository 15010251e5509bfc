#pragma once

// One step of the map's undo history: a recorded change that the undo stack can take back and
// make again. The change itself is made before the step is pushed.

#include "editor/document/MapDelta.h"
#include "platform/Language.h"

#include <QUndoCommand>

#include <cstdint>
#include <functional>

// Steps of these kinds merge with the step before them when both carry the same key: a whole
// paint stroke (or any tool's drag), or a run of typing in the author box, is one step.
enum class TMergeKind { None = -1, PaintStroke = 1, AuthorText = 2 };

class TMapChangeCommand : public QUndoCommand {
 public:
  // Runs after every undo and redo with the step and the direction it was applied in.
  using Applied = std::function<void(const TMapDelta& step, TMapDelta::Direction direction)>;

  // `name` is what the history calls the step ("Pinsel", "Füllen", ...), in both languages.
  TMapChangeCommand(TMap& map, TMapDelta delta, Applied applied, TMergeKind kind = TMergeKind::None,
                    std::uint64_t mergeKey = 0, platform::TText name = kUnnamedStep);

  // What an edit without a name of its own is called.
  static constexpr platform::TText kUnnamedStep{"Änderung", "Change"};
  const platform::TText& Name() const { return mName; }

  void undo() override;
  void redo() override;
  int id() const override { return static_cast<int>(mKind); }
  // Steps that change the map's size never merge.
  bool mergeWith(const QUndoCommand* other) override;

 private:
  TMap& mMap;
  TMapDelta mDelta;
  Applied mApplied;
  TMergeKind mKind;
  std::uint64_t mMergeKey;
  platform::TText mName;
  bool mPushed = false;  // the push's redo finds the change already made
};
