/*
 * Provides repeatable, tileable noise and cell patterns. One integer hash is the source of all
 * randomness: value noise blends hashed numbers, gradient noise blends hashed directions, and Fbm
 * stacks gradient noise in octaves. FeaturePoints hashes one point into each cell of a square
 * grid, and Nearest searches the cells around a position. Lattice indices are wrapped to the
 * period before they are hashed or looked up, which makes the patterns repeat. Apart from a
 * direction table built once, no state is kept between calls.
 */
#include "tools/assetgen/Noise.h"

#include "tools/assetgen/Image.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace assetgen {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// The remainder of a negative number is negative or 0 in C++, hence the second step: Wrap(-1, 16)
// goes from -1 to 15. The period must be above 0.
int Wrap(int i, int period) { return ((i % period) + period) % period; }

// The lattice index after a wrapped one, without another division.
int Next(int wrapped, int period) { return wrapped + 1 == period ? 0 : wrapped + 1; }

// An S-curve from 0 to 1 whose slope and curvature are 0 at both ends, so neighbouring lattice
// cells join without visible creases. Fade(0.5) is 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Sixteen evenly spread gradient directions: cheaper than a cosine per lattice point.
const std::array<std::array<float, 2>, 16>& Gradients() {
  // Filled on the first call and only read afterwards.
  static const auto table = [] {
    std::array<std::array<float, 2>, 16> g{};
    for (std::size_t i = 0; i < g.size(); ++i) {
      // The half step turns the directions off the axes: the first lies at 11.25 degrees and the
      // next ones 22.5 apart.
      const float angle = kTwoPi * (static_cast<float>(i) + 0.5f) / 16.0f;
      g[i] = {std::cos(angle), std::sin(angle)};
    }
    return g;
  }();
  return table;
}

}  // namespace

// Mixes the seed and both coordinates into 32 bits, relying on unsigned overflow to wrap. The
// rotation between x and y keeps the two from playing the same part, and the shifts and
// multiplications at the end spread each input bit over the result. Changing any constant changes
// everything generated from this noise.
std::uint32_t Hash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9e3779b1u;
  h ^= static_cast<std::uint32_t>(x) * 0x85ebca77u;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae3du;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

float Hash01(int x, int y, std::uint32_t seed) {
  // Keeps the upper 24 bits, as many as a float holds exactly. The largest result is 16777215 /
  // 16777216, so 1 is never reached.
  return static_cast<float>(Hash(x, y, seed) >> 8) / 16777216.0f;
}

float ValueNoise(float x, float y, int period, std::uint32_t seed) {
  return ValueNoise(x, y, period, period, seed);
}

// Blends the random values at the four lattice corners around the point and stays within 0..1.
// Both periods must be at least 1.
float ValueNoise(float x, float y, int periodX, int periodY, std::uint32_t seed) {
  // Floor, unlike a plain cast, also rounds negative positions down, so the fraction stays within
  // 0..1: -0.25 gives cell -1 and fraction 0.75.
  const float x0f = std::floor(x);
  const float y0f = std::floor(y);
  const int x0 = static_cast<int>(x0f);
  const int y0 = static_cast<int>(y0f);
  const float tx = Fade(x - x0f);
  const float ty = Fade(y - y0f);
  const int i0 = Wrap(x0, periodX);
  const int j0 = Wrap(y0, periodY);
  // The far corner wraps as well: with a period of 16, x = 15.5 blends lattice columns 15 and 0.
  const int i1 = Next(i0, periodX);
  const int j1 = Next(j0, periodY);
  const float top = Lerp(Hash01(i0, j0, seed), Hash01(i1, j0, seed), tx);
  const float bottom = Lerp(Hash01(i0, j1, seed), Hash01(i1, j1, seed), tx);
  return Lerp(top, bottom, ty);
}

