/*
 * Collects the differences between two states of a map and replays them in either direction.
 * Between compares two whole maps, RecordCell and RecordProperties take changes one at a time, and
 * Merge folds in a later delta. Cell contents are encoded against this delta's own name table, so
 * indexes can be compared within one delta but must be translated between two. The cell list stays
 * sorted and holds each position at most once, which lets RecordEncoded find an earlier entry by
 * binary search.
 */
#include "editor/document/MapDelta.h"

#include "game/FusewickMapOps.h"

#include <algorithm>
#include <cassert>
#include <tuple>

namespace {

bool SameContent(const TFieldType& a, const TFieldType& b) {
  return a.Texture == b.Texture && a.Object == b.Object && a.FieldType == b.FieldType &&
         a.Special == b.Special;
}

bool InGrid(const TMap& map, std::size_t x, std::size_t z) {
  return x < map.Fields.size() && z < map.Fields[x].size();
}

}  // namespace

TMapProperties TMapProperties::Of(const TMap& map) {
  return TMapProperties{map.WaterPlane, map.Snow,       map.Rain,
                        map.UnderWater, map.Background, map.Author};
}

void TMapProperties::ApplyTo(TMap& map) const {
  map.WaterPlane = WaterPlane;
  map.Snow = Snow;
  map.Rain = Rain;
  map.UnderWater = UnderWater;
  map.Background = Background;
  map.Author = Author;
}

std::vector<TCellPos> TMapDelta::Cells() const {
  std::vector<TCellPos> cells;
  cells.reserve(mCells.size());
  for (const CellChange& change : mCells) {
    cells.push_back({change.X, change.Z});
  }
  return cells;
}

TMapDelta TMapDelta::Between(const TMap& before, const TMap& after) {
  TMapDelta delta;
  delta.mSizeBefore = before.Fields.size();
  delta.mSizeAfter = after.Fields.size();
  // Recorded even when equal, so mHasProperties alone does not mean that a setting changed;
  // PropertiesChanged compares the two.
  delta.RecordProperties(TMapProperties::Of(before), TMapProperties::Of(after));
  static const TFieldType kNoCell;
  // The larger side covers both grids: from 2 by 2 to 3 by 3, nine positions are visited and the
  // five new ones are recorded whatever they hold.
  const std::size_t extent = std::max(delta.mSizeBefore, delta.mSizeAfter);
  for (std::size_t x = 0; x < extent; ++x) {
    for (std::size_t z = 0; z < extent; ++z) {
      const bool inBefore = InGrid(before, x, z);
      const bool inAfter = InGrid(after, x, z);
      if (!inBefore && !inAfter) {
        continue;
      }
      const TFieldType& old = inBefore ? before.Fields[x][z] : kNoCell;
      const TFieldType& now = inAfter ? after.Fields[x][z] : kNoCell;
      // A cell that exists on one side only is always recorded: the resize alone cannot restore it.
      if (inBefore && inAfter && SameContent(old, now)) {
        continue;
      }
      // Cells come in (x, z) order, so appending keeps the list ordered.
      delta.mCells.push_back(CellChange{static_cast<std::uint16_t>(x),
                                        static_cast<std::uint16_t>(z), delta.Encode(old),
                                        delta.Encode(now)});
    }
  }
  return delta;
}

// x and z must lie in 0 to 65535, since an entry keeps 16 bits for each.
void TMapDelta::RecordCell(std::int32_t x, std::int32_t z, const TFieldType& before,
                           const TFieldType& after) {
  RecordEncoded(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(z), Encode(before),
                Encode(after));
}

void TMapDelta::RecordProperties(const TMapProperties& before, const TMapProperties& after) {
  if (!mHasProperties) {
    mPropertiesBefore = before;
    mHasProperties = true;
  }
  mPropertiesAfter = after;
}

void TMapDelta::Merge(const TMapDelta& later) {
  assert(!SizeChanged() && !later.SizeChanged());
  if (later.mHasProperties) {
    RecordProperties(later.mPropertiesBefore, later.mPropertiesAfter);
  }
  // The later delta numbers its names by itself, so each index is turned back into its name and
  // looked up or added here.
  const auto translate = [&](const CellContent& content) {
    return CellContent{NameIndex(later.mNames[content.Texture]),
                       NameIndex(later.mNames[content.Object]), content.FieldType, content.Special};
  };
  for (const CellChange& change : later.mCells) {
    RecordEncoded(change.X, change.Z, translate(change.Before), translate(change.After));
  }
}

void TMapDelta::Apply(TMap& map, Direction direction) const {
  const bool undo = direction == Direction::Undo;
  // The resize comes first, so that the cells to restore exist when they are written. Undoing a
  // growth shrinks the grid, and the entries now outside it are skipped below.
  if (SizeChanged()) {
    SetMapSize(map, static_cast<std::int32_t>(undo ? mSizeBefore : mSizeAfter));
  }
  for (const CellChange& change : mCells) {
    if (InGrid(map, change.X, change.Z)) {
      Decode(undo ? change.Before : change.After, map.Fields[change.X][change.Z]);
    }
  }
  if (mHasProperties) {
    (undo ? mPropertiesBefore : mPropertiesAfter).ApplyTo(map);
  }
}

bool TMapDelta::Empty() const {
  if (SizeChanged() || PropertiesChanged()) {
    return false;
  }
  // A cell changed from A to B and later back to A keeps its entry with equal sides. CellCount can
  // therefore be above 0 while the step is empty.
  return std::all_of(mCells.begin(), mCells.end(),
                     [](const CellChange& c) { return c.Before == c.After; });
}

TMapDelta::CellContent TMapDelta::Encode(const TFieldType& cell) {
  return CellContent{NameIndex(cell.Texture), NameIndex(cell.Object), cell.FieldType, cell.Special};
}

// Writes only the four saved members; whatever else the cell holds stays as it is.
void TMapDelta::Decode(const CellContent& content, TFieldType& cell) const {
  cell.Texture = mNames[content.Texture];
  cell.Object = mNames[content.Object];
  cell.FieldType = content.FieldType;
  cell.Special = content.Special;
}

std::uint32_t TMapDelta::NameIndex(const std::string& name) {
  // Index 0 is the empty name, present from the first record on.
  if (mNames.empty()) {
    mNames.emplace_back();
  }
  if (name.empty()) {
    return 0;
  }
  // The table's size before the insertion is the new name's index: the first name that is not
  // empty gets 1, and asking for it again returns 1. Equal names thus share one index, which is
  // why contents can be compared by number.
  const auto [entry, added] =
      mNameIndex.try_emplace(name, static_cast<std::uint32_t>(mNames.size()));
  if (added) {
    mNames.push_back(name);
  }
  return entry->second;
}

void TMapDelta::RecordEncoded(std::uint16_t x, std::uint16_t z, const CellContent& before,
                              const CellContent& after) {
  // Finds the first entry not below (x, z). With (0, 2) and (1, 0) in the list, (0, 5) lands on
  // (1, 0) and is inserted before it, which keeps the order.
  const auto position = std::lower_bound(
      mCells.begin(), mCells.end(), std::make_tuple(x, z),
      [](const CellChange& change, const std::tuple<std::uint16_t, std::uint16_t>& key) {
        return std::make_tuple(change.X, change.Z) < key;
      });
  // The given "before" is dropped here, as the entry already holds the older one. This check must
  // precede the one for equal contents, or a later record with equal sides would not update
  // "after".
  if (position != mCells.end() && position->X == x && position->Z == z) {
    position->After = after;
    return;
  }
  if (before == after) {
    return;
  }
  mCells.insert(position, CellChange{x, z, before, after});
}
