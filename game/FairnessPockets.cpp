// Each player's pocket and how much of it the player's best first bomb leaves unburnt.
#include "game/FairnessDetail.h"

#include <algorithm>
#include <limits>

namespace fairness::detail {

namespace {

using mapcheck::detail::Ground;
using mapcheck::detail::Regions;

// For each cell, the floor cells in a row beside it in one direction: the neighbour `step` away
// towards lower indices, or towards higher ones. The sweep meets the neighbour's run first.
void RunsBeside(const WalkGrid& grid, std::size_t step, bool towardsLower,
                std::vector<std::int32_t>& run) {
  const std::size_t size = grid.Size();
  const auto extend = [&](std::size_t cell, std::size_t neighbour) {
    run[cell] = grid.At(neighbour) == Ground::Floor ? run[neighbour] + 1 : 0;
  };
  if (towardsLower) {
    for (std::size_t cell = step; cell < size; ++cell) extend(cell, cell - step);
  } else {
    for (std::size_t cell = size - step; cell-- > 0;) extend(cell, cell + step);
  }
}

// The cells a bomb on each floor cell burns: the cell, and in each direction the floor cells up
// to the range, stopping before the first cell that is no floor. Four sweeps, whatever the range.
std::vector<std::int32_t> BlastSizes(const WalkGrid& grid, std::int32_t range) {
  std::vector<std::int32_t> blast(grid.Size(), 1);
  std::vector<std::int32_t> run(grid.Size(), 0);
  for (const std::size_t step : {grid.Stride(), std::size_t{1}}) {
    for (const bool towardsLower : {true, false}) {
      RunsBeside(grid, step, towardsLower, run);
      for (std::size_t cell = 0; cell < grid.Size(); ++cell) {
        blast[cell] += std::min(run[cell], range);
      }
    }
  }
  return blast;
}

}  // namespace

void MeasurePockets(const WalkGrid& grid, const std::vector<PlayerStart>& starts,
                    std::int32_t flameRange, TFairness& fairness) {
  std::vector<TPlayerFairness>& players = fairness.Players;
  Regions pockets(grid, Regions::Through::FloorOnly);
  std::vector<std::size_t> pocketOf;
  pocketOf.reserve(starts.size());
  for (const PlayerStart& start : starts) {
    pocketOf.push_back(pockets.Of(start.index));
  }
  // A blast never leaves the floor, so it stays inside the pocket of its bomb: the best bomb is
  // the one with the smallest blast.
  const std::vector<std::int32_t> blast = BlastSizes(grid, std::max(flameRange, 0));
  std::vector<std::int64_t> cells(pockets.Count(), 0);
  std::vector<std::int32_t> smallestBlast(pockets.Count(),
                                          std::numeric_limits<std::int32_t>::max());
  for (std::size_t cell = 0; cell < grid.Size(); ++cell) {
    if (const std::size_t pocket = pockets.LabelAt(cell); pocket != Regions::kNone) {
      ++cells[pocket];
      smallestBlast[pocket] = std::min(smallestBlast[pocket], blast[cell]);
    }
  }
  for (std::size_t i = 0; i < starts.size(); ++i) {
    players[i].Pocket = cells[pocketOf[i]];
    players[i].Escape = cells[pocketOf[i]] - smallestBlast[pocketOf[i]];
  }
  TFairnessCells& kept = fairness.Cells;
  // The grid is as long as the longest column; beyond it, and in a shorter column's missing
  // cells, which are closed, no pocket lies.
  const auto rows = std::min(kept.Size, static_cast<std::int32_t>(grid.Stride()) - 2);
  for (std::int32_t x = 0; x < kept.Size; ++x) {
    for (std::int32_t z = 0; z < rows; ++z) {
      const std::size_t pocket = pockets.LabelAt(grid.IndexOf({x, z}));
      std::uint8_t bits = 0;
      for (std::size_t i = 0; i < starts.size(); ++i) {
        if (pocket != Regions::kNone && pocketOf[i] == pocket) {
          bits = static_cast<std::uint8_t>(bits | (1u << (starts[i].player - 1)));
        }
      }
      kept.Pockets[static_cast<std::size_t>(x) * static_cast<std::size_t>(kept.Size) +
                   static_cast<std::size_t>(z)] = bits;
    }
  }
}

}  // namespace fairness::detail
