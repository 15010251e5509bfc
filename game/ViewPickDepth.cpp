#include "game/ViewPickDepth.h"

#include <bit>
#include <cmath>

namespace {

constexpr int kPlanes = 6;
// At most every plane adds one corner to the triangle.
constexpr std::size_t kMaxCorners = 3 + kPlanes;
// The view volume: a . (x, y, z, w) >= 0 inside.
constexpr float kPlane[kPlanes][4] = {{-1, 0, 0, 1}, {1, 0, 0, 1}, {0, -1, 0, 1},
                                      {0, 1, 0, 1},  {0, 0, 1, 1}, {0, 0, -1, 1}};
// The depth range 0 to 1 maps z / w from [-1, 1] with this scale and offset.
constexpr float kDepthScale = 0.5f;
constexpr float kDepthOffset = 0.5f;

unsigned OutsidePlanes(const std::array<float, 4>& c) {
  const float x = c[0];
  const float y = c[1];
  const float z = c[2];
  const float w = c[3];
  unsigned mask = 0;
  mask |= x > w ? 1u : 0u;
  mask |= 0 > x + w ? 2u : 0u;
  mask |= y > w ? 4u : 0u;
  mask |= 0 > y + w ? 8u : 0u;
  mask |= 0 > z + w ? 16u : 0u;
  mask |= z > w ? 32u : 0u;
  return mask;
}

float Distance(const TClipCorner& corner, int plane) {
  const float* p = kPlane[plane];
  const auto& c = corner.clip;
  return c[0] * p[0] + c[1] * p[1] + c[2] * p[2] + c[3] * p[3];
}

// The corner at `t` from `out` towards `in`, with its depth as the clipper computes it.
TClipCorner Interpolate(float t, const TClipCorner& out, const TClipCorner& in) {
  TClipCorner corner;
  for (std::size_t i = 0; i < 4; ++i) {
    corner.clip[i] = out.clip[i] + t * (in.clip[i] - out.clip[i]);
  }
  const float oneOverW = 1.0f / corner.clip[3];
  corner.depth = corner.clip[2] * oneOverW * kDepthScale + kDepthOffset;
  return corner;
}

// The corner where the edge from `previous` to `next` crosses a plane; the clipper starts from the
// corner nearer to the plane, so that the new corner lies as exactly on it as it can.
TClipCorner Crossing(const TClipCorner& previous, float previousDistance, const TClipCorner& next,
                     float nextDistance) {
  const float denominator = nextDistance - previousDistance;
  if (nextDistance < 0.0f) {
    if (-nextDistance < previousDistance) {
      return Interpolate(nextDistance / denominator, next, previous);
    }
    return Interpolate(-previousDistance / denominator, previous, next);
  }
  if (-previousDistance < nextDistance) {
    return Interpolate(-previousDistance / denominator, previous, next);
  }
  return Interpolate(nextDistance / denominator, next, previous);
}

struct Polygon {
  std::array<TClipCorner, kMaxCorners> corners;
  std::size_t count = 0;
};

bool Append(Polygon& polygon, const TClipCorner& corner) {
  if (polygon.count >= kMaxCorners) {
    return false;
  }
  polygon.corners[polygon.count++] = corner;
  return true;
}

// Clips `polygon` against one plane; false when a distance is not a number, which drops the
// whole triangle.
bool ClipAgainst(const Polygon& polygon, int plane, Polygon& result) {
  result.count = 0;
  const TClipCorner* previous = &polygon.corners[0];
  float previousDistance = Distance(*previous, plane);
  if (!std::isfinite(previousDistance)) {
    return false;
  }
  for (std::size_t i = 1; i <= polygon.count; ++i) {
    const TClipCorner& next = polygon.corners[i % polygon.count];
    const float nextDistance = Distance(next, plane);
    if (!std::isfinite(nextDistance)) {
      return false;
    }
    bool crosses = false;
    if (previousDistance >= 0.0f) {
      if (!Append(result, *previous)) {
        return false;
      }
      crosses = nextDistance < 0.0f;
    } else {
      crosses = !(nextDistance < 0.0f);
    }
    if (crosses && !Append(result, Crossing(*previous, previousDistance, next, nextDistance))) {
      return false;
    }
    previous = &next;
    previousDistance = nextDistance;
  }
  return true;
}

}  // namespace

TClipCorner TransformCorner(const TPickMatrix& mvp, float x, float y, float z) {
  const TPickMatrix::Values& m = mvp.Get();
  TClipCorner corner;
  for (std::size_t row = 0; row < 4; ++row) {
    corner.clip[row] = ((m[row] * x + m[4 + row] * y) + m[8 + row] * z) + m[12 + row];
  }
  const float oneOverW = 1.0f / corner.clip[3];
  corner.depth = std::fma(corner.clip[2] * oneOverW, kDepthScale, kDepthOffset);
  corner.outside = OutsidePlanes(corner.clip);
  return corner;
}

std::optional<float> NearestDepth(const TClipCorner& a, const TClipCorner& b,
                                  const TClipCorner& c) {
  unsigned planes = a.outside | b.outside | c.outside;
  if ((a.outside & b.outside & c.outside) != 0) {
    return std::nullopt;  // wholly outside one plane
  }
  Polygon polygon;
  polygon.corners[0] = a;
  polygon.corners[1] = b;
  polygon.corners[2] = c;
  polygon.count = 3;
  Polygon clipped;
  while (planes != 0 && polygon.count >= 3) {
    const int plane = std::countr_zero(planes);
    planes &= planes - 1;
    if (!ClipAgainst(polygon, plane, clipped)) {
      return std::nullopt;
    }
    polygon = clipped;
  }
  if (polygon.count < 3) {
    return std::nullopt;
  }
  // The hit record starts at 1 and takes every smaller depth.
  float nearest = 1.0f;
  for (std::size_t i = 0; i < polygon.count; ++i) {
    if (polygon.corners[i].depth < nearest) {
      nearest = polygon.corners[i].depth;
    }
  }
  return nearest;
}

std::optional<float> NearestQuadDepth(const TPickMatrix& mvp, const scene::Quad& quad) {
  std::array<TClipCorner, 4> c;
  for (std::size_t i = 0; i < 4; ++i) {
    c[i] = TransformCorner(mvp, quad[i].x, quad[i].y, quad[i].z);
  }
  return Nearer(NearestDepth(c[0], c[1], c[3]), NearestDepth(c[1], c[2], c[3]));
}

std::uint32_t HitRecordDepth(float depth) {
  // (GLfloat)0xFFFFFFFF is 2^32; a depth of 1 wraps to 0 through the 64-bit conversion.
  const float scaled = 4294967296.0f * depth;
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(scaled));
}

std::optional<float> Nearer(std::optional<float> a, std::optional<float> b) {
  if (!a) {
    return b;
  }
  if (!b) {
    return a;
  }
  return *b < *a ? b : a;
}
