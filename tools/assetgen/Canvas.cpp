/*
 * Describes shapes as signed-distance functions with a bounding box and paints them with soft
 * edges. The basic shapes capture their measures by value, and Union, Subtract and Grown wrap the
 * functions of the shapes they are given, so a finished shape depends on no outside data.
 * Canvas::Fill visits the pixels of the box, turns the distance at each centre into coverage and
 * blends the colour by it. A box must therefore enclose its outline, or parts of the shape are cut
 * off.
 */
#include "tools/assetgen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace assetgen {

namespace {

// Projects the point onto the line and clamps t to the segment's ends. With a = (0,0), b = (2,0)
// and p = (3,1), t is 1.5, clamped to 1, giving the distance to b, about 1.41. When a equals b, t
// stays 0, which avoids dividing by zero.
float SegmentDistance(float px, float py, Vec2 a, Vec2 b) {
  const float abx = b.x - a.x;
  const float aby = b.y - a.y;
  const float apx = px - a.x;
  const float apy = py - a.y;
  const float len2 = abx * abx + aby * aby;
  const float t = len2 > 0.0f ? std::clamp((apx * abx + apy * aby) / len2, 0.0f, 1.0f) : 0.0f;
  const float dx = apx - abx * t;
  const float dy = apy - aby * t;
  return std::sqrt(dx * dx + dy * dy);
}

Shape Bounded(std::function<float(float, float)> distance, float x0, float y0, float x1, float y1) {
  return Shape{std::move(distance), x0, y0, x1, y1};
}

// Smallest rectangle holding every point.
struct Bounds {
  float x0, y0, x1, y1;
};

Bounds BoundsOf(const std::vector<Vec2>& points) {
  // Starts inside out so that the first point sets all four sides. The upper sides need the
  // negated maximum, because min() of a float type is the smallest positive normal value.
  Bounds box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
             -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
  for (const Vec2& p : points) {
    box.x0 = std::min(box.x0, p.x);
    box.y0 = std::min(box.y0, p.y);
    box.x1 = std::max(box.x1, p.x);
    box.y1 = std::max(box.y1, p.y);
  }
  return box;
}

}  // namespace

Shape Circle(Vec2 c, float r) {
  return Bounded([c, r](float x, float y) { return std::hypot(x - c.x, y - c.y) - r; }, c.x - r,
                 c.y - r, c.x + r, c.y + r);
}

Shape Ellipse(Vec2 c, float rx, float ry) {
  // Scaled circle distance: close enough for the mild ellipses drawn here.
  const float k = std::min(rx, ry);
  // Zero lies exactly on the outline, but distances shrink along the longer axis. With rx = 0.4
  // and ry = 0.2, a point 0.1 beyond the right end yields (1.25 - 1) * 0.2 = 0.05, so the edge is
  // softer there. Both radii must be above zero.
  return Bounded(
      [c, rx, ry, k](float x, float y) {
        const float nx = (x - c.x) / rx;
        const float ny = (y - c.y) / ry;
        return (std::sqrt(nx * nx + ny * ny) - 1.0f) * k;
      },
      c.x - rx, c.y - ry, c.x + rx, c.y + ry);
}

Shape RoundRect(float x0, float y0, float x1, float y1, float radius) {
  const float cx = (x0 + x1) * 0.5f;
  const float cy = (y0 + y1) * 0.5f;
  // Half the size of the core rectangle that the radius is rounded around; the radius should not
  // exceed half the shorter side.
  const float hx = (x1 - x0) * 0.5f - radius;
  const float hy = (y1 - y0) * 0.5f - radius;
  return Bounded(
      [=](float x, float y) {
        const float qx = std::abs(x - cx) - hx;
        const float qy = std::abs(y - cy) - hy;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        // The first term counts outside the core, the second inside it. At the centre of a unit
        // square with radius 0.1 they give 0 - 0.4 - 0.1 = -0.5, the true distance to the side.
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
      },
      x0, y0, x1, y1);
}

Shape Segment(Vec2 a, Vec2 b, float width) {
  const float h = width * 0.5f;
  return Bounded([a, b, h](float x, float y) { return SegmentDistance(x, y, a, b) - h; },
                 std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h,
                 std::max(a.y, b.y) + h);
}

Shape Polyline(std::vector<Vec2> points, float width) {
  const float h = width * 0.5f;
  // Taken before the lambda moves the points away.
  const Bounds box = BoundsOf(points);
  return Bounded(
      [pts = std::move(points), h](float x, float y) {
        // The nearest piece wins, which rounds the joints and ends. A single point has no piece,
        // so nothing is painted.
        float d = std::numeric_limits<float>::max();
        for (std::size_t i = 1; i < pts.size(); ++i) {
          d = std::min(d, SegmentDistance(x, y, pts[i - 1], pts[i]));
        }
        return d - h;
      },
      box.x0 - h, box.y0 - h, box.x1 + h, box.y1 + h);
}

