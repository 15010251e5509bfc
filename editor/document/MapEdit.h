#pragma once

// One editing step in the making. An operation changes the map only through the edit, which
// remembers each part the first time it is handed out; the step then holds exactly what the
// operation changed, whatever cells its rule reached. Any set of cells can be one step this way
// (a rectangle, a fill, a paste), and nobody has to name the cells in advance.

#include "editor/document/MapDelta.h"
#include "game/FusewickGlobal.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

class TMapEdit {
 public:
  explicit TMapEdit(TMap& map);
  ~TMapEdit();
  TMapEdit(const TMapEdit&) = delete;
  TMapEdit& operator=(const TMapEdit&) = delete;

  // The map as it stands, for reading.
  const TMap& Current() const { return mMap; }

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
  void ExpectCells(std::size_t cells);

  // What changed since the edit began.
  TMapDelta Delta() const;

 private:
  TMap& mMap;
  // Cells as they were before their first change, keyed by (x << 16) | z.
  std::unordered_map<std::uint32_t, TFieldType> mCellsBefore;
  std::optional<TMapProperties> mSettingsBefore;
  std::unique_ptr<TMap> mMapBefore;
};
