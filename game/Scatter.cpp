#include "game/Scatter.h"

#include "game/SeededRandom.h"
#include "game/WalkGrid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace {

using mapcheck::detail::Ground;
using mapcheck::detail::WalkGrid;

// Safe: a start point or a cell within the safe steps of one, which no block may take.
enum class CellState : std::uint8_t { Taken, Free, Safe };

// The state of every cell of an n x n map, index x * n + z. Cells a short column lacks are taken.
class CellStates {
 public:
  CellStates(const TMap& map, std::int32_t safeSteps)
      : mSize(static_cast<std::int32_t>(map.Fields.size())),
        mStates(static_cast<std::size_t>(mSize) * static_cast<std::size_t>(mSize),
                CellState::Taken) {
    for (std::int32_t x = 0; x < mSize; ++x) {
      const std::vector<TFieldType>& column = map.Fields[static_cast<std::size_t>(x)];
      const auto rows = std::min(column.size(), static_cast<std::size_t>(mSize));
      for (std::size_t z = 0; z < rows; ++z) {
        const TFieldType& cell = column[z];
        if (cell.FieldType == fieldtype::kFloor && cell.Object.empty() &&
            cell.Special == special::kNone) {
          mStates[Index({x, static_cast<std::int32_t>(z)})] = CellState::Free;
        }
      }
    }
    MarkSafe(map, safeSteps);
  }

  std::int32_t Size() const { return mSize; }
  std::size_t Index(TCellPos at) const {
    return static_cast<std::size_t>(at.X) * static_cast<std::size_t>(mSize) +
           static_cast<std::size_t>(at.Z);
  }
  CellState At(TCellPos at) const { return mStates[Index(at)]; }

 private:
  // Walks out from every start point over floor, step by step, up to `steps` steps.
  void MarkSafe(const TMap& map, std::int32_t steps) {
    const WalkGrid grid(map);
    std::vector<std::int32_t> left(grid.Size(), -1);  // steps still to go from a reached cell
    std::vector<std::size_t> pending;
    for (const mapcheck::detail::StartPoint& start : grid.StartPoints()) {
      const std::size_t index = grid.IndexOf(start.cell);
      left[index] = steps;
      pending.push_back(index);
    }
    for (std::size_t next = 0; next < pending.size(); ++next) {
      const std::size_t index = pending[next];
      const auto x = static_cast<std::int32_t>(index / grid.Stride()) - 1;
      const auto z = static_cast<std::int32_t>(index % grid.Stride()) - 1;
      // The start point itself too: its images stay as they are, like those of its safe cells.
      if (x < mSize && z < mSize) mStates[Index({x, z})] = CellState::Safe;
      if (left[index] == 0) continue;
      for (const std::size_t neighbour : grid.Neighbours(index)) {
        if (left[neighbour] < 0 && grid.At(neighbour) == Ground::Floor) {
          left[neighbour] = left[index] - 1;
          pending.push_back(neighbour);
        }
      }
    }
  }

  std::int32_t mSize;
  std::vector<CellState> mStates;
};

// The free cells of each group of images that may take a block, in the order of the area's cells.
struct Orbits {
  std::vector<TCellPos> cells;
  std::vector<std::uint32_t> ends;  // orbit i holds cells [ends[i - 1], ends[i])
};

Orbits CollectOrbits(const CellStates& states, const TScatterSettings& settings) {
  const std::int32_t size = states.Size();
  const TScatterArea area = settings.Area.value_or(TScatterArea{1, 1, size - 2, size - 2});
  const std::vector<TCellMapping> mappings = MappingsOf(settings.Symmetry);
  std::vector<bool> seen(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), false);
  Orbits orbits;
  std::vector<TCellPos> images;
  for (std::int32_t x = std::max(area.Left, 0); x <= std::min(area.Right, size - 1); ++x) {
    for (std::int32_t z = std::max(area.Top, 0); z <= std::min(area.Bottom, size - 1); ++z) {
      if (seen[states.Index({x, z})]) continue;
      images.clear();
      for (const TCellMapping mapping : mappings) {
        const TCellPos image = MapCell(mapping, size, {x, z});
        images.push_back(image);
        if (settings.Diagonals) images.push_back({image.Z, image.X});
      }
      // A start point's safe cells keep their images free too, so both sides stay alike.
      bool safe = false;
      for (const TCellPos image : images) {
        safe = safe || states.At(image) == CellState::Safe;
        seen[states.Index(image)] = true;
      }
      if (safe) continue;
      const std::size_t first = orbits.cells.size();
      for (const TCellPos image : images) {
        const bool listed = std::find(orbits.cells.begin() + static_cast<std::ptrdiff_t>(first),
                                      orbits.cells.end(), image) != orbits.cells.end();
        if (!listed && states.At(image) == CellState::Free) orbits.cells.push_back(image);
      }
      if (orbits.cells.size() > first) {
        orbits.ends.push_back(static_cast<std::uint32_t>(orbits.cells.size()));
      }
    }
  }
  return orbits;
}

