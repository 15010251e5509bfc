#pragma once

// Small maps drawn as rows of characters, one row a z and one character an x (the top view):
//   '#' block "wall", '.' floor "floor", '+' bombable block "crate", '~' water "floor",
//   '_' empty without texture, '1' to '4' start points on floor "floor".
// The author is "Tester" and the background "sky". Rows may differ in length from their count.
// MapRows draws a square map back the same way (start points whatever lies under them).

#include "game/FusewickGlobal.h"

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

inline TMap DrawMap(const std::vector<std::string_view>& rows) {
  TMap map;
  map.Fields.assign(rows.empty() ? 0 : rows[0].size(), std::vector<TFieldType>(rows.size()));
  for (std::size_t z = 0; z < rows.size(); ++z) {
    for (std::size_t x = 0; x < rows[z].size() && x < map.Fields.size(); ++x) {
      TFieldType& cell = map.Fields[x][z];
      const char c = rows[z][x];
      cell.Texture = c == '#' ? "wall" : c == '+' ? "crate" : c == '_' ? "" : "floor";
      cell.FieldType = c == '#'   ? fieldtype::kBlock
                       : c == '+' ? fieldtype::kBombable
                       : c == '~' ? fieldtype::kWater
                       : c == '_' ? fieldtype::kEmpty
                                  : fieldtype::kFloor;
      if (c >= '1' && c <= '4') {
        cell.Special = static_cast<std::uint8_t>(c - '0');
      }
    }
  }
  map.Author = "Tester";
  map.Background = "sky";
  return map;
}

inline std::vector<std::string> MapRows(const TMap& map) {
  std::vector<std::string> rows(map.Fields.size(), std::string(map.Fields.size(), '?'));
  for (std::size_t x = 0; x < map.Fields.size(); ++x) {
    for (std::size_t z = 0; z < map.Fields[x].size() && z < rows.size(); ++z) {
      const TFieldType& cell = map.Fields[x][z];
      constexpr char kFieldTypes[] = ".#+~_";  // by code
      rows[z][x] = cell.Special >= 1 && cell.Special <= 4 ? static_cast<char>('0' + cell.Special)
                   : cell.FieldType <= fieldtype::kEmpty  ? kFieldTypes[cell.FieldType]
                                                          : '?';
    }
  }
  return rows;
}

}  // namespace testsupport
