/*
 * Merges two maps that both come from one base. MergeMaps compares each side with the base, then
 * settles headers, cells and start points in that order: the cells need the merged size, and the
 * start points add to the conflicts the cells left. Up to then the maps are only read. ApplyMerge
 * then brings the result into ours, so the merge records what to take from theirs and needs no
 * list of ours to apply. TheirsCell works on a single conflict and gives the cell as theirs would
 * have it.
 */
#include "game/MapMerge.h"

#include "game/FusewickMapOps.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace {

// Only the upper bounds are tested; the positions come from walking the maps and are never
// negative.
bool Inside(TCellPos at, std::int32_t size) { return at.X < size && at.Z < size; }

// The reference points into the map or to the shared new cell, so it is good only while the map is
// unchanged.
const TFieldType& CellOrNew(const TMap& map, TCellPos at) {
  static const TFieldType kNewCell;
  const auto x = static_cast<std::size_t>(at.X);
  const auto z = static_cast<std::size_t>(at.Z);
  return x < map.Fields.size() && z < map.Fields[x].size() ? map.Fields[x][z] : kNewCell;
}

// Parts is 0 when this side left the cell alone, which happens for disputed start points.
TCellChange ChangeAt(const TMap& base, const TMap& side, TCellPos at) {
  const TFieldType& old = CellOrNew(base, at);
  const TFieldType& now = CellOrNew(side, at);
  return TCellChange{at, old, now, DifferingParts(old, now)};
}

void MergeHeaders(const THeaderChange& ours, const THeaderChange& theirs, TMapMerge& merge) {
  const TMapHeader& base = ours.Old;
  // Starting from ours, only the properties theirs changed need a look. With size 10 in the base,
  // ours 10 and theirs 12 give 12. Ours 14 and theirs 12 are a conflict, and Merged keeps 14. The
  // same change on both sides needs nothing.
  merge.Merged = ours.New;
  merge.Conflicts.Ours = THeaderChange{base, ours.New, {}};
  merge.Conflicts.Theirs = THeaderChange{base, theirs.New, {}};
  for (const TMapProperty property : theirs.Properties) {
    if (SameProperty(base, ours.New, property)) {
      CopyProperty(theirs.New, merge.Merged, property);
      ++merge.PropertiesFromTheirs;
    } else if (!SameProperty(ours.New, theirs.New, property)) {
      merge.Conflicts.Ours.Properties.push_back(property);
      merge.Conflicts.Theirs.Properties.push_back(property);
    }
  }
}

// Both lists are in file order, so one walk pairs the cells both sides changed.
void MergeCells(const std::vector<TCellChange>& ours, const std::vector<TCellChange>& theirs,
                TMapMerge& merge) {
  const std::int32_t size = merge.Merged.Size;
  auto o = ours.begin();
  auto t = theirs.begin();
  while (o != ours.end() || t != theirs.end()) {
    if (t == theirs.end() || (o != ours.end() && InFileOrder(o->At, t->At))) {
      // A change of ours within the merged size is already in the map that ApplyMerge works on. If
      // theirs shrank the map to 10, our change at 11,0 has no place left and is recorded as
      // dropped.
      if (!Inside(o->At, size)) {
        merge.DroppedOurs.push_back(*o);
      }
      ++o;
    } else if (o == ours.end() || InFileOrder(t->At, o->At)) {
      (Inside(t->At, size) ? merge.FromTheirs : merge.DroppedTheirs).push_back(*t);
      ++t;
    } else {
      // Equal results are no conflict. Any difference puts the whole cell in conflict, even if
      // ours changed only the texture and theirs only the object.
      if (DifferingParts(o->New, t->New) != 0) {
        merge.Conflicts.Cells.push_back(TCellConflict{*o, *t});
      }
      ++o;
      ++t;
    }
  }
}

using TStartPoints = std::array<std::vector<TCellPos>, special::kPlayer4>;

// Every player's start points, each list in file order.
TStartPoints StartPointsOf(const TMap& map) {
  TStartPoints starts;
  for (std::size_t x = 0; x < map.Fields.size(); ++x) {
    const std::vector<TFieldType>& column = map.Fields[x];
    for (std::size_t z = 0; z < column.size(); ++z) {
      const std::uint8_t code = column[z].Special;
      if (code >= special::kPlayer1 && code <= special::kPlayer4) {
        // Player 1 is at index 0.
        starts[code - 1].push_back(
            TCellPos{static_cast<std::int32_t>(x), static_cast<std::int32_t>(z)});
      }
    }
  }
  return starts;
}

