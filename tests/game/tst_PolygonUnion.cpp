// The union of convex polygons as triangles: every point of the union covered once, nothing
// else, and no triangle's corner inside another triangle's edge.
#include "game/PolygonUnion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <sstream>
#include <string>

namespace {

using namespace geometry;

double Cross(const TPoint2& a, const TPoint2& b, const TPoint2& c) {
  return ((b.x - a.x) * (c.z - a.z)) - ((b.z - a.z) * (c.x - a.x));
}

// How far inside (positive) or outside (negative) a convex polygon a point lies.
double Inside(const TConvexPolygon& polygon, const TPoint2& p) {
  double nearest = 1e300;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const TPoint2& a = polygon[i];
    const TPoint2& b = polygon[(i + 1) % polygon.size()];
    const double length = std::hypot(b.x - a.x, b.z - a.z);
    nearest = std::min(nearest, Cross(a, b, p) / length);
  }
  return nearest;
}

// The first corner of some triangles that lies inside an edge of one of them, or nothing.
std::string CornerInsideAnEdge(const std::vector<TPoint2>& corners) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const TPoint2& a = corners[i];
    const TPoint2& b = corners[i % 3 == 2 ? i - 2 : i + 1];
    // Corners a rounding apart (where slabs closer than that were taken as one) are one; a
    // corner a rounding beside an edge leaves no pixel between.
    const double length = std::hypot(b.x - a.x, b.z - a.z);
    for (const TPoint2& p : corners) {
      const double along = (((p.x - a.x) * (b.x - a.x)) + ((p.z - a.z) * (b.z - a.z))) / length;
      if (std::fabs(Cross(a, b, p)) < 1e-12 * length && along > 1e-6 && along < length - 1e-6) {
        std::ostringstream what;
        what << "corner " << p.x << ", " << p.z << " inside the edge " << a.x << ", " << a.z
             << " - " << b.x << ", " << b.z;
        return what.str();
      }
    }
  }
  return "";
}

double Area(const std::vector<TPoint2>& corners) {
  double sum = 0;
  for (std::size_t i = 0; i < corners.size(); i += 3) {
    sum += std::fabs(Cross(corners[i], corners[i + 1], corners[i + 2])) / 2;
  }
  return sum;
}

struct TCase {
  std::vector<TConvexPolygon> polygons;
  std::vector<TConvexPolygon> holes;
  TRect2 clip;
};

// Random hexagon-like hulls, squares that share edges and corners, and one polygon twice.
TCase RandomCase(std::mt19937& random) {
  std::uniform_real_distribution<double> at(0, 10);
  std::uniform_real_distribution<double> size(0.2, 3);
  TCase c;
  for (int i = 0; i < 12; ++i) {
    const double x = at(random);
    const double z = at(random);
    std::vector<TPoint2> points;
    points.reserve(6);
    for (int k = 0; k < 6; ++k) {
      points.push_back({x + size(random), z + size(random)});
    }
    c.polygons.push_back(ConvexHull(points));
  }
  for (int i = 0; i < 6; ++i) {
    const double x = std::floor(at(random));
    const double z = std::floor(at(random));
    c.polygons.push_back({{x, z}, {x + 1, z}, {x + 1, z + 1}, {x, z + 1}});
  }
  c.polygons.push_back(c.polygons.front());
  // Holes: squares on the same grid (sharing edges with the squares above) and a hull.
  for (int i = 0; i < 4; ++i) {
    const double x = std::floor(at(random));
    const double z = std::floor(at(random));
    c.holes.push_back({{x, z}, {x + 1, z}, {x + 1, z + 1}, {x, z + 1}});
  }
  c.holes.push_back(c.polygons[1]);
  c.clip = {at(random) / 4, at(random) / 4, 7 + at(random) / 3, 7 + at(random) / 3};
  return c;
}

