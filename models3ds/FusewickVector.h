#pragma once

#include <array>
#include <cmath>

// The few vector operations the normal computation needs. Inline: a large model's build calls
// them for every face and corner.
using TAffineVector = std::array<float, 3>;

inline float VectorLength(const TAffineVector& v) {
  return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// Divides `v` by its length; a vector of length 0 stays 0.
inline void NormalizeVector(TAffineVector& v) {
  const float length = VectorLength(v);
  if (length == 0.0f) {
    return;
  }
  v[0] /= length;
  v[1] /= length;
  v[2] /= length;
}

inline TAffineVector VectorSubtract(const TAffineVector& a, const TAffineVector& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

inline TAffineVector VectorAdd(const TAffineVector& a, const TAffineVector& b) {
  return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

inline TAffineVector VectorCrossProduct(const TAffineVector& a, const TAffineVector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
