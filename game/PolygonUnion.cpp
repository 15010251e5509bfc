/*
 * Turns overlapping convex polygons, less some holes, into triangles that don't overlap, by a
 * sweep along x. TSweep's constructor clips the shapes, breaks their outlines into lower and upper
 * chains and cuts the x range into slabs in which the same edges bound the union throughout.
 * Triangles then strings the slabs into pieces, gathers the corners on the lines where pieces
 * meet, and has each piece triangulated with those corners. CornersOnLine and SplitBorderEdges
 * work on finished triangle lists: the first collects the corners on a line, the second cuts
 * triangles at given corners on four lines.
 */
#include "game/PolygonUnion.h"

#include "game/PolygonPieces.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace geometry {
namespace {

// Intervals that touch or come closer than this join; slabs narrower than it are not split
// further.
constexpr double kTiny = 1e-9;

// The chains hold indices into TEdges::all, which only grows, so they stay valid as more polygons
// are added.
struct TPolygonChains {
  double xMin = 0, xMax = 0;
  std::vector<int> lower, upper;  // edges in order of x
  bool hole = false;
};

// Edge `e` of a chain evaluated where it is needed; its own ends exactly.
struct TEdges {
  std::vector<TEdge> all;
  double At(int e, double x) const { return all[static_cast<std::size_t>(e)].At(x); }
};

class TSweep {
 public:
  TSweep(std::span<const TConvexPolygon> polygons, std::span<const TConvexPolygon> holes,
         const TRect2& clip);
  std::vector<TPoint2> Triangles();

 private:
  // What each slab holds: the joined intervals from bottom to top, by the edges that bound them.
  std::vector<TBound> Structure(double x) const;
  void Split(double xa, double xb);
  // The pieces: runs of slabs in which one joined interval goes on alone.
  std::vector<TPiece> Pieces() const;

