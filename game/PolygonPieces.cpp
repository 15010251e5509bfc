#include "game/PolygonPieces.h"

#include <algorithm>
#include <cmath>

namespace geometry {
namespace {

using TChain = std::vector<TPoint2>;

double Cross(const TPoint2& a, const TPoint2& b, const TPoint2& c) {
  return ((b.x - a.x) * (c.z - a.z)) - ((b.z - a.z) * (c.x - a.x));
}

// Twice the area of a, b, c where the three are further from one line than rounding reaches
// (positive when turned counter-clockwise, z up), else 0.
double Turn(const TPoint2& a, const TPoint2& b, const TPoint2& c) {
  const double cross = Cross(a, b, c);
  const double scale = std::hypot(b.x - a.x, b.z - a.z) * std::hypot(c.x - a.x, c.z - a.z);
  return std::fabs(cross) > 1e-9 * scale ? cross : 0;
}

void Emit(const TPoint2& a, const TPoint2& b, const TPoint2& c, std::vector<TPoint2>& out) {
  // Three corners on one line would leave a corner inside the edge of the next triangle.
  if (Turn(a, b, c) != 0) {
    out.insert(out.end(), {a, b, c});
  }
}

// The corners of line x strictly between z0 and z1, with both ends, from z0 up.
TChain EndSegment(double x, double z0, double z1,
                  const std::map<double, std::vector<double>>& lines) {
  TChain segment{{x, z0}};
  if (const auto line = lines.find(x); line != lines.end()) {
    for (const double z : line->second) {
      if (z > z0 && z < z1) {
        segment.push_back({x, z});
      }
    }
  }
  if (z1 != z0) {
    segment.push_back({x, z1});
  }
  return segment;
}

// The triangles of a polygon monotone in x, from its corners in order of x (each marked with
// its chain: 0 lower, 1 upper; the first and the last belong to both), by the stack sweep of
// de Berg et al. A corner on one line with its neighbours never makes a triangle, so that each
// stays a corner of the triangles beside it.
void Triangulate(const std::vector<std::pair<TPoint2, int>>& corners, std::vector<TPoint2>& out) {
  const std::size_t n = corners.size();
  if (n < 3) {
    return;
  }
  std::vector<std::size_t> stack{0, 1};
  for (std::size_t j = 2; j + 1 < n; ++j) {
    const auto& [point, side] = corners[j];
    if (side != corners[stack.back()].second) {
      for (std::size_t k = 0; k + 1 < stack.size(); ++k) {
        Emit(point, corners[stack[k]].first, corners[stack[k + 1]].first, out);
      }
      stack = {j - 1, j};
      continue;
    }
    std::size_t last = stack.back();
    stack.pop_back();
    while (!stack.empty()) {
      const double turn = Turn(corners[stack.back()].first, point, corners[last].first);
      if (!(side == 0 ? turn < 0 : turn > 0)) {
        break;
      }
      Emit(point, corners[last].first, corners[stack.back()].first, out);
      last = stack.back();
      stack.pop_back();
    }
    stack.push_back(last);
    stack.push_back(j);
  }
  for (std::size_t k = 0; k + 1 < stack.size(); ++k) {
    Emit(corners[n - 1].first, corners[stack[k]].first, corners[stack[k + 1]].first, out);
  }
}

}  // namespace

void TriangulatePiece(const TPiece& piece, const std::vector<TSlab>& slabs,
                      const std::function<double(int, double)>& edgeAt,
                      const std::map<double, std::vector<double>>& lines,
                      std::vector<TPoint2>& triangles) {
  const auto bound = [&](std::size_t k) {
    const auto [s, b] = piece.slabs[k];
    return slabs[s].bounds[b];
  };
  const double xa = slabs[piece.slabs.front().first].xa;
  const double xb = slabs[piece.slabs.back().first].xb;
  // The lower and the upper chain from xa to xb, with a corner wherever the bounding edge
  // changes (two where the edges meet a little apart).
  const auto chain = [&](bool upper) {
    const auto edgeOf = [&](std::size_t k) { return upper ? bound(k).high : bound(k).low; };
    TChain points{{xa, edgeAt(edgeOf(0), xa)}};
    for (std::size_t k = 1; k < piece.slabs.size(); ++k) {
      if (edgeOf(k) != edgeOf(k - 1)) {
        const double x = slabs[piece.slabs[k].first].xa;
        const double before = edgeAt(edgeOf(k - 1), x);
        const double after = edgeAt(edgeOf(k), x);
        points.push_back({x, before});
        if (std::fabs(after - before) > 1e-9) {
          points.push_back({x, after});
        }
      }
    }
    points.push_back({xb, edgeAt(edgeOf(piece.slabs.size() - 1), xb)});
    // A corner where the bound goes on straight (an edge twice, or two on one line) is none: the
    // sweep would make a flat triangle of it.
    TChain corners{points.front()};
    for (std::size_t k = 1; k + 1 < points.size(); ++k) {
      const TPoint2& a = corners.back();
      const TPoint2& b = points[k + 1];
      if (Turn(a, b, points[k]) != 0) {
        corners.push_back(points[k]);
      }
    }
    corners.push_back(points.back());
    return corners;
  };
  const TChain lower = chain(false);
  const TChain upper = chain(true);
  const TChain left = EndSegment(xa, lower.front().z, upper.front().z, lines);
  const TChain right = EndSegment(xb, lower.back().z, upper.back().z, lines);
  // Around the piece from its lowest left corner to its highest right one: up the left end
  // and along the upper chain, along the lower chain and up the right end; merged in order of x.
  std::vector<TPoint2> upperSide(left.begin() + 1, left.end());
  upperSide.insert(upperSide.end(), upper.begin() + 1, upper.end() - 1);
  std::vector<TPoint2> lowerSide(lower.begin() + 1, lower.end() - (right.size() == 1 ? 1 : 0));
  if (right.size() > 1) {
    lowerSide.insert(lowerSide.end(), right.begin() + 1, right.end() - 1);
  }
  std::vector<std::pair<TPoint2, int>> corners{{left.front(), 0}};
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < lowerSide.size() || j < upperSide.size()) {
    const bool fromUpper =
        j < upperSide.size() && (i == lowerSide.size() || upperSide[j].x < lowerSide[i].x);
    corners.emplace_back(fromUpper ? upperSide[j++] : lowerSide[i++], fromUpper ? 1 : 0);
  }
  corners.emplace_back(right.back(), 1);
  Triangulate(corners, triangles);
}

}  // namespace geometry
