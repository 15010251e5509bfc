#pragma once

// Small maps drawn as pictures for the tools' tests, and the pictures of maps.

#include "editor/document/MapTools.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapOps.h"

#include <string>
#include <vector>

namespace editortest {

// Picture letters: a texture and a field type each. Rows are z from the top, letters x from the
// left, as the view shows the map.
struct Letter {
  char letter;
  maptools::TPaint paint;
};
inline const Letter kLetters[] = {
    {'.', {"boden", fieldtype::kFloor}}, {'#', {"rand", fieldtype::kBlock}},
    {'g', {"gras", fieldtype::kFloor}},  {'+', {"boden", fieldtype::kBombable}},
    {'P', {"lava", fieldtype::kWater}},  {'_', {"boden", fieldtype::kEmpty}},
};
inline TMap MapOf(const std::vector<std::string>& rows) {
  TMap map;
  SetMapSize(map, static_cast<std::int32_t>(rows.size()));
  for (std::size_t z = 0; z < rows.size(); ++z) {
    for (std::size_t x = 0; x < rows[z].size(); ++x) {
      for (const Letter& l : kLetters) {
        if (l.letter == rows[z][x]) {
          map.Fields[x][z].Texture = l.paint.Texture;
          map.Fields[x][z].FieldType = l.paint.FieldType;
        }
      }
    }
  }
  return map;
}

inline std::vector<std::string> Picture(const TMap& map) {
  std::vector<std::string> rows(map.Fields.size(), std::string(map.Fields.size(), '?'));
  for (std::size_t x = 0; x < map.Fields.size(); ++x) {
    for (std::size_t z = 0; z < map.Fields.size(); ++z) {
      for (const Letter& l : kLetters) {
        if (l.paint == maptools::TPaint{map.Fields[x][z].Texture, map.Fields[x][z].FieldType}) {
          rows[z][x] = l.letter;
        }
      }
    }
  }
  return rows;
}

// Start points as digits over a blank map picture.
inline std::vector<std::string> StartPoints(const TMap& map) {
  std::vector<std::string> rows(map.Fields.size(), std::string(map.Fields.size(), '.'));
  for (std::size_t x = 0; x < map.Fields.size(); ++x) {
    for (std::size_t z = 0; z < map.Fields.size(); ++z) {
      if (map.Fields[x][z].Special != 0) {
        rows[z][x] = static_cast<char>('0' + map.Fields[x][z].Special);
      }
    }
  }
  return rows;
}

}  // namespace editortest
