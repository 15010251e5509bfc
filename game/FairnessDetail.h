#pragma once

// The fairness analysis's parts, shared by its files and the map check.

#include "game/Fairness.h"
#include "game/MapCheckDetail.h"
#include "game/WalkGrid.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fairness::detail {

using mapcheck::detail::FindingList;
using mapcheck::detail::WalkGrid;

struct PlayerStart {
  std::uint8_t player;  // 1 to 4
  TMapCell cell;
  std::size_t index;  // in the walk grid
};

// The figures of every player, with the findings added to `findings`.
TFairness MeasureFairness(const TMap& map, const WalkGrid& grid, const TFairnessOptions& options,
                          FindingList& findings);

// Pocket and Escape of each player; `fairness.Players` has one entry for each start, in their
// order. Marks the pockets in `fairness.Cells` when it is kept.
void MeasurePockets(const WalkGrid& grid, const std::vector<PlayerStart>& starts,
                    std::int32_t flameRange, TFairness& fairness);

// Territories, the costs between the players and the contested cells; each cell's owner in
// `fairness.Cells` when it is kept.
void MeasureTerritories(const TMap& map, const WalkGrid& grid,
                        const std::vector<PlayerStart>& starts, std::int32_t bombCost,
                        TFairness& fairness);

// One finding for each cell that differs from an image under the symmetry, and for each start
// point whose image is not the start point of the player the symmetry maps its player to.
void AddSymmetryBreaks(const TMap& map, TSymmetry symmetry, FindingList& findings);

}  // namespace fairness::detail
