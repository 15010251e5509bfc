#pragma once

// One editing step in the making. An operation changes the map only through the edit, which
// remembers each part the first time it is handed out; the step then holds exactly what the
// operation changed, whatever cells its rule reached. Any set of cells can be one step this way
// (a rectangle, a fill, a paste), and nobody has to name the cells in advance.

#include "editor/document/MapDelta.h"
#include "game/FusewickGlobal.h"
#include "game/ViewPreview.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class TMapEdit {
 public:
  explicit TMapEdit(TMap& map);
  // A trial: the edit reads `map` but changes copies of the cells it hands out, so that a tool can
  // show what a change would do before it is made. Settings and WholeMap raise ERangeError in a
  // trial: what changes more than cells is not shown.
  struct TTrial {};
  TMapEdit(const TMap& map, TTrial);
  ~TMapEdit();
  TMapEdit(const TMapEdit&) = delete;
  TMapEdit& operator=(const TMapEdit&) = delete;

  // The map as it stands, for reading; in a trial without the trial's changes.
  const TMap& Current() const { return mRead; }
  // The cell at (x, z) as the edit has it now, a trial's changes included; ERangeError outside
  // the grid.
  const TFieldType& At(std::int32_t x, std::int32_t z) const;

  // The cell at (x, z) for changing; ERangeError outside the grid.
  TFieldType& Cell(std::int32_t x, std::int32_t z);
  // The map for changing its settings (effects, background, author).
  TMap& Settings();
  // The whole map for changes of any extent, its size included. Costs a copy of the map; cells
  // taken before through Cell are accounted for.
  TMap& WholeMap();
  // The change to come reaches about `cells` cells. Noting each cell's "before" one by one costs
  // more than comparing the whole map once when that is a large share of the map, so the edit then
  // keeps the whole map.
  // A trial keeps its cells anyway.
  void ExpectCells(std::size_t cells);

  // What changed since the edit began.
  TMapDelta Delta() const;
  // A trial's cells that would change, in (x, z) order.
  std::vector<TCellPreview> TrialChanges() const;

 private:
  TMap& Writable();

  const TMap& mRead;
  TMap* mMap = nullptr;  // not owned; none in a trial
  // A trial's cells as it changed them, keyed as mCellsBefore.
  std::unordered_map<std::uint32_t, TFieldType> mTrialCells;
  // Cells as they were before their first change, keyed by (x << 16) | z.
  std::unordered_map<std::uint32_t, TFieldType> mCellsBefore;
  std::optional<TMapProperties> mSettingsBefore;
  std::unique_ptr<TMap> mMapBefore;
};
