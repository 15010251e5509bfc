#pragma once

#include <array>

// The few vector operations the normal computation needs.
using TAffineVector = std::array<float, 3>;

float VectorLength(const TAffineVector& v);
// Scales `v` to length 1; a vector of length 0 stays 0.
void NormalizeVector(TAffineVector& v);
TAffineVector VectorSubtract(const TAffineVector& a, const TAffineVector& b);
TAffineVector VectorAdd(const TAffineVector& a, const TAffineVector& b);
TAffineVector VectorCrossProduct(const TAffineVector& a, const TAffineVector& b);
