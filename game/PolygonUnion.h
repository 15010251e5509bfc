#pragma once

// The union of convex polygons in a plane, as triangles that cover each point of it once: for
// shadows that are to be drawn once, not once for every polygon that casts them.
//
// The plane is swept along x. Between two successive corners (or crossings of edges that bound
// the union) each polygon covers one interval; intervals that overlap or touch join. A run of such
// slabs in which one joined interval goes on alone is one piece, monotone in x; each piece is cut
// into triangles between its lower and its upper chain. Where pieces meet (at the lines where the
// union splits or joins), every piece has a corner at each corner of the others, so that no
// corner lies inside another triangle's edge and the library leaves no pixel between them.

#include <array>
#include <span>
#include <vector>

namespace geometry {

struct TPoint2 {
  double x = 0, z = 0;
  friend bool operator==(const TPoint2&, const TPoint2&) = default;
};

// Corners in order around the polygon, either way round.
using TConvexPolygon = std::vector<TPoint2>;

struct TRect2 {
  double x0 = 0, z0 = 0, x1 = 0, z1 = 0;
  // Grows to hold p.
  void Include(const TPoint2& p) {
    x0 = p.x < x0 ? p.x : x0;
    z0 = p.z < z0 ? p.z : z0;
    x1 = p.x > x1 ? p.x : x1;
    z1 = p.z > z1 ? p.z : z1;
  }
};
// Holds nothing, for Include.
inline constexpr TRect2 kNoRect{1e300, 1e300, -1e300, -1e300};

// Three corners a triangle, turned either way: the union of `polygons` within `clip`, less the
// union of `holes`.
std::vector<TPoint2> UnionTriangles(std::span<const TConvexPolygon> polygons, const TRect2& clip,
                                    std::span<const TConvexPolygon> holes = {});

// Triangles, as UnionTriangles gives them, with each edge that lies on one of four lines
// (x = lines[0], x = lines[1], z = lines[2], z = lines[3]) split at every corner of
// `corners[line]` (z, z, x, x) strictly inside it: so that triangles built alone on the other
// side of a line, with those corners, meet these without a corner inside an edge.
std::vector<TPoint2> SplitBorderEdges(std::span<const TPoint2> triangles,
                                      const std::array<double, 4>& lines,
                                      const std::array<std::vector<double>, 4>& corners);

// The corners of `triangles` on the line x = line (`atX`) or z = line: their z, or their x.
std::vector<double> CornersOnLine(std::span<const TPoint2> triangles, bool atX, double line);

// The part of a convex polygon inside `clip`; empty when nothing of it is.
TConvexPolygon ClipToRect(const TConvexPolygon& polygon, const TRect2& clip);

// The convex hull of some points, counter-clockwise (z up), without corners on its edges.
TConvexPolygon ConvexHull(std::vector<TPoint2> points);

}  // namespace geometry
