#pragma once

// The map as players move on it, for the map check's reach and the fairness analysis: one byte a
// cell in one array, with a closed ring around the map so that a step to a side neighbour needs
// no bounds test.

#include "game/MapCheckDetail.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mapcheck::detail {

// What a step onto a cell takes. Start points count as floor, whatever lies under them.
enum class Ground : std::uint8_t { Closed, Floor, Bombable };

class WalkGrid {
 public:
  // Columns are taken as long as the longest; the cells a shorter column lacks are closed.
  explicit WalkGrid(const TMap& map);

  // Every start point in file order, a player's further ones too.
  const std::vector<StartPoint>& StartPoints() const { return mStartPoints; }

  // Number of entries, the ring included.
  std::size_t Size() const { return mGround.size(); }
  std::size_t IndexOf(TMapCell cell) const {
    return (static_cast<std::size_t>(cell.X) + 1) * mStride + static_cast<std::size_t>(cell.Z) + 1;
  }
  Ground At(std::size_t index) const { return mGround[index]; }
  // The index step from a cell to its neighbour in x; the step in z is 1.
  std::size_t Stride() const { return mStride; }
  // The four side neighbours; every cell of the map has them, the ring's cells are closed.
  std::array<std::size_t, 4> Neighbours(std::size_t index) const {
    return {index - mStride, index + mStride, index - 1, index + 1};
  }

 private:
  std::size_t mStride = 0;  // entries per column, the ring's two included
  std::vector<Ground> mGround;
  std::vector<StartPoint> mStartPoints;
};

// The parts of the map players move in without leaving a kind of ground: cells joined side by
// side. A part is filled when one of its cells is first asked for, so the cost stays with the
// map's size however many start points there are.
class Regions {
 public:
  enum class Through { AnyWalkable, FloorOnly };

  Regions(const WalkGrid& grid, Through through);

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // The region of an open cell, filled on first ask.
  std::size_t Of(std::size_t index);
  // The region of a cell already filled, or kNone.
  std::size_t LabelAt(std::size_t index) const {
    return mLabel[index] < mRegions ? mLabel[index] : kNone;
  }
  std::size_t Count() const { return mRegions; }

 private:
  static constexpr std::size_t kUnlabelled = static_cast<std::size_t>(-2);

  void Fill(std::size_t start, std::size_t label);

  const WalkGrid& mGrid;
  std::vector<std::size_t> mLabel;  // region, kUnlabelled for open cells, kNone for the others
  std::size_t mRegions = 0;
};

}  // namespace mapcheck::detail