// Each lattice corner holds a direction, and its share is the dot product with the offset from
// that corner to the point. The noise is therefore 0 at the lattice points themselves and varies
// around 0, unlike ValueNoise.
float GradientNoise(float x, float y, int periodX, int periodY, std::uint32_t seed) {
  const float x0f = std::floor(x);
  const float y0f = std::floor(y);
  const int x0 = static_cast<int>(x0f);
  const int y0 = static_cast<int>(y0f);
  const float fx = x - x0f;
  const float fy = y - y0f;
  const auto& table = Gradients();
  auto grad = [&](int i, int j, float dx, float dy) {
    // The low four bits of the hash select one of the 16 directions.
    const auto& g = table[Hash(i, j, seed) & 15u];
    return g[0] * dx + g[1] * dy;
  };
  const int i0 = Wrap(x0, periodX);
  const int j0 = Wrap(y0, periodY);
  const int i1 = Next(i0, periodX);
  const int j1 = Next(j0, periodY);
  const float tx = Fade(fx);
  const float ty = Fade(fy);
  const float n00 = grad(i0, j0, fx, fy);
  const float n10 = grad(i1, j0, fx - 1.0f, fy);
  const float n01 = grad(i0, j1, fx, fy - 1.0f);
  const float n11 = grad(i1, j1, fx - 1.0f, fy - 1.0f);
  // Unit gradients reach about 0.707 in the middle of a cell; the factor, the root of 2, widens
  // that to about -1..1.
  return Lerp(Lerp(n00, n10, tx), Lerp(n01, n11, tx), ty) * 1.41421356f;
}

float Fbm(float x, float y, int period, int octaves, std::uint32_t seed, float gain) {
  return Fbm(x, y, period, period, octaves, seed, gain);
}

// Each octave doubles the frequency and the period together, so all of them still tile: a period
// of 4 with 3 octaves uses 4, 8 and 16. Needs at least one octave, as the total would otherwise be
// 0.
float Fbm(float x, float y, int periodX, int periodY, int octaves, std::uint32_t seed, float gain) {
  float sum = 0.0f;
  float amplitude = 1.0f;
  float total = 0.0f;
  float scale = 1.0f;
  for (int i = 0; i < octaves; ++i) {
    const int factor = 1 << i;
    sum += amplitude * GradientNoise(x * scale, y * scale, periodX * factor, periodY * factor,
                                     seed + static_cast<std::uint32_t>(i) * 7919u);
    total += amplitude;
    amplitude *= gain;
    scale *= 2.0f;
  }
  // Dividing by the summed amplitudes keeps the range of a single octave. With a gain of 0.5,
  // three octaves add up to 1.75.
  return sum / total;
}

// Places one point per cell, stored relative to the cell's corner. A jitter of 0.9 keeps it within
// 0.05..0.95, and 0 puts it in the centre. The altered seed makes y independent of x.
FeaturePoints FeaturePoints::Jittered(int period, std::uint32_t seed, float jitter) {
  FeaturePoints points(period);
  for (int cy = 0; cy < period; ++cy) {
    for (int cx = 0; cx < period; ++cx) {
      points.mPoints[(static_cast<std::size_t>(cy) * static_cast<std::size_t>(period)) +
                     static_cast<std::size_t>(cx)] = {
          0.5f + jitter * (Hash01(cx, cy, seed) - 0.5f),
          0.5f + jitter * (Hash01(cx, cy, seed ^ 0x9e3779b9u) - 0.5f)};
    }
  }
  return points;
}

// Moves each point on a circle around its cell's centre, with a radius of 0.6 to 1 times the given
// one. Every point makes one turn as the phase grows by two pi, so an animation over that range
// closes into a loop. A radius up to 0.5 keeps the points inside their cells.
FeaturePoints FeaturePoints::Orbiting(int period, std::uint32_t seed, float radius, float phase) {
  FeaturePoints points(period);
  for (int cy = 0; cy < period; ++cy) {
    for (int cx = 0; cx < period; ++cx) {
      const float start = kTwoPi * Hash01(cx, cy, seed);
      const float r = radius * (0.6f + 0.4f * Hash01(cx, cy, seed ^ 0x85ebca6bu));
      // Half of the points turn the other way, so neighbours do not march in step.
      const float dir = Hash01(cx, cy, seed ^ 0xc2b2ae35u) < 0.5f ? -1.0f : 1.0f;
      points.mPoints[(static_cast<std::size_t>(cy) * static_cast<std::size_t>(period)) +
                     static_cast<std::size_t>(cx)] = {0.5f + r * std::cos(start + dir * phase),
                                                      0.5f + r * std::sin(start + dir * phase)};
    }
  }
  return points;
}