void CheckShare(double share, const char* what) {
  if (!(share >= 0 && share <= 1)) {
    throw std::invalid_argument(std::string(what) + " outside 0 to 1");
  }
}

// Takes groups in their order while one brings the count nearer to `target` cells.
class Quota {
 public:
  Quota(double share, std::int64_t of) : mTarget(std::llround(share * static_cast<double>(of))) {}
  bool Take(std::int64_t cells) {
    if (2 * (mTarget - mTaken) < cells) return false;
    mTaken += cells;
    return true;
  }
  bool Full() const { return mTaken >= mTarget; }

 private:
  std::int64_t mTarget;
  std::int64_t mTaken = 0;
};

std::uint8_t DrawItem(TSeededRandom& random, const std::array<std::uint32_t, kItemKinds>& weights) {
  const std::uint64_t total = std::accumulate(weights.begin(), weights.end(), std::uint64_t{0});
  std::uint64_t draw = random.Below(total);
  for (std::size_t kind = 0; kind < weights.size(); ++kind) {
    if (draw < weights[kind]) return static_cast<std::uint8_t>(special::kItemBomb + kind);
    draw -= weights[kind];
  }
  return special::kNone;
}

}  // namespace

TScatterPlan PlanScatter(const TMap& map, const TScatterSettings& settings) {
  const TScatterShares& shares = settings.Shares;
  CheckShare(shares.Density, "density");
  CheckShare(shares.Items, "item share");
  const auto weights =
      std::accumulate(shares.ItemWeights.begin(), shares.ItemWeights.end(), std::uint64_t{0});
  if (shares.Items > 0 && weights == 0) {
    throw std::invalid_argument("items without a weight");
  }
  if (shares.SafeSteps < 0) {
    throw std::invalid_argument("negative safe steps");
  }
  const Orbits orbits = CollectOrbits(CellStates(map, shares.SafeSteps), settings);
  const auto cellsOf = [&](std::uint32_t orbit) {
    return static_cast<std::int64_t>(orbits.ends[orbit] -
                                     (orbit == 0 ? 0 : orbits.ends[orbit - 1]));
  };
  TScatterPlan plan{settings.Texture, {}, static_cast<std::int64_t>(orbits.cells.size()), 0};

  TSeededRandom random(settings.Seed);
  std::vector<std::uint32_t> order(orbits.ends.size());
  std::iota(order.begin(), order.end(), 0u);
  random.Shuffle(std::span(order));
  Quota blocks(shares.Density, plan.FreeCells);
  std::vector<std::uint32_t> chosen;
  std::int64_t chosenCells = 0;
  for (const std::uint32_t orbit : order) {
    if (blocks.Full()) break;
    if (blocks.Take(cellsOf(orbit))) {
      chosen.push_back(orbit);
      chosenCells += cellsOf(orbit);
    }
  }
  // The chosen groups lie in random order already: the first ones get the items.
  Quota items(shares.Items, chosenCells);
  plan.Cells.reserve(static_cast<std::size_t>(chosenCells));
  for (const std::uint32_t orbit : chosen) {
    const bool item = !items.Full() && items.Take(cellsOf(orbit));
    const std::uint8_t special = item ? DrawItem(random, shares.ItemWeights) : special::kNone;
    plan.Items += item ? cellsOf(orbit) : 0;
    for (std::uint32_t i = orbits.ends[orbit] - static_cast<std::uint32_t>(cellsOf(orbit));
         i < orbits.ends[orbit]; ++i) {
      plan.Cells.push_back({orbits.cells[i], special});
    }
  }
  return plan;
}

void ApplyScatter(TMap& map, const TScatterPlan& plan) {
  for (const TScatterCell& cell : plan.Cells) {
    ApplyScatterCell(
        map.Fields[static_cast<std::size_t>(cell.At.X)][static_cast<std::size_t>(cell.At.Z)], plan,
        cell);
  }
}

void ApplyScatterCell(TFieldType& field, const TScatterPlan& plan, const TScatterCell& cell) {
  field.FieldType = fieldtype::kBombable;
  field.Texture = plan.Texture;
  field.Special = cell.Special;
}
