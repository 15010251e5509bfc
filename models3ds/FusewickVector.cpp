/*
 * Does the arithmetic on three-float vectors that face normals are built from. Results are
 * returned by value, except that normalising changes its argument in place and leaves a
 * zero-length vector untouched, avoiding a division by zero.
 */
#include "models3ds/FusewickVector.h"

#include <cmath>

float VectorLength(const TAffineVector& v) {
  return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

void NormalizeVector(TAffineVector& v) {
  const float length = VectorLength(v);
  if (length == 0.0f) {
    return;
  }
  v[0] /= length;
  v[1] /= length;
  v[2] /= length;
}

TAffineVector VectorSubtract(const TAffineVector& a, const TAffineVector& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

TAffineVector VectorAdd(const TAffineVector& a, const TAffineVector& b) {
  return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

TAffineVector VectorCrossProduct(const TAffineVector& a, const TAffineVector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
