#pragma once

// Maps made by code for the editor's tests, with and without a window.

#include "editor/document/MapDelta.h"
#include "editor/document/MapDocument.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapOps.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace editortest {

// A map as the editor starts one: blocks of "rand" around floor of "boden", background "himmel".
inline TMap StartMap(std::int32_t n = 21) {
  TMap map;
  SetMapSize(map, n);
  FillPlayfield(map, "boden", fieldtype::kFloor);
  FillBorder(map, "rand", fieldtype::kBlock);
  map.Background = "himmel";
  return map;
}

// The map without its animation state, which every frame moves on.
inline TMap Still(TMap map) {
  map.WaterPhase = 0;
  map.CausticFrame = 0;
  return map;
}

// After an edit of `document` on `map`, which was `start`: exactly one step when the map changed
// (none when not), undone to the identical map and made again. Returns the edited map.
inline TMap ExpectOneStep(TMapDocument& document, TMap& map, const TMap& start) {
  TMap after = map;
  EXPECT_EQ(document.StepCount(), after == start ? 0 : 1);
  if (document.CanUndo()) {
    document.Undo();
    EXPECT_EQ(map, start);
    document.Redo();
    EXPECT_EQ(map, after);
  }
  return after;
}

// The step taken back from `after` gives exactly `before`, and made again exactly `after`.
inline void ExpectRoundTrip(const TMap& before, const TMap& after, const TMapDelta& step) {
  TMap map = after;
  step.Apply(map, TMapDelta::Direction::Undo);
  EXPECT_EQ(map, before);
  step.Apply(map, TMapDelta::Direction::Redo);
  EXPECT_EQ(map, after);
}

}  // namespace editortest
