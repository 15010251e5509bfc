#pragma once

// The cells the selection holds: a rectangle the select tool drags, or any set of cells (all the
// cells of one texture, field type or object). Copy, cut and Delete act on exactly these cells; a
// rectangle stays a rectangle, so whatever works on rectangles works on it as before.
//
//   TCellSelection dragged = TCellRect::Between(a, b);          // a rectangle
//   TCellSelection matched = TCellSelection::OfCells(cells);    // a set
//   matched.ForEach([&](TCellPos at) { ... });                  // x slowest, z fastest

#include "editor/document/CellClipboard.h"
#include "game/FusewickGlobal.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TCellSelection {
 public:
  TCellSelection() = default;
  // Every cell of the rectangle.
  TCellSelection(TCellRect rectangle);  // NOLINT(google-explicit-constructor): a rectangle is one
  // Exactly these cells (in any order, each once or more); empty when there are none.
  static TCellSelection OfCells(const std::vector<TCellPos>& cells);

  // The smallest rectangle around the cells.
  const TCellRect& Bounds() const { return mBounds; }
  bool IsRectangle() const { return mInside.empty(); }
  bool Empty() const { return mCount == 0; }
  std::size_t Count() const { return mCount; }
  bool Contains(TCellPos at) const;

  // Calls `visit` with every cell, x slowest and z fastest.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (std::int32_t x = mBounds.Left; x <= mBounds.Right; ++x) {
      for (std::int32_t z = mBounds.Top; z <= mBounds.Bottom; ++z) {
        if (mInside.empty() || mInside[Slot(x, z)]) {
          visit(TCellPos{x, z});
        }
      }
    }
  }

  // The same cells, as far as they lie on a size x size map.
  TCellSelection ClippedTo(std::int32_t size) const;

  // One side of a cell between a selected cell and one that is not, in the corners' coordinates
  // (cell (x, z) spans x..x + 1 and z..z + 1); sides in a row along a line are joined into one.
  struct TEdge {
    std::int32_t X0, Z0, X1, Z1;
    bool operator==(const TEdge&) const = default;
  };
  // The selection's outline: the rectangle's four sides, or every border of a set.
  std::vector<TEdge> Outline() const;

  bool operator==(const TCellSelection&) const = default;

 private:
  std::size_t Slot(std::int32_t x, std::int32_t z) const {
    return static_cast<std::size_t>(x - mBounds.Left) * static_cast<std::size_t>(mBounds.Height()) +
           static_cast<std::size_t>(z - mBounds.Top);
  }

  TCellRect mBounds;
  std::vector<bool> mInside;  // over the bounds, by Slot; empty: every cell of them
  std::size_t mCount = 0;
};
