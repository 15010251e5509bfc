/*
 * Copies map cells into a block stored row by row, turns or mirrors the block, and works out where
 * it lands on a paste. Copy clips the selection to the map first and stores every cell of the
 * bounds, while mTaken marks the selected ones only if the selection is no plain rectangle. Rotate
 * and Flip must move both arrays alike, and they call Revise so that users of the revision notice
 * the change.
 */
#include "editor/document/CellClipboard.h"

#include "editor/document/CellSelection.h"
#include "game/FusewickMapOps.h"

#include <algorithm>
#include <cstddef>

namespace {

// Shared by all clipboards, so two copies made one after the other never get the same number. The
// first is 1; 0 stays with a clipboard that was never filled.
std::uint64_t gLastRevision = 0;  // on the user-interface thread only

std::size_t Index(std::int32_t dx, std::int32_t dz, std::int32_t width) {
  return static_cast<std::size_t>(dz) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(dx);
}

}  // namespace

TCellRect TCellRect::Between(TCellPos a, TCellPos b) {
  return {std::min(a.X, b.X), std::min(a.Z, b.Z), std::max(a.X, b.X), std::max(a.Z, b.Z)};
}

// On a map of size 16, columns 14 to 18 become 14 to 15. An empty result takes the default form,
// so that all of them compare equal.
TCellRect TCellRect::ClippedTo(std::int32_t size) const {
  if (Empty()) {
    return {};
  }
  const TCellRect clipped{std::max(Left, 0), std::max(Top, 0), std::min(Right, size - 1),
                          std::min(Bottom, size - 1)};
  return clipped.Empty() ? TCellRect{} : clipped;
}

void TCellClipboard::Revise() { mRevision = ++gLastRevision; }

TCellClipboard TCellClipboard::Copy(const TMap& map, TCellRect area) {
  return Copy(map, TCellSelection(area));
}

TCellClipboard TCellClipboard::Copy(const TMap& map, const TCellSelection& selection) {
  TCellClipboard clipboard;
  clipboard.Revise();
  const TCellSelection taken = selection.ClippedTo(static_cast<std::int32_t>(map.Fields.size()));
  const TCellRect on = taken.Bounds();
  if (taken.Empty()) {
    return clipboard;
  }
  clipboard.mWidth = on.Width();
  clipboard.mHeight = on.Height();
  clipboard.mCells.reserve(Index(0, clipboard.mHeight, clipboard.mWidth));
  for (std::int32_t z = on.Top; z <= on.Bottom; ++z) {
    for (std::int32_t x = on.Left; x <= on.Right; ++x) {
      const TFieldType& cell = FieldAt(map, x, z);
      TFieldType saved;
      saved.Texture = cell.Texture;
      saved.Object = cell.Object;
      saved.FieldType = cell.FieldType;
      saved.Special = cell.Special;
      clipboard.mCells.push_back(std::move(saved));
      // Cells in holes are stored as well, because At and Has rely on both arrays using the index
      // dz * width + dx.
      if (!taken.IsRectangle()) {
        clipboard.mTaken.push_back(taken.Contains({x, z}));
      }
    }
  }
  return clipboard;
}

const TFieldType& TCellClipboard::At(std::int32_t dx, std::int32_t dz) const {
  return mCells[Index(dx, dz, mWidth)];
}

bool TCellClipboard::Has(std::int32_t dx, std::int32_t dz) const {
  return mTaken.empty() || mTaken[Index(dx, dz, mWidth)];
}

void TCellClipboard::Rotate() {
  // Clockwise with x to the right and z down: the left column becomes the top row.
  std::vector<TFieldType> turned(mCells.size());
  std::vector<bool> turnedTaken(mTaken.size());
  const std::int32_t width = mHeight;
  const std::int32_t height = mWidth;
  for (std::int32_t dz = 0; dz < height; ++dz) {
    for (std::int32_t dx = 0; dx < width; ++dx) {
      // A block 3 wide and 2 high becomes 2 wide and 3 high: its new top left cell comes from dx
      // 0, dz 1, index 3, the old bottom left. Each source is read once, so its cell can be moved
      // out.
      const std::size_t from = Index(dz, mHeight - 1 - dx, mWidth);
      turned[Index(dx, dz, width)] = std::move(mCells[from]);
      if (!mTaken.empty()) {
        turnedTaken[Index(dx, dz, width)] = mTaken[from];
      }
    }
  }
  mCells = std::move(turned);
  mTaken = std::move(turnedTaken);
  mWidth = width;
  mHeight = height;
  Revise();
}

void TCellClipboard::Flip() {
  for (std::int32_t dz = 0; dz < mHeight; ++dz) {
    const auto row = static_cast<std::ptrdiff_t>(Index(0, dz, mWidth));
    std::reverse(mCells.begin() + row, mCells.begin() + row + mWidth);
    if (!mTaken.empty()) {
      std::reverse(mTaken.begin() + row, mTaken.begin() + row + mWidth);
    }
  }
  Revise();
}

// Halves round down: with the pointer at x 10, a width of 3 covers 9 to 11 and a width of 4 covers
// 8 to 11. The result is not clipped and may reach beyond the map.
TCellRect TCellClipboard::PlacedAt(TCellPos pointer) const {
  if (Empty()) {
    return {};
  }
  const std::int32_t left = pointer.X - mWidth / 2;
  const std::int32_t top = pointer.Z - mHeight / 2;
  return {left, top, left + mWidth - 1, top + mHeight - 1};
}

TCellSelection TCellClipboard::PlacedCells(TCellPos pointer) const {
  const TCellRect placed = PlacedAt(pointer);
  if (mTaken.empty()) {
    return placed;
  }
  std::vector<TCellPos> cells;
  ForEachPlaced(pointer, [&](TCellPos at, const TFieldType&) { cells.push_back(at); });
  return TCellSelection::OfCells(cells);
}
