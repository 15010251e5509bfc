#pragma once

// What one editing step changed in a map, kept small enough that a long history of a big map
// stays cheap: only the cells that changed, each with the saved part of its content before and
// after, names stored once per step. Animation state (explosions, water phase, mirror) is not
// part of a map's content and is never touched.

#include "game/FusewickGlobal.h"
#include "game/Symmetry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The map-wide settings a step can change.
struct TMapProperties {
  bool WaterPlane = false;
  bool Snow = false;
  bool Rain = false;
  bool UnderWater = false;
  std::string Background;
  std::string Author;

  static TMapProperties Of(const TMap& map);
  void ApplyTo(TMap& map) const;
  bool operator==(const TMapProperties&) const = default;
};

class TMapDelta {
 public:
  enum class Direction { Undo, Redo };

  // Every difference between two maps (square grids); the sizes may differ.
  static TMapDelta Between(const TMap& before, const TMap& after);

  // Records one cell's change of a map whose size stays; a later record of the same cell keeps
  // the first "before".
  void RecordCell(std::int32_t x, std::int32_t z, const TFieldType& before,
                  const TFieldType& after);
  // Records a change of the map-wide settings; a later record keeps the first "before".
  void RecordProperties(const TMapProperties& before, const TMapProperties& after);
  // Adds a step that happened after this one: each cell keeps its first "before" and takes the
  // latest "after". Both steps must leave the size as it was.
  void Merge(const TMapDelta& later);

  // Brings `map` to the state before (Undo) or after (Redo) the step.
  void Apply(TMap& map, Direction direction) const;

  // True when the step changes nothing.
  bool Empty() const;
  bool SizeChanged() const { return mSizeBefore != mSizeAfter; }
  bool PropertiesChanged() const { return mHasProperties && mPropertiesBefore != mPropertiesAfter; }
  // The map-wide settings the step leaves behind when applied in `direction`; meaningful only
  // when the step changes them.
  const TMapProperties& PropertiesAfter(Direction direction) const {
    return direction == Direction::Undo ? mPropertiesBefore : mPropertiesAfter;
  }
  std::size_t CellCount() const { return mCells.size(); }
  // The cells the step changes, ordered by (x, z).
  std::vector<TCellPos> Cells() const;

 private:
  // The saved content of a cell, its names as indexes into mNames.
  struct CellContent {
    std::uint32_t Texture = 0;
    std::uint32_t Object = 0;
    std::uint8_t FieldType = 0;
    std::uint8_t Special = 0;
    bool operator==(const CellContent&) const = default;
  };
  struct CellChange {
    std::uint16_t X = 0;
    std::uint16_t Z = 0;
    CellContent Before;  // unused when the cell lies outside the grid before the step
    CellContent After;   // unused when the cell lies outside the grid after the step
  };
  CellContent Encode(const TFieldType& cell);
  void Decode(const CellContent& content, TFieldType& cell) const;
  std::uint32_t NameIndex(const std::string& name);
  void RecordEncoded(std::uint16_t x, std::uint16_t z, const CellContent& before,
                     const CellContent& after);

  std::size_t mSizeBefore = 0;
  std::size_t mSizeAfter = 0;
  bool mHasProperties = false;
  TMapProperties mPropertiesBefore;
  TMapProperties mPropertiesAfter;
  std::vector<CellChange> mCells;   // ordered by (X, Z)
  std::vector<std::string> mNames;  // texture and object names; index 0 is the empty name
  std::unordered_map<std::string, std::uint32_t> mNameIndex;
};