// Where both sides moved a player's start point, to different places, each cell that one side
// makes that player's start point and the other does not is a conflict.
void AddStartPointConflicts(const TMap& base, const TMap& ours, const TMap& theirs,
                            std::vector<TCellConflict>& conflicts) {
  const TStartPoints baseStarts = StartPointsOf(base);
  const TStartPoints ourStarts = StartPointsOf(ours);
  const TStartPoints theirStarts = StartPointsOf(theirs);
  std::vector<TCellPos> disputed;
  for (std::size_t player = 0; player < baseStarts.size(); ++player) {
    const std::vector<TCellPos>& o = ourStarts[player];
    const std::vector<TCellPos>& t = theirStarts[player];
    // If the base has a player at 1,1, ours at 2,2 and theirs at 3,3, each new cell was changed by
    // one side only and MergeCells sees no conflict, yet the merged map would have both start
    // points. Here 2,2 and 3,3 become disputed. A cell in both lists does not.
    if (o != baseStarts[player] && t != baseStarts[player] && o != t) {
      std::set_symmetric_difference(o.begin(), o.end(), t.begin(), t.end(),
                                    std::back_inserter(disputed), InFileOrder);
    }
  }
  if (disputed.empty()) {
    return;
  }
  // A disputed cell that both sides changed is listed once: both entries say the same.
  for (const TCellPos at : disputed) {
    conflicts.push_back(TCellConflict{ChangeAt(base, ours, at), ChangeAt(base, theirs, at)});
  }
  // Sorting brings equal cells together, as unique removes only neighbours, and restores the file
  // order that ParseMapConflicts demands.
  std::sort(conflicts.begin(), conflicts.end(), [](const TCellConflict& a, const TCellConflict& b) {
    return InFileOrder(a.Ours.At, b.Ours.At);
  });
  conflicts.erase(std::unique(conflicts.begin(), conflicts.end(),
                              [](const TCellConflict& a, const TCellConflict& b) {
                                return a.Ours.At == b.Ours.At;
                              }),
                  conflicts.end());
}

}  // namespace

TMapMerge MergeMaps(const TMap& base, const TMap& ours, const TMap& theirs) {
  const TMapDiff ourDiff = CompareMaps(base, ours);
  const TMapDiff theirDiff = CompareMaps(base, theirs);
  TMapMerge merge;
  MergeHeaders(ourDiff.Header, theirDiff.Header, merge);
  MergeCells(ourDiff.Cells, theirDiff.Cells, merge);
  AddStartPointConflicts(base, ours, theirs, merge.Conflicts.Cells);
  return merge;
}

void ApplyMerge(TMap& ours, const TMapMerge& merge) {
  // Checked only in builds with asserts, so the caller must make sure of it.
  assert(merge.Conflicts.Empty());
  // Resizing comes first, because FromTheirs can hold cells that exist only in the larger map.
  if (static_cast<std::size_t>(merge.Merged.Size) != ours.Fields.size()) {
    SetMapSize(ours, merge.Merged.Size);
  }
  for (const TCellChange& change : merge.FromTheirs) {
    // Ours did not change these cells, so the parts left out already agree with theirs.
    CopyParts(change.New, FieldAt(ours, change.At.X, change.At.Z), change.Parts);
  }
  merge.Merged.ApplyTo(ours);
}

TFieldType TheirsCell(const TFieldType& current, const TCellConflict& conflict) {
  TFieldType cell = current;
  // If ours changed texture and field type (3) and theirs the texture (1), 2 remains: the field
  // type goes back to the base value and the texture comes from theirs. Parts that neither side
  // changed stay as in current.
  const auto onlyOurs = static_cast<std::uint8_t>(conflict.Ours.Parts & ~conflict.Theirs.Parts);
  CopyParts(conflict.Ours.Old, cell, onlyOurs);
  CopyParts(conflict.Theirs.New, cell, conflict.Theirs.Parts);
  return cell;
}
