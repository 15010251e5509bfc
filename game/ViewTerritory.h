#pragma once

// The territory overlay: each player's territory tinted in the player's colour, contested cells
// grey, and every pocket outlined, over the map like the grid. Made once for each analysis, since
// a large map has many cells, and drawn in every frame while it is shown.
//
//   const overlay::TTerritoryPicture picture(AnalyseFairness(map, {.KeepCells = true}).Cells, map);
//   picture.Draw();  // after the frame, with its camera

#include "game/Fairness.h"
#include "game/FusewickGlobal.h"

#include <cstdint>
#include <vector>

namespace overlay {

class TTerritoryPicture {
 public:
  struct TVertex {
    float X = 0;
    float Y = 0;
    float Z = 0;
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    std::uint8_t Alpha = 0;
  };

  TTerritoryPicture() = default;
  // From the cells of an analysis of `map` (TFairnessOptions::KeepCells); `map` gives each cell's
  // height, the top of a block standing on it.
  TTerritoryPicture(const TFairnessCells& cells, const TMap& map);

  // Quads of four corners: a run of cells along z of one owner and height, tinted.
  const std::vector<TVertex>& Tints() const { return mTints; }
  // Lines of two ends: the pockets' edges towards the cells beside them.
  const std::vector<TVertex>& Outlines() const { return mOutlines; }

  // Over the frame just drawn, with its camera; every GL state it changes is put back. The map's
  // blocks hide what lies behind them, as they hide the grid.
  void Draw() const;

 private:
  std::vector<TVertex> mTints;
  std::vector<TVertex> mOutlines;
};

}  // namespace overlay
