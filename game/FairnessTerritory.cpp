// The least costs from each start, and the territories they give.
#include "game/FairnessDetail.h"

#include <cstdint>
#include <limits>

namespace fairness::detail {

namespace {

using mapcheck::detail::ForEachCell;
using mapcheck::detail::Ground;

constexpr std::int64_t kUnreached = std::numeric_limits<std::int64_t>::max();

// The least cost from a start to every cell. A step costs what the cell stepped onto costs, so
// the cells entered at one price are reached in the order of their cost: a queue for each price
// keeps them in order, and the first cost a cell is given is its least (Dijkstra without a heap).
class WalkCosts {
 public:
  WalkCosts(const WalkGrid& grid, std::int64_t bombCost)
      : mGrid(grid), mBombStep(1 + bombCost), mCost(grid.Size(), kUnreached) {}

  // The costs from `start`; those of the last search are forgotten.
  void Search(std::size_t start) {
    for (const std::size_t cell : mFloor) mCost[cell] = kUnreached;
    for (const std::size_t cell : mBombable) mCost[cell] = kUnreached;
    mFloor.assign(1, start);
    mBombable.clear();
    mCost[start] = 0;
    std::size_t nextFloor = 0;
    std::size_t nextBombable = 0;
    while (nextFloor < mFloor.size() || nextBombable < mBombable.size()) {
      const bool floorFirst =
          nextBombable == mBombable.size() ||
          (nextFloor < mFloor.size() && mCost[mFloor[nextFloor]] <= mCost[mBombable[nextBombable]]);
      const std::size_t cell = floorFirst ? mFloor[nextFloor++] : mBombable[nextBombable++];
      for (const std::size_t next : mGrid.Neighbours(cell)) {
        if (mCost[next] != kUnreached) continue;
        const Ground ground = mGrid.At(next);
        if (ground == Ground::Floor) {
          mCost[next] = mCost[cell] + 1;
          mFloor.push_back(next);
        } else if (ground == Ground::Bombable) {
          mCost[next] = mCost[cell] + mBombStep;
          mBombable.push_back(next);
        }
      }
    }
  }

  std::int64_t CostOf(std::size_t cell) const { return mCost[cell]; }

  // Calls visit(cell, cost) for every cell the last search reached.
  template <typename Visit>
  void ForEachReached(Visit&& visit) const {
    for (const std::size_t cell : mFloor) visit(cell, mCost[cell]);
    for (const std::size_t cell : mBombable) visit(cell, mCost[cell]);
  }

 private:
  const WalkGrid& mGrid;
  const std::int64_t mBombStep;
  std::vector<std::int64_t> mCost;
  std::vector<std::size_t> mFloor;     // reached floor cells in the order of their cost
  std::vector<std::size_t> mBombable;  // the same for bombable blocks
};

// Who reaches a cell first: one player's index among the starts, or one of these.
constexpr std::uint8_t kNobody = 0xFF;
constexpr std::uint8_t kContested = 0xFE;

std::optional<std::int64_t> Reached(std::int64_t cost) {
  return cost == kUnreached ? std::nullopt : std::optional<std::int64_t>(cost);
}

}  // namespace

void MeasureTerritories(const TMap& map, const WalkGrid& grid,
                        const std::vector<PlayerStart>& starts, std::int32_t bombCost,
                        TFairness& fairness) {
  WalkCosts costs(grid, std::max<std::int64_t>(bombCost, 0));
  std::vector<std::int64_t> least(grid.Size(), kUnreached);
  std::vector<std::uint8_t> owner(grid.Size(), kNobody);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    costs.Search(starts[i].index);
    costs.ForEachReached([&](std::size_t cell, std::int64_t cost) {
      if (cost < least[cell]) {
        least[cell] = cost;
        owner[cell] = static_cast<std::uint8_t>(i);
      } else if (cost == least[cell]) {
        owner[cell] = kContested;
      }
    });
    TPlayerFairness& player = fairness.Players[i];
    for (const PlayerStart& other : starts) {
      if (other.player == starts[i].player) continue;
      const std::optional<std::int64_t> cost = Reached(costs.CostOf(other.index));
      player.CostTo.push_back({other.player, cost});
      if (cost && (!player.NearestOpponent || *cost < *player.NearestOpponent)) {
        player.NearestOpponent = cost;
      }
    }
  }
  TFairnessCells& kept = fairness.Cells;
  ForEachCell(map, [&](TMapCell at, const TFieldType& field) {
    const std::size_t cell = grid.IndexOf(at);
    if (kept.Size > 0 && at.Z < kept.Size) {
      kept.Owner[static_cast<std::size_t>(at.X) * static_cast<std::size_t>(kept.Size) +
                 static_cast<std::size_t>(at.Z)] =
          owner[cell] == kContested ? TFairnessCells::kContested
          : owner[cell] == kNobody  ? TFairnessCells::kNobody
                                    : starts[owner[cell]].player;
    }
    if (owner[cell] == kContested) {
      ++fairness.Contested;
    } else if (owner[cell] != kNobody) {
      TPlayerFairness& player = fairness.Players[owner[cell]];
      ++player.Territory;
      player.TerritoryBombable += grid.At(cell) == Ground::Bombable ? 1 : 0;
      if (mapcheck::IsItem(field.Special)) {
        ++player.TerritoryItems[field.Special - special::kItemBomb];
      }
    }
  });
}

}  // namespace fairness::detail
