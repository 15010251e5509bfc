#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// Every noise here repeats with its integer period (in lattice units), so that textures built from
// noise sampled at u * period tile without a seam.

std::uint32_t Hash(int x, int y, std::uint32_t seed);
float Hash01(int x, int y, std::uint32_t seed);

// Smoothly interpolated random values, 0..1; the two-period form stretches the noise along one
// axis.
float ValueNoise(float x, float y, int period, std::uint32_t seed);
float ValueNoise(float x, float y, int periodX, int periodY, std::uint32_t seed);

// Gradient (Perlin) noise, about -1..1.
float GradientNoise(float x, float y, int periodX, int periodY, std::uint32_t seed);

// Fractal sum of gradient noise; each octave doubles the frequency and the period. About -1..1.
float Fbm(float x, float y, int period, int octaves, std::uint32_t seed, float gain = 0.5f);
float Fbm(float x, float y, int periodX, int periodY, int octaves, std::uint32_t seed,
          float gain = 0.5f);

struct VoronoiCell {
  float f1 = 0.0f;       // distance to the nearest feature point
  float f2 = 0.0f;       // distance to the second nearest
  float edge = 0.0f;     // distance to the nearest cell border (when asked for)
  std::uint32_t id = 0;  // stable number of the nearest cell
  float centerX = 0.0f;  // nearest feature point, in lattice units
  float centerY = 0.0f;
};

// One feature point per lattice cell of a square, repeating lattice; cellular noise over it.
class FeaturePoints {
 public:
  // Points jittered inside their cells (jitter 0..1).
  static FeaturePoints Jittered(int period, std::uint32_t seed, float jitter);
  // Points that circle around their cell centres; a whole turn of the phase (radians) brings every
  // point back, so frames over 0..2 pi loop seamlessly.
  static FeaturePoints Orbiting(int period, std::uint32_t seed, float radius, float phase);

  int Period() const { return mPeriod; }
  VoronoiCell Nearest(float x, float y, bool withEdge) const;

 private:
  struct Point {
    float x;
    float y;
  };
  FeaturePoints(int period) : mPeriod(period), mPoints(static_cast<std::size_t>(period * period)) {}

  int mPeriod;
  std::vector<Point> mPoints;
};

}  // namespace assetgen
