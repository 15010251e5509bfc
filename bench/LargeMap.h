#pragma once

// The large map the file benchmarks work on.

#include "game/FusewickGlobal.h"
#include "game/FusewickMapOps.h"

#include <cstddef>
#include <cstdint>

// A map like a real one: a border, textured floor and blocks, some objects and start points.
inline TMap LargeMap(std::int32_t size) {
  TMap map;
  SetMapSize(map, size);
  FillPlayfield(map, "floor_stone", 0);
  FillBorder(map, "wall_brick", 1);
  for (std::int32_t x = 1; x < size - 1; ++x) {
    for (std::int32_t z = 1; z < size - 1; ++z) {
      TFieldType& cell = FieldAt(map, x, z);
      if ((x * 31 + z * 17) % 5 == 0) {
        cell.Texture = "crate";
        cell.FieldType = 2;
      }
      if ((x + z) % 13 == 0) {
        cell.Object = "palm_tree.3ds";
      }
    }
  }
  FieldAt(map, 1, 1).Special = 1;
  map.Author = "Benchmark";
  map.Background = "clouds";
  map.WaterPlane = true;
  map.Snow = true;
  return map;
}
