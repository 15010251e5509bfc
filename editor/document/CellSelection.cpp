/*
 * Keeps a set of cells as its bounds plus, unless it fills them, one flag per cell inside. An
 * empty mInside therefore means that no cell within the bounds is left out, and Contains relies on
 * that. OfCells builds the tight form from loose cells, and clipping an irregular set goes through
 * it again, so the bounds shrink to what remains. Outline turns the set into straight border
 * lines.
 */
#include "editor/document/CellSelection.h"

#include <algorithm>
#include <limits>

TCellSelection::TCellSelection(TCellRect rectangle) : mBounds(rectangle) {
  if (mBounds.Empty()) {
    mBounds = {};
  }
  mCount = static_cast<std::size_t>(mBounds.Width()) * static_cast<std::size_t>(mBounds.Height());
}

TCellSelection TCellSelection::OfCells(const std::vector<TCellPos>& cells) {
  TCellSelection selection;
  if (cells.empty()) {
    return selection;
  }
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // Starts inside out, so that the first cell replaces all four sides; the early return above
  // keeps these values from being used without a cell.
  TCellRect bounds{kMax, kMax, kMin, kMin};
  for (const TCellPos at : cells) {
    bounds = {std::min(bounds.Left, at.X), std::min(bounds.Top, at.Z), std::max(bounds.Right, at.X),
              std::max(bounds.Bottom, at.Z)};
  }
  selection.mBounds = bounds;
  selection.mInside.assign(
      static_cast<std::size_t>(bounds.Width()) * static_cast<std::size_t>(bounds.Height()), false);
  for (const TCellPos at : cells) {
    // Repeated cells count once. Given (0,0) and (1,1) twice each, counting all four would match
    // the 2 x 2 bounds and pass for a full rectangle.
    if (!selection.mInside[selection.Slot(at.X, at.Z)]) {
      selection.mInside[selection.Slot(at.X, at.Z)] = true;
      ++selection.mCount;
    }
  }
  // A set that fills its bounds is that rectangle, and compares equal to it.
  if (selection.mCount == selection.mInside.size()) {
    selection.mInside.clear();
  }
  return selection;
}

// The bounds come before Slot, whose index is only meaningful for a cell within them.
bool TCellSelection::Contains(TCellPos at) const {
  return !Empty() && mBounds.Contains(at) && (mInside.empty() || mInside[Slot(at.X, at.Z)]);
}

TCellSelection TCellSelection::ClippedTo(std::int32_t size) const {
  if (IsRectangle()) {
    return TCellSelection(mBounds.ClippedTo(size));
  }
  std::vector<TCellPos> cells;
  ForEach([&](TCellPos at) {
    if (at.X >= 0 && at.X < size && at.Z >= 0 && at.Z < size) {
      cells.push_back(at);
    }
  });
  return OfCells(cells);
}

// Edges run along grid lines, where cell x lies between lines x and x + 1. The single cell (2,3)
// is framed by the lines x 2 and 3 and z 3 and 4.
std::vector<TCellSelection::TEdge> TCellSelection::Outline() const {
  if (Empty()) {
    return {};
  }
  const TCellRect& b = mBounds;
  if (IsRectangle()) {
    return {{b.Left, b.Top, b.Right + 1, b.Top},
            {b.Left, b.Bottom + 1, b.Right + 1, b.Bottom + 1},
            {b.Left, b.Top, b.Left, b.Bottom + 1},
            {b.Right + 1, b.Top, b.Right + 1, b.Bottom + 1}};
  }
  std::vector<TEdge> edges;
  // Runs of borders along one line: `differs(i)` tells whether the cell sides at step i border.
  const auto addRuns = [&edges](std::int32_t from, std::int32_t to, const auto& differs,
                                const auto& edgeOf) {
    std::int32_t start = from;
    bool open = false;
    // Goes one step past the end, without asking `differs` there, to close a run still open.
    // Borders at 2, 3 and 5 in the range 2 to 5 give the runs 2 to 4 and 5 to 6.
    for (std::int32_t i = from; i <= to + 1; ++i) {
      const bool border = i <= to && differs(i);
      if (border && !open) {
        start = i;
      } else if (!border && open) {
        edges.push_back(edgeOf(start, i));
      }
      open = border;
    }
  };
  // Lines between rows z - 1 and z, walked along x; then between columns, walked along z.
  for (std::int32_t z = b.Top; z <= b.Bottom + 1; ++z) {
    // Contains is false outside the bounds, so the outermost lines need no case of their own.
    addRuns(
        b.Left, b.Right,
        [&](std::int32_t x) {
          return Contains({x, z - 1}) != Contains({x, z});
        },
        [z](std::int32_t x0, std::int32_t x1) {
          return TEdge{x0, z, x1, z};
        });
  }
  for (std::int32_t x = b.Left; x <= b.Right + 1; ++x) {
    addRuns(
        b.Top, b.Bottom,
        [&](std::int32_t z) {
          return Contains({x - 1, z}) != Contains({x, z});
        },
        [x](std::int32_t z0, std::int32_t z1) {
          return TEdge{x, z0, x, z1};
        });
  }
  return edges;
}