// Takes a position in cell units and finds the nearest and second nearest point among the 3 by 3
// cells around it. The distance to the cell border is worked out only on request, as it visits up
// to 24 more points.
VoronoiCell FeaturePoints::Nearest(float x, float y, bool withEdge) const {
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(ix);
  const float fy = y - static_cast<float>(iy);
  // Wrapped lattice columns and rows for the offsets -2..2, worked out once.
  int columns[5];
  int rows[5];
  columns[0] = Wrap(ix - 2, mPeriod);
  rows[0] = Wrap(iy - 2, mPeriod);
  for (int i = 1; i < 5; ++i) {
    columns[i] = Next(columns[i - 1], mPeriod);
    rows[i] = Next(rows[i - 1], mPeriod);
  }
  // Turns row numbers into offsets in the point array. This has to follow the loop above, because
  // Next compares plain row numbers with the period.
  for (int& row : rows) row *= mPeriod;
  auto point = [&](int dx, int dy) -> const Point& {
    return mPoints[static_cast<std::size_t>(rows[dy + 2]) +
                   static_cast<std::size_t>(columns[dx + 2])];
  };

  VoronoiCell cell;
  float best = std::numeric_limits<float>::max();
  float second = best;
  int bestDx = 0;
  int bestDy = 0;
  float bestRx = 0.0f;
  float bestRy = 0.0f;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const Point& p = point(dx, dy);
      const float rx = static_cast<float>(dx) + p.x - fx;
      const float ry = static_cast<float>(dy) + p.y - fy;
      const float d = rx * rx + ry * ry;
      if (d < best) {
        // The old nearest point becomes the second before it is overwritten. Distances stay
        // squared until the search ends.
        second = best;
        best = d;
        bestDx = dx;
        bestDy = dy;
        bestRx = rx;
        bestRy = ry;
      } else if (d < second) {
        second = d;
      }
    }
  }
  cell.f1 = std::sqrt(best);
  cell.f2 = std::sqrt(second);
  // The id is the wrapped array index, so a cell cut by the texture's edge has one id on both
  // sides. The centre below stays unwrapped, next to the position asked for, and can lie outside
  // the period.
  cell.id = static_cast<std::uint32_t>(rows[bestDy + 2] + columns[bestDx + 2]);
  cell.centerX = x + bestRx;
  cell.centerY = y + bestRy;
  if (!withEdge) return cell;

  // Exact distance to the nearest border: the bisectors towards the neighbours of the nearest
  // cell, which lie within two cells of the pixel's own.
  float edge = std::numeric_limits<float>::max();
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      // Compares offsets, not ids: with a small period the same point can turn up again as a real
      // neighbour.
      if (dx == bestDx && dy == bestDy) continue;
      const Point& p = point(dx, dy);
      const float rx = static_cast<float>(dx) + p.x - fx;
      const float ry = static_cast<float>(dy) + p.y - fy;
      const float ex = rx - bestRx;
      const float ey = ry - bestRy;
      const float len = std::sqrt(ex * ex + ey * ey);
      // Two points in one place have no bisector, and the division below would be by 0.
      if (len < 1e-6f) continue;
      // Projects the midpoint between both points onto the line joining them. With the nearest
      // point at -0.2 and a neighbour at 0.8 on the x axis, the midpoint and the distance are 0.3.
      const float dist = (0.5f * (bestRx + rx) * ex + 0.5f * (bestRy + ry) * ey) / len;
      if (dist < edge) edge = dist;
    }
  }
  cell.edge = edge;
  return cell;
}

}  // namespace assetgen
