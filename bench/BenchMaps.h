#pragma once

// Maps the benchmarks share, made by code, and the floor their figures are stated against.

#include "game/FusewickMapOps.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace benchmaps {

inline TFieldType& Cell(TMap& map, std::int32_t x, std::int32_t z) { return FieldAt(map, x, z); }

// A playable map: a closed ring, pillars every other cell, bombable blocks between them, objects,
// items, and the four start points in the corners, so that walking from one start to another
// crosses the whole map.
inline TMap PlayableMap(std::int32_t size) {
  TMap map;
  SetMapSize(map, size);
  FillPlayfield(map, "floor_stone", fieldtype::kFloor);
  FillBorder(map, "wall_brick", fieldtype::kBlock);
  for (std::int32_t x = 1; x < size - 1; ++x) {
    for (std::int32_t z = 1; z < size - 1; ++z) {
      TFieldType& cell = Cell(map, x, z);
      if (x % 2 == 0 && z % 2 == 0) {
        cell.Texture = "Wall_Brick.jpg";
        cell.FieldType = fieldtype::kBlock;
      } else if ((x * 31 + z * 17) % 5 == 0) {
        cell.Texture = "crate";
        cell.FieldType = fieldtype::kBombable;
        cell.Special = (x + z) % 7 == 0 ? special::kItemRange : special::kNone;
      } else if ((x + z) % 13 == 0) {
        cell.Object = "palm_tree";
      }
    }
  }
  const std::int32_t corners[4][2] = {{1, 1}, {size - 2, 1}, {1, size - 2}, {size - 2, size - 2}};
  for (std::uint8_t player = 1; player <= 4; ++player) {
    TFieldType& start = Cell(map, corners[player - 1][0], corners[player - 1][1]);
    start = TFieldType{"floor_stone", "", 0, 0, 0, fieldtype::kFloor, player};
  }
  map.Author = "Benchmark";
  map.Background = "clouds";
  return map;
}

// The floor: one pass that reads every cell's field type, special code and names without judging
// them.
inline std::size_t ReadEveryCell(const TMap& map) {
  std::size_t sum = 0;
  for (const std::vector<TFieldType>& column : map.Fields) {
    for (const TFieldType& cell : column) {
      sum += cell.FieldType + cell.Special + cell.Texture.size() + cell.Object.size();
    }
  }
  return sum;
}

}  // namespace benchmaps
