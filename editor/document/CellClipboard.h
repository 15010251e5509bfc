#pragma once

// A rectangle of cells taken from a map (texture, field type, special, object) to be put down
// elsewhere, turned or flipped as the user wants it. Animation state is not taken along. Copied
// from a selection of single cells, the rectangle around them has holes where the map is left as
// it is.

#include "game/FusewickGlobal.h"
#include "game/Symmetry.h"

#include <cstdint>
#include <vector>

class TCellSelection;

// A rectangle of cells, both corners included.
struct TCellRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = -1;
  std::int32_t Bottom = -1;

  // The rectangle between two corners given in any order.
  static TCellRect Between(TCellPos a, TCellPos b);
  // The part that lies on a size x size map; empty when none does.
  TCellRect ClippedTo(std::int32_t size) const;
  bool Empty() const { return Right < Left || Bottom < Top; }
  std::int32_t Width() const { return Empty() ? 0 : Right - Left + 1; }
  std::int32_t Height() const { return Empty() ? 0 : Bottom - Top + 1; }
  bool Contains(TCellPos at) const {
    return at.X >= Left && at.X <= Right && at.Z >= Top && at.Z <= Bottom;
  }
  bool operator==(const TCellRect&) const = default;
};

class TCellClipboard {
 public:
  // The cells of `area` that lie on the map; an area beside the map gives an empty clipboard.
  static TCellClipboard Copy(const TMap& map, TCellRect area);
  // The selected cells that lie on the map, in the rectangle around them.
  static TCellClipboard Copy(const TMap& map, const TCellSelection& selection);

  bool Empty() const { return mCells.empty(); }
  std::int32_t Width() const { return mWidth; }    // along x
  std::int32_t Height() const { return mHeight; }  // along z
  // Cell (dx, dz) from the top left corner.
  const TFieldType& At(std::int32_t dx, std::int32_t dz) const;
  // False where the copy left a hole: a paste leaves that cell alone.
  bool Has(std::int32_t dx, std::int32_t dz) const;

  // A quarter turn clockwise, as the view shows it.
  void Rotate();
  // Mirrors left and right.
  void Flip();

  // Where the clipboard lands when its centre cell is put on `pointer`.
  TCellRect PlacedAt(TCellPos pointer) const;
  // The cells a paste there writes: all of PlacedAt but the holes.
  TCellSelection PlacedCells(TCellPos pointer) const;
  // Calls `visit(at, cell)` with each of those and the cell it gets, row by row.
  template <class Visit>
  void ForEachPlaced(TCellPos pointer, Visit visit) const {
    const TCellRect placed = PlacedAt(pointer);
    for (std::int32_t dz = 0; dz < mHeight; ++dz) {
      for (std::int32_t dx = 0; dx < mWidth; ++dx) {
        if (Has(dx, dz)) {
          visit(TCellPos{placed.Left + dx, placed.Top + dz}, At(dx, dz));
        }
      }
    }
  }

  // Changes with every copy, turn and flip, so that what is worked out from the clipboard (the
  // paste's preview) knows when to work it out again without comparing its cells.
  std::uint64_t Revision() const { return mRevision; }

 private:
  void Revise();

  std::uint64_t mRevision = 0;
  std::int32_t mWidth = 0;
  std::int32_t mHeight = 0;
  std::vector<TFieldType> mCells;  // row by row: index dz * width + dx
  std::vector<bool> mTaken;        // as mCells; empty: no holes
};
