#pragma once

// Maps made by code for the editor's tests, with and without a window.

#include "editor/document/MapDelta.h"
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

// The step taken back from `after` gives exactly `before`, and made again exactly `after`.
inline void ExpectRoundTrip(const TMap& before, const TMap& after, const TMapDelta& step) {
  TMap map = after;
  step.Apply(map, TMapDelta::Direction::Undo);
  EXPECT_EQ(map, before);
  step.Apply(map, TMapDelta::Direction::Redo);
  EXPECT_EQ(map, after);
}

}  // namespace editortest
