#include "models3ds/ModelSolid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <numeric>
#include <utility>

namespace {

// Pieces of triangles joined by shared edges.
class TPieces {
 public:
  explicit TPieces(std::size_t count) : mParent(count) {
    std::iota(mParent.begin(), mParent.end(), std::size_t{0});
  }
  std::size_t Root(std::size_t item) {
    while (mParent[item] != item) {
      mParent[item] = mParent[mParent[item]];
      item = mParent[item];
    }
    return item;
  }
  void Join(std::size_t a, std::size_t b) { mParent[Root(a)] = Root(b); }

 private:
  std::vector<std::size_t> mParent;
};

}  // namespace

bool ClosesOutward(const std::vector<TAffineVector>& triangles, bool counterClockwise) {
  const std::size_t count = triangles.size() / 3;
  if (count == 0 || triangles.size() % 3 != 0) {
    return false;
  }
  // Corners are split where texture coordinates differ, and seams may miss by a rounding, so
  // points are matched by position on a fine grid.
  float extent = 0;
  for (const TAffineVector& corner : triangles) {
    for (const float c : corner) {
      extent = std::max(extent, std::abs(c));
    }
    if (corner[2] < 0) {
      return false;
    }
  }
  if (extent == 0) {
    return false;
  }
  const float step = extent / 16384.0f;
  std::map<TAffineVector, std::uint32_t> points;
  std::vector<std::uint32_t> ids(triangles.size());
  std::vector<bool> onBase;  // by point
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    TAffineVector key = triangles[i];
    for (float& c : key) {
      c = std::round(c / step);
    }
    const auto [at, added] = points.try_emplace(key, static_cast<std::uint32_t>(points.size()));
    if (added) {
      onBase.push_back(key[2] == 0);
    }
    ids[i] = at->second;
  }
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::size_t> edges;  // to its triangle
  for (std::size_t t = 0; t < count; ++t) {
    for (std::size_t k = 0; k < 3; ++k) {
      const std::pair edge{ids[(3 * t) + k], ids[(3 * t) + ((k + 1) % 3)]};
      if (edge.first == edge.second || !edges.emplace(edge, t).second) {
        return false;
      }
    }
  }
  TPieces pieces(count);
  for (const auto& [edge, triangle] : edges) {
    const auto back = edges.find({edge.second, edge.first});
    if (back == edges.end()) {
      if (!onBase[edge.first] || !onBase[edge.second]) {
        return false;
      }
      continue;
    }
    pieces.Join(triangle, back->second);
  }
  // Six times each piece's volume, as cones from the origin: the open base lies in a plane
  // through it, so that closing it would add nothing.
  std::map<std::size_t, double> volumes;
  for (std::size_t t = 0; t < count; ++t) {
    const TAffineVector& a = triangles[3 * t];
    const TAffineVector& b = triangles[(3 * t) + 1];
    const TAffineVector& c = triangles[(3 * t) + 2];
    const double cross[3] = {(double{b[1]} * c[2]) - (double{b[2]} * c[1]),
                             (double{b[2]} * c[0]) - (double{b[0]} * c[2]),
                             (double{b[0]} * c[1]) - (double{b[1]} * c[0])};
    volumes[pieces.Root(t)] += (a[0] * cross[0]) + (a[1] * cross[1]) + (a[2] * cross[2]);
  }
  for (const auto& [piece, volume] : volumes) {
    if (counterClockwise ? volume <= 0 : volume >= 0) {
      return false;
    }
  }
  return true;
}
