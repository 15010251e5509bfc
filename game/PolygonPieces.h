#pragma once

// The parts of the polygon union's sweep (PolygonUnion.cpp) and the cutting of one of its
// pieces into triangles.

#include "game/PolygonUnion.h"

#include <cstddef>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace geometry {

// An edge that is not vertical, from its left end to its right one.
struct TEdge {
  double x0, z0, x1, z1;
  // Its z at x; its own ends exactly, so that every piece meeting there gets the same corner.
  double At(double x) const {
    if (x == x0) {
      return z0;
    }
    if (x == x1) {
      return z1;
    }
    return z0 + ((z1 - z0) * ((x - x0) / (x1 - x0)));
  }
};

// A joined interval within a slab, by the edges below and above it.
struct TBound {
  int low, high;
  friend bool operator==(const TBound&, const TBound&) = default;
};

struct TSlab {
  double xa, xb;
  std::vector<TBound> bounds;  // from bottom to top
};

// Slabs, and the bound of each, through which one joined interval goes on alone.
struct TPiece {
  std::vector<std::pair<std::size_t, std::size_t>> slabs;
};

// Appends the triangles of `piece`. `edgeAt(e, x)` evaluates edge e; `lines` holds, for each x
// where pieces begin or end, the corners they have there (sorted), which the piece's own ends
// take in too.
void TriangulatePiece(const TPiece& piece, const std::vector<TSlab>& slabs,
                      const std::function<double(int, double)>& edgeAt,
                      const std::map<double, std::vector<double>>& lines,
                      std::vector<TPoint2>& triangles);

}  // namespace geometry
