#include "game/ViewPickMatrix.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

using Values = TPickMatrix::Values;

constexpr Values kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Element (row, column) of a matrix in column order.
constexpr std::size_t At(std::size_t row, std::size_t column) { return column * 4 + row; }

// The library's product: each element summed from left to right in single precision.
Values Product(const Values& a, const Values& b) {
  Values p{};
  for (std::size_t i = 0; i < 4; ++i) {
    const float ai0 = a[At(i, 0)];
    const float ai1 = a[At(i, 1)];
    const float ai2 = a[At(i, 2)];
    const float ai3 = a[At(i, 3)];
    for (std::size_t j = 0; j < 4; ++j) {
      p[At(i, j)] = ai0 * b[At(0, j)] + ai1 * b[At(1, j)] + ai2 * b[At(2, j)] + ai3 * b[At(3, j)];
    }
  }
  return p;
}

}  // namespace

TPickMatrix::TPickMatrix() : mValues(kIdentity) {}

void TPickMatrix::Translate(float x, float y, float z) {
  Values& m = mValues;
  m[12] = m[0] * x + m[4] * y + m[8] * z + m[12];
  m[13] = m[1] * x + m[5] * y + m[9] * z + m[13];
  m[14] = m[2] * x + m[6] * y + m[10] * z + m[14];
  m[15] = m[3] * x + m[7] * y + m[11] * z + m[15];
}

void TPickMatrix::Scale(float x, float y, float z) {
  Values& m = mValues;
  for (std::size_t row = 0; row < 4; ++row) {
    m[row] *= x;
    m[4 + row] *= y;
    m[8 + row] *= z;
  }
}

void TPickMatrix::Rotate(float degrees, float x, float y, float z) {
  // The library takes sine and cosine in single precision of the angle in radians.
  const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  const float s = std::sin(static_cast<float>(radians));
  const float c = std::cos(static_cast<float>(radians));
  Values r = kIdentity;
  // The axis' two other coordinates span the plane turned in; its sign turns the direction.
  std::size_t first = 0;
  std::size_t second = 0;
  float sign = 1;
  if (y == 0 && z == 0 && x != 0) {
    first = 1;
    second = 2;
    sign = x < 0 ? -1.0f : 1.0f;
  } else if (x == 0 && z == 0 && y != 0) {
    first = 2;
    second = 0;
    sign = y < 0 ? -1.0f : 1.0f;
  } else if (x == 0 && y == 0 && z != 0) {
    first = 0;
    second = 1;
    sign = z < 0 ? -1.0f : 1.0f;
  } else {
    throw std::invalid_argument("TPickMatrix::Rotate: only about a coordinate axis");
  }
  r[At(first, first)] = c;
  r[At(second, second)] = c;
  r[At(first, second)] = sign < 0 ? s : -s;
  r[At(second, first)] = sign < 0 ? -s : s;
  MultiplyRight(r);
}

void TPickMatrix::MultiplyRight(const std::array<double, 16>& m) {
  Values single{};
  for (std::size_t i = 0; i < single.size(); ++i) {
    single[i] = static_cast<float>(m[i]);
  }
  MultiplyRight(single);
}

void TPickMatrix::MultiplyRight(const Values& m) { mValues = Product(mValues, m); }

void TPickMatrix::Perspective(double fovy, double aspect, double zNear, double zFar) {
  // gluPerspective's own computation, which hands the library a matrix in double precision.
  const double radians = fovy / 2 * std::numbers::pi / 180;
  const double deltaZ = zFar - zNear;
  const double sine = std::sin(radians);
  if (deltaZ == 0 || sine == 0 || aspect == 0) {
    return;
  }
  const double cotangent = std::cos(radians) / sine;
  std::array<double, 16> m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  m[At(0, 0)] = cotangent / aspect;
  m[At(1, 1)] = cotangent;
  m[At(2, 2)] = -(zFar + zNear) / deltaZ;
  m[At(3, 2)] = -1;
  m[At(2, 3)] = -2 * zNear * zFar / deltaZ;
  m[At(3, 3)] = 0;
  MultiplyRight(m);
}

void TPickMatrix::PickRegion(double x, double y, double width, double height,
                             const GLint (&viewport)[4]) {
  // gluPickMatrix: the region is translated and scaled to fill the viewport.
  if (width <= 0 || height <= 0) {
    return;
  }
  Translate(static_cast<float>((viewport[2] - 2 * (x - viewport[0])) / width),
            static_cast<float>((viewport[3] - 2 * (y - viewport[1])) / height), 0);
  Scale(static_cast<float>(viewport[2] / width), static_cast<float>(viewport[3] / height), 1.0f);
}

TPickMatrix operator*(const TPickMatrix& a, const TPickMatrix& b) {
  TPickMatrix product;
  product.mValues = Product(a.mValues, b.mValues);
  return product;
}