TEST(PolygonUnion, CoversTheUnionWithinTheClipLessTheHolesOnceAndMeetsCornerToCorner) {
  std::mt19937 random(17);
  std::uniform_real_distribution<double> sample(-1, 12);
  for (int round = 0; round < 150; ++round) {
    const TCase c = RandomCase(random);
    const std::vector<TPoint2> corners = UnionTriangles(c.polygons, c.clip, c.holes);
    ASSERT_EQ(corners.size() % 3, 0u);
    std::vector<TConvexPolygon> triangles;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
      TConvexPolygon t{corners[i], corners[i + 1], corners[i + 2]};
      if (Cross(t[0], t[1], t[2]) < 0) {
        std::swap(t[1], t[2]);
      }
      EXPECT_GT(Cross(t[0], t[1], t[2]), 0) << "round " << round << ": a flat triangle";
      triangles.push_back(t);
    }
    EXPECT_EQ(CornerInsideAnEdge(corners), "") << "round " << round;
    for (int s = 0; s < 1500; ++s) {
      const TPoint2 p{sample(random), sample(random)};
      const double inClip =
          std::min({p.x - c.clip.x0, c.clip.x1 - p.x, p.z - c.clip.z0, c.clip.z1 - p.z});
      double inUnion = -1e300;
      for (const TConvexPolygon& polygon : c.polygons) {
        inUnion = std::max(inUnion, Inside(polygon, p));
      }
      double inHoles = -1e300;
      for (const TConvexPolygon& hole : c.holes) {
        inHoles = std::max(inHoles, Inside(hole, p));
      }
      const double margin = std::min({inClip, inUnion, -inHoles});
      if (std::fabs(margin) < 1e-6) {
        continue;  // on an edge: either way
      }
      int covered = 0;
      for (const TConvexPolygon& t : triangles) {
        covered += Inside(t, p) > 0 ? 1 : 0;
      }
      EXPECT_EQ(covered, margin > 0 ? 1 : 0) << "round " << round << " at " << p.x << ", " << p.z;
    }
  }
}

TEST(PolygonUnion, KeepsAHoleAndTheAreaOfOverlappingSquares) {
  const auto square = [](double x0, double z0, double x1, double z1) {
    return TConvexPolygon{{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
  };
  const auto area = Area;
  const TRect2 everything{-100, -100, 100, 100};
  // Two 2 x 2 squares overlapping in a 1 x 1 square.
  const std::vector<TConvexPolygon> overlapping = {square(0, 0, 2, 2), square(1, 1, 3, 3)};
  EXPECT_NEAR(area(UnionTriangles(overlapping, everything)), 7, 1e-9);
  // A frame of four bars around a 2 x 2 hole, cut in half by the clip.
  const std::vector<TConvexPolygon> frame = {square(0, 0, 4, 1), square(0, 3, 4, 4),
                                             square(0, 0, 1, 4), square(3, 0, 4, 4)};
  EXPECT_NEAR(area(UnionTriangles(frame, everything)), 12, 1e-9);
  EXPECT_NEAR(area(UnionTriangles(frame, {2, -1, 10, 10})), 6, 1e-9);
  EXPECT_TRUE(UnionTriangles(frame, {1.5, 1.5, 2.5, 2.5}).empty());
  // The frame less a bar across it and a square in its corner.
  const std::vector<TConvexPolygon> holes = {square(-1, 1.5, 5, 2.5), square(0, 0, 1, 1)};
  EXPECT_NEAR(area(UnionTriangles(frame, everything, holes)), 12 - 2 - 1, 1e-9);
}

// Four regions of a square built alone, the low one with holes of its own (as a chunk's ground
// under its blocks): once each takes its neighbours' corners on the borders they share, the
// regions meet corner to corner there too, and cover what they covered.
TEST(PolygonUnion, RegionsBuiltAloneMeetCornerToCornerOnceTheirBordersTakeTheNeighboursCorners) {
  std::mt19937 random(23);
  for (int round = 0; round < 60; ++round) {
    const TCase c = RandomCase(random);
    std::array<std::vector<TPoint2>, 4> alone;  // by 2 * (x half) + (z half)
    for (std::size_t r = 0; r < 4; ++r) {
      const double x0 = r < 2 ? 0 : 5;
      const double z0 = r % 2 == 0 ? 0 : 5;
      alone[r] = UnionTriangles(
          c.polygons, {x0, z0, x0 + 5, z0 + 5},
          r == 0 ? std::span<const TConvexPolygon>(c.holes) : std::span<const TConvexPolygon>());
    }
    std::vector<TPoint2> all;
    for (std::size_t r = 0; r < 4; ++r) {
      const double x0 = r < 2 ? 0 : 5;
      const double z0 = r % 2 == 0 ? 0 : 5;
      const std::array<double, 4> lines = {x0, x0 + 5, z0, z0 + 5};
      // The neighbour across x = 5 and the one across z = 5.
      std::array<std::vector<double>, 4> borders;
      const std::size_t acrossX = r ^ 2U;
      const std::size_t acrossZ = r ^ 1U;
      borders[r < 2 ? 1 : 0] = CornersOnLine(alone[acrossX], true, 5);
      borders[r % 2 == 0 ? 3 : 2] = CornersOnLine(alone[acrossZ], false, 5);
      const std::vector<TPoint2> split = SplitBorderEdges(alone[r], lines, borders);
      EXPECT_NEAR(Area(split), Area(alone[r]), 1e-9) << "round " << round;
      all.insert(all.end(), split.begin(), split.end());
    }
    EXPECT_EQ(CornerInsideAnEdge(all), "") << "round " << round;
  }
}

}  // namespace
