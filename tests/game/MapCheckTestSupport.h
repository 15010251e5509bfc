#pragma once

// What the map check's and the fairness analysis's tests compare: each finding's code and cell.

#include "game/MapCheck.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

namespace mapchecktest {

struct Expected {
  std::string_view code;
  std::optional<TMapCell> cell;

  bool operator==(const Expected&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Expected& e) {
  out << e.code;
  if (e.cell) out << " at " << e.cell->X << "," << e.cell->Z;
  return out;
}

// The code and cell of each finding, in their order.
inline std::vector<Expected> CodesAndCells(const std::vector<TMapFinding>& findings) {
  std::vector<Expected> found;
  found.reserve(findings.size());
  for (const TMapFinding& finding : findings) found.push_back({finding.Code, finding.Cell});
  return found;
}

inline TFieldType& At(TMap& map, int x, int z) {
  return map.Fields[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)];
}

}  // namespace mapchecktest
