/*
 * Flattens the map into one array of ground kinds and labels its joined parts by flood fill. The
 * grid is complete once constructed. Regions marks each entry as open or not up front, but numbers
 * a part only when Of first meets one of its cells.
 */
#include "game/WalkGrid.h"

#include <algorithm>

namespace mapcheck::detail {

namespace {

Ground GroundOf(const TFieldType& field) {
  if (IsStartPoint(field)) {
    return Ground::Floor;
  }
  const FieldRule* rule = RuleOf(field.FieldType);
  if (rule == nullptr || !rule->walkable) {
    return Ground::Closed;
  }
  return rule->needsBomb ? Ground::Bombable : Ground::Floor;
}

}  // namespace

WalkGrid::WalkGrid(const TMap& map) {
  std::size_t rows = 0;
  for (const std::vector<TFieldType>& column : map.Fields) {
    rows = std::max(rows, column.size());
  }
  // With 3 columns of up to 4 cells the stride is 6, the array has 5 * 6 = 30 entries, and cell
  // (0, 0) lands at 7.
  mStride = rows + 2;
  mGround.assign((map.Fields.size() + 2) * mStride, Ground::Closed);
  ForEachCell(map, [&](TMapCell cell, const TFieldType& field) {
    mGround[IndexOf(cell)] = GroundOf(field);
    if (IsStartPoint(field)) {
      mStartPoints.push_back({field.Special - special::kPlayer1 + 1, cell});
    }
  });
}

Regions::Regions(const WalkGrid& grid, Through through) : mGrid(grid) {
  mLabel.reserve(grid.Size());
  for (std::size_t i = 0; i < grid.Size(); ++i) {
    const Ground ground = grid.At(i);
    const bool open =
        through == Through::FloorOnly ? ground == Ground::Floor : ground != Ground::Closed;
    mLabel.push_back(open ? kUnlabelled : kNone);
  }
}

std::size_t Regions::Of(std::size_t index) {
  if (mLabel[index] == kUnlabelled) {
    Fill(index, mRegions++);
  }
  return mLabel[index];
}

void Regions::Fill(std::size_t start, std::size_t label) {
  std::vector<std::size_t> pending{start};
  mLabel[start] = label;
  while (!pending.empty()) {
    const std::size_t cell = pending.back();
    pending.pop_back();
    for (const std::size_t next : mGrid.Neighbours(cell)) {
      if (mLabel[next] == kUnlabelled) {
        // Labelled when pushed, so no cell is queued twice; the ring's kNone stops the fill inside
        // the array.
        mLabel[next] = label;
        pending.push_back(next);
      }
    }
  }
}

}  // namespace mapcheck::detail