  TEdges mEdges;
  std::vector<TPolygonChains> mPolygons;
  std::vector<TSlab> mSlabs;
};

// The chains of a convex polygon from its leftmost corner to its rightmost one.
void AddChains(const TConvexPolygon& polygon, bool hole, TEdges& edges,
               std::vector<TPolygonChains>& out) {
  const std::size_t n = polygon.size();
  std::size_t left = 0;
  std::size_t right = 0;
  for (std::size_t i = 1; i < n; ++i) {
    const TPoint2& p = polygon[i];
    // On a vertical side the lower corner counts as leftmost and, below, the upper one as
    // rightmost. This fixes where both walks start and stop.
    if (p.x < polygon[left].x || (p.x == polygon[left].x && p.z < polygon[left].z)) {
      left = i;
    }
    if (p.x > polygon[right].x || (p.x == polygon[right].x && p.z > polygon[right].z)) {
      right = i;
    }
  }
  TPolygonChains chains{polygon[left].x, polygon[right].x, {}, {}, hole};
  if (!(chains.xMax - chains.xMin > kTiny)) {
    return;
  }
  // Walking forward and backward from the leftmost corner; which is below shows at the middle.
  std::vector<int> forward;
  std::vector<int> backward;
  // Vertical edges have no z for a given x and are left out. For the square (0,0), (1,0), (1,1),
  // (0,1) the walks go from corner 0 to corner 2: forward keeps the bottom edge, backward the top
  // one.
  for (std::size_t i = left; i != right; i = (i + 1) % n) {
    const TPoint2& a = polygon[i];
    const TPoint2& b = polygon[(i + 1) % n];
    if (b.x > a.x) {
      edges.all.push_back({a.x, a.z, b.x, b.z});
      forward.push_back(static_cast<int>(edges.all.size() - 1));
    }
  }
  for (std::size_t i = left; i != right; i = (i + n - 1) % n) {
    const TPoint2& a = polygon[i];
    const TPoint2& b = polygon[(i + n - 1) % n];
    if (b.x > a.x) {
      edges.all.push_back({a.x, a.z, b.x, b.z});
      backward.push_back(static_cast<int>(edges.all.size() - 1));
    }
  }
  if (forward.empty() || backward.empty()) {
    return;
  }
  // The ends can't tell the chains apart, as both may meet there in one corner; halfway a convex
  // polygon with any area has them separated.
  const double middle = (chains.xMin + chains.xMax) / 2;
  const auto at = [&](const std::vector<int>& chain) {
    for (const int e : chain) {
      if (edges.all[static_cast<std::size_t>(e)].x1 >= middle) {
        return edges.At(e, middle);
      }
    }
    return edges.At(chain.back(), middle);
  };
  const bool forwardBelow = at(forward) < at(backward);
  chains.lower = forwardBelow ? forward : backward;
  chains.upper = forwardBelow ? backward : forward;
  out.push_back(std::move(chains));
}

TSweep::TSweep(std::span<const TConvexPolygon> polygons, std::span<const TConvexPolygon> holes,
               const TRect2& clip) {
  std::vector<double> events;
  for (const bool hole : {false, true}) {
    for (const TConvexPolygon& polygon : hole ? holes : polygons) {
      // Clipping comes first, so that the corners it creates on the rectangle become events as
      // well.
      const TConvexPolygon inside = ClipToRect(polygon, clip);
      if (inside.size() >= 3) {
        AddChains(inside, hole, mEdges, mPolygons);
        for (const TPoint2& p : inside) {
          // With an event at each corner, of holes too, a chain keeps to one edge within a slab,
          // apart from corners closer together than kTiny.
          events.push_back(p.x);
        }
      }
    }
  }
  std::sort(events.begin(), events.end());
  // Each event is compared with the last one kept: of 0, 0.6e-9 and 1.2e-9 the second goes and the
  // third stays. The slabs made from them are thus all wider than kTiny.
  events.erase(
      std::unique(events.begin(), events.end(), [](double a, double b) { return b - a <= kTiny; }),
      events.end());
  for (std::size_t i = 0; i + 1 < events.size(); ++i) {
    Split(events[i], events[i + 1]);
  }
}

// Returns edges rather than heights, so that two places in a slab compare equal exactly when the
// same edges bound the union there, although the heights differ.
std::vector<TBound> TSweep::Structure(double x) const {
  struct TInterval {
    double low, high;
    int lowEdge, highEdge;
  };
  const auto edgeAt = [&](const std::vector<int>& chain) {
    for (const int e : chain) {
      if (mEdges.all[static_cast<std::size_t>(e)].x1 >= x) {
        return e;
      }
    }
    return chain.back();
  };
  // The intervals of the polygons, or of the holes, at x, joined where they overlap or touch.
  const auto joined = [&](bool holes) {
    std::vector<TInterval> intervals;
    for (const TPolygonChains& polygon : mPolygons) {
      if (polygon.hole == holes && polygon.xMin < x && x < polygon.xMax) {
        const int low = edgeAt(polygon.lower);
        const int high = edgeAt(polygon.upper);
        intervals.push_back({mEdges.At(low, x), mEdges.At(high, x), low, high});
      }
    }
    std::sort(intervals.begin(), intervals.end(),
              [](const TInterval& a, const TInterval& b) { return a.low < b.low; });
    std::vector<TInterval> out;
    for (const TInterval& interval : intervals) {
      // Sorted by their lower ends, the intervals join in one pass: 0 to 2, 1 to 3 and 5 to 6
      // become 0 to 3 and 5 to 6. The upper edge changes only when the newcomer reaches higher.
      if (!out.empty() && interval.low <= out.back().high + kTiny) {
        if (interval.high > out.back().high) {
          out.back().high = interval.high;
          out.back().highEdge = interval.highEdge;
        }
      } else if (!holes || interval.high - interval.low > kTiny) {
        out.push_back(interval);
      }
    }
    return out;
  };
  const std::vector<TInterval> cover = joined(false);
  const std::vector<TInterval> holes = joined(true);
  std::vector<TBound> bounds;
  // Takes the holes out from the bottom up, `low` being the start of what is left. A cover of 0 to
  // 10 with holes 2 to 3 and 5 to 6 gives 0 to 2, 3 to 5 and 6 to 10, the holes' edges becoming
  // bounds. This relies on the holes being sorted and joined already.
  for (const TInterval& part : cover) {
    double low = part.low;
    int lowEdge = part.lowEdge;
    for (const TInterval& hole : holes) {
      if (hole.high <= low + kTiny || hole.low >= part.high - kTiny) {
        continue;
      }
      if (hole.low > low + kTiny) {
        bounds.push_back({lowEdge, hole.lowEdge});
      }
      if (hole.high > low) {
        low = hole.high;
        lowEdge = hole.highEdge;
      }
    }
    // Remainders no wider than kTiny are dropped, among them cover intervals that were that thin
    // from the start.
    if (part.high > low + kTiny) {
      bounds.push_back({lowEdge, part.highEdge});
    }
  }
  return bounds;
}

// Edges run straight through the slab, so two in the same order near both ends don't cross in
// between; comparing the ends with the middle is enough to find a change. The left part is split
// before the right one, which keeps mSlabs in order of x, as Pieces needs.
void TSweep::Split(double xa, double xb) {
  const double middle = (xa + xb) / 2;
  const std::vector<TBound> inner = Structure(middle);
  if (xb - xa > 2 * kTiny) {
    // Near each end, where something of the slab's own could change the union's bounds: an
    // edge crossing another. The change is found by halving and the slab split there.
    const double near = (xb - xa) * 1e-6;
    for (const double end : {xa + near, xb - near}) {
      if (Structure(end) == inner) {
        continue;
      }
      // `same` stays where the structure equals the middle's and `other` where it differs, so the
      // change remains between them. Further crossings are found when the two parts are split in
      // turn.
      double same = middle;
      double other = end;
      for (int step = 0; step < 64 && std::fabs(other - same) > 1e-15 * std::fabs(xb); ++step) {
        const double half = (same + other) / 2;
        (Structure(half) == inner ? same : other) = half;
      }
      const double cut = (same + other) / 2;
      // A cut this close to an end would leave a part too thin to matter, so the slab isn't split
      // there. This also keeps the recursion from going on without end.
      if (cut - xa > kTiny && xb - cut > kTiny) {
        Split(xa, cut);
        Split(cut, xb);
        return;
      }
    }
  }
  // A stretch without cover leaves a gap in mSlabs, which Pieces notices because the neighbouring
  // ends differ.
  if (!inner.empty()) {
    mSlabs.push_back({xa, xb, inner});
  }
}

std::vector<TPiece> TSweep::Pieces() const {
  std::vector<TPiece> pieces;
  std::vector<int> open;  // the piece of each bound of the slab before
  for (std::size_t s = 0; s < mSlabs.size(); ++s) {
    const TSlab& slab = mSlabs[s];
    // Exact comparison works because adjoining slabs were given the very same number as their
    // common end.
    const bool joined = s > 0 && mSlabs[s - 1].xb == slab.xa;
    const std::vector<TBound> none;
    const std::vector<TBound>& before = joined ? mSlabs[s - 1].bounds : none;
    const double x = slab.xa;
    // Which bounds before and now overlap at the line between them.
    const auto overlap = [&](const TBound& a, const TBound& b) {
      return std::max(mEdges.At(a.low, x), mEdges.At(b.low, x)) <
             std::min(mEdges.At(a.high, x), mEdges.At(b.high, x)) - kTiny;
    };
    std::vector<int> next(slab.bounds.size(), -1);
    for (std::size_t b = 0; b < slab.bounds.size(); ++b) {
      int partners = 0;
      std::size_t partner = 0;
      for (std::size_t a = 0; a < before.size(); ++a) {
        if (overlap(before[a], slab.bounds[b])) {
          ++partners;
          partner = a;
        }
      }
      // A piece goes on only where its bounds do: a step in them is where pieces meet.
      const auto continues = [&](const TBound& from, const TBound& to) {
        return std::fabs(mEdges.At(from.low, x) - mEdges.At(to.low, x)) <= kTiny &&
               std::fabs(mEdges.At(from.high, x) - mEdges.At(to.high, x)) <= kTiny;
      };
      // A piece goes on only one to one. Where two bounds merge, `partners` is 2; where one
      // splits, `back` is 2. In both cases new pieces begin at this line.
      if (partners == 1 && continues(before[partner], slab.bounds[b])) {
        int back = 0;
        for (const TBound& other : slab.bounds) {
          back += overlap(before[partner], other) ? 1 : 0;
        }
        if (back == 1) {
          next[b] = open[partner];
          pieces[static_cast<std::size_t>(next[b])].slabs.push_back({s, b});
        }
      }
      if (next[b] < 0) {
        next[b] = static_cast<int>(pieces.size());
        pieces.push_back({{{s, b}}});
      }
    }
    open = std::move(next);
  }
  return pieces;
}

std::vector<TPoint2> TSweep::Triangles() {
  const std::vector<TPiece> pieces = Pieces();
  // The corners every piece has where it begins or ends, by line.
  std::map<double, std::vector<double>> lines;
  // All lines must be complete before the first piece is cut. If a piece from 0 to 4 ends where
  // pieces 0 to 1 and 3 to 4 begin, the line holds 0, 1, 3 and 4, and the first piece takes 1 and
  // 3 as corners too, so no corner lies in the middle of a neighbour's edge.
  for (const TPiece& piece : pieces) {
    for (const bool start : {true, false}) {
      const auto [s, b] = start ? piece.slabs.front() : piece.slabs.back();
      const TSlab& slab = mSlabs[s];
      const double x = start ? slab.xa : slab.xb;
      lines[x].push_back(mEdges.At(slab.bounds[b].low, x));
      lines[x].push_back(mEdges.At(slab.bounds[b].high, x));
    }
  }
  for (auto& [x, corners] : lines) {
    std::sort(corners.begin(), corners.end());
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  }
  std::vector<TPoint2> triangles;
  for (const TPiece& piece : pieces) {
    TriangulatePiece(
        piece, mSlabs, [this](int e, double x) { return mEdges.At(e, x); }, lines, triangles);
  }
  return triangles;
}

// Appends triangle a, b, c, first cut from the corner opposite each edge that holds some of the
// lines' corners inside it.
void SplitTriangle(const TPoint2& a, const TPoint2& b, const TPoint2& c,
                   const std::array<double, 4>& lines,
                   const std::array<std::vector<double>, 4>& corners, std::vector<TPoint2>& out) {
  const std::array<TPoint2, 3> t = {a, b, c};
  for (std::size_t e = 0; e < 3; ++e) {
    const TPoint2& u = t[e];
    const TPoint2& v = t[(e + 1) % 3];
    const TPoint2& w = t[(e + 2) % 3];
    for (std::size_t line = 0; line < 4; ++line) {
      // The first two lines are at fixed x, the last two at fixed z. An edge counts as lying on a
      // line only when both ends match it exactly, so the lines must be given with the same values
      // the corners have.
      const bool alongZ = line < 2;
      if ((alongZ ? u.x : u.z) != lines[line] || (alongZ ? v.x : v.z) != lines[line]) {
        continue;
      }
      const double from = alongZ ? u.z : u.x;
      const double to = alongZ ? v.z : v.x;
      std::vector<double> inside;
      for (const double corner : corners[line]) {
        // Corners at the ends of the edge are left out. A part cut below therefore has nothing
        // more inside that edge, and the recursion ends.
        if (corner > std::min(from, to) + kTiny && corner < std::max(from, to) - kTiny) {
          inside.push_back(corner);
        }
      }
      if (inside.empty()) {
        continue;
      }
      std::sort(inside.begin(), inside.end());
      inside.erase(std::unique(inside.begin(), inside.end()), inside.end());
      // Walking from u to v, whichever way that runs, keeps the turning direction of the triangle
      // in all its parts.
      if (from > to) {
        std::reverse(inside.begin(), inside.end());
      }
      TPoint2 previous = u;
      for (const double corner : inside) {
        const TPoint2 p = alongZ ? TPoint2{lines[line], corner} : TPoint2{corner, lines[line]};
        // Corners 1 and 3 on an edge from 0 to 4 give a fan from w: 0 to 1, 1 to 3 and 3 to 4.
        // Each part goes through the function again because the first or last may have its other
        // side on another line.
        SplitTriangle(w, previous, p, lines, corners, out);
        previous = p;
      }
      SplitTriangle(w, previous, v, lines, corners, out);
      return;
    }
  }
  out.insert(out.end(), {a, b, c});
}

}  // namespace

std::vector<TPoint2> SplitBorderEdges(std::span<const TPoint2> triangles,
                                      const std::array<double, 4>& lines,
                                      const std::array<std::vector<double>, 4>& corners) {
  std::vector<TPoint2> out;
  out.reserve(triangles.size());
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    SplitTriangle(triangles[i], triangles[i + 1], triangles[i + 2], lines, corners, out);
  }
  return out;
}

// Gives z for a line at fixed x and x for one at fixed z, unsorted and with repeats, since
// triangles share corners; SplitTriangle sorts and thins them itself.
std::vector<double> CornersOnLine(std::span<const TPoint2> triangles, bool atX, double line) {
  std::vector<double> corners;
  for (const TPoint2& p : triangles) {
    if ((atX ? p.x : p.z) == line) {
      corners.push_back(atX ? p.z : p.x);
    }
  }
  return corners;
}

std::vector<TPoint2> UnionTriangles(std::span<const TConvexPolygon> polygons, const TRect2& clip,
                                    std::span<const TConvexPolygon> holes) {
  return TSweep(polygons, holes, clip).Triangles();
}

}  // namespace geometry