Shape Polygon(std::vector<Vec2> points) {
  const Bounds box = BoundsOf(points);
  return Bounded(
      [pts = std::move(points)](float x, float y) {
        float d = std::numeric_limits<float>::max();
        bool inside = false;
        // j starts at the last point, so the closing edge is included and callers need not repeat
        // the first point.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
          d = std::min(d, SegmentDistance(x, y, pts[j], pts[i]));
          // Even-odd rule for the sign.
          if ((pts[i].y > y) != (pts[j].y > y) &&
              x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) {
            // Flips for each edge crossed to the right of the point. The division cannot meet
            // zero, since the test before it holds only when the two heights differ.
            inside = !inside;
          }
        }
        return inside ? -d : d;
      },
      box.x0, box.y0, box.x1, box.y1);
}

std::vector<Vec2> ArcPoints(Vec2 c, float r, float fromDeg, float toDeg, int steps) {
  std::vector<Vec2> points;
  constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
  // Both ends are included, giving steps + 1 points: 0 to 90 degrees in 2 steps yields 0, 45 and
  // 90. steps must be above zero.
  for (int i = 0; i <= steps; ++i) {
    const float a =
        (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) * kDeg;
    points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return points;
}

Shape Union(Shape a, Shape b) {
  const float x0 = std::min(a.minX, b.minX);
  const float y0 = std::min(a.minY, b.minY);
  const float x1 = std::max(a.maxX, b.maxX);
  const float y1 = std::max(a.maxY, b.maxY);
  return Bounded([da = std::move(a.distance), db = std::move(b.distance)](
                     float x, float y) { return std::min(da(x, y), db(x, y)); },
                 x0, y0, x1, y1);
}

Shape Subtract(Shape from, Shape cut) {
  const float x0 = from.minX;
  const float y0 = from.minY;
  const float x1 = from.maxX;
  const float y1 = from.maxY;
  // Inside means inside `from` and outside `cut`. Cutting only removes area, so the box of `from`
  // is enough.
  return Bounded([da = std::move(from.distance), db = std::move(cut.distance)](
                     float x, float y) { return std::max(da(x, y), -db(x, y)); },
                 x0, y0, x1, y1);
}

Shape Grown(Shape shape, float by) {
  // Shrinking leaves the box as it was, which costs a few extra pixel tests but loses nothing.
  const float x0 = shape.minX - std::max(by, 0.0f);
  const float y0 = shape.minY - std::max(by, 0.0f);
  const float x1 = shape.maxX + std::max(by, 0.0f);
  const float y1 = shape.maxY + std::max(by, 0.0f);
  return Bounded([d = std::move(shape.distance), by](float x, float y) { return d(x, y) - by; }, x0,
                 y0, x1, y1);
}

void Canvas::Fill(const Shape& shape, const Color& color) {
  Fill(shape, [&color](float, float) { return color; });
}

void Canvas::Fill(const Shape& shape, const std::function<Color(float x, float y)>& color) {
  const int w = mImage.Width();
  const int h = mImage.Height();
  const float fw = static_cast<float>(w);
  const float fh = static_cast<float>(h);
  // Distances are in fractions of the width; one pixel is 1 / width of them.
  const float pixelsPerUnit = fw;
  // The extra pixel on each side leaves room for the soft edge, which reaches half a pixel past
  // the outline.
  int px0 = static_cast<int>(std::floor(shape.minX * fw)) - 1;
  int py0 = static_cast<int>(std::floor(shape.minY * fh)) - 1;
  int px1 = static_cast<int>(std::ceil(shape.maxX * fw)) + 1;
  int py1 = static_cast<int>(std::ceil(shape.maxY * fh)) + 1;
  if (!mWrap) {
    px0 = std::max(px0, 0);
    py0 = std::max(py0, 0);
    px1 = std::min(px1, w - 1);
    py1 = std::min(py1, h - 1);
  }
  for (int py = py0; py <= py1; ++py) {
    for (int px = px0; px <= px1; ++px) {
      const float x = (static_cast<float>(px) + 0.5f) / fw;
      const float y = (static_cast<float>(py) + 0.5f) / fh;
      // An outline through the pixel centre gives 0.5; half a pixel inside gives 1 and half a
      // pixel outside gives 0.
      const float coverage = Clamp01(0.5f - shape.distance(x, y) * pixelsPerUnit);
      if (coverage <= 0.0f) continue;
      // The remainder of a negative number is negative in C++, hence the second step: at width
      // 512, px = -3 becomes 509. x and y stay unwrapped, so the distance is still measured to the
      // real shape.
      const int tx = ((px % w) + w) % w;
      const int ty = ((py % h) + h) % h;
      mImage.BlendOver(tx, ty, color(x, y), coverage);
    }
  }
}

}  // namespace assetgen
