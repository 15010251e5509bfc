// The convex polygons the union takes: cut to a rectangle, and hulls of points.
#include "game/PolygonUnion.h"

#include <algorithm>
#include <utility>

namespace geometry {

TConvexPolygon ClipToRect(const TConvexPolygon& polygon, const TRect2& clip) {
  TConvexPolygon current = polygon;
  // Each side of the rectangle in turn: a point's signed distance inside it.
  const std::array<std::pair<int, double>, 4> sides = {
      {{0, clip.x0}, {1, -clip.x1}, {2, clip.z0}, {3, -clip.z1}}};
  for (const auto& entry : sides) {
    const int side = entry.first;
    const double limit = entry.second;
    const auto inside = [side, limit](const TPoint2& p) {
      const double value = side < 2 ? p.x : p.z;
      return (side % 2 == 0 ? value : -value) - limit;
    };
    TConvexPolygon next;
    for (std::size_t i = 0; i < current.size(); ++i) {
      const TPoint2& a = current[i];
      const TPoint2& b = current[(i + 1) % current.size()];
      const double da = inside(a);
      const double db = inside(b);
      if (da >= 0) {
        next.push_back(a);
      }
      if ((da >= 0) != (db >= 0)) {
        const double t = da / (da - db);
        TPoint2 cut{a.x + ((b.x - a.x) * t), a.z + ((b.z - a.z) * t)};
        // On the side itself, not a rounding beside it.
        (side < 2 ? cut.x : cut.z) = side % 2 == 0 ? limit : -limit;
        next.push_back(cut);
      }
    }
    current = std::move(next);
  }
  return current;
}

TConvexPolygon ConvexHull(std::vector<TPoint2> points) {
  // Andrew's monotone chain: the lower hull from left to right, then the upper one back.
  std::sort(points.begin(), points.end(), [](const TPoint2& a, const TPoint2& b) {
    return a.x < b.x || (a.x == b.x && a.z < b.z);
  });
  const auto cross = [](const TPoint2& a, const TPoint2& b, const TPoint2& c) {
    return ((b.x - a.x) * (c.z - a.z)) - ((b.z - a.z) * (c.x - a.x));
  };
  TConvexPolygon hull;
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t start = hull.size();
    for (const TPoint2& p : points) {
      while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), p) <= 0) {
        hull.pop_back();
      }
      hull.push_back(p);
    }
    hull.pop_back();
    std::reverse(points.begin(), points.end());
  }
  return hull;
}

}  // namespace geometry
