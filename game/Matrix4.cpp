/*
 * Inverts a matrix by reducing it to the identity while the same row steps turn an identity beside
 * it into the inverse.
 */
#include "game/Matrix4.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace scene {

std::optional<Matrix4d> InverseMatrix(const Matrix4d& m, double smallestPivot) {
  double a[4][8] = {};
  for (std::size_t row = 0; row < 4; ++row) {
    for (std::size_t column = 0; column < 4; ++column) {
      // Stored by columns: row 1, column 2 is m[9].
      a[row][column] = m[column * 4 + row];
    }
    a[row][4 + row] = 1;
  }
  for (std::size_t column = 0; column < 4; ++column) {
    std::size_t pivot = column;
    for (std::size_t row = column + 1; row < 4; ++row) {
      if (std::fabs(a[row][column]) > std::fabs(a[pivot][column])) {
        pivot = row;
      }
    }
    // Negated so that a NaN pivot, which fails any comparison, is refused too.
    if (!(std::fabs(a[pivot][column]) > smallestPivot)) {
      return std::nullopt;
    }
    std::swap(a[pivot], a[column]);
    // Copied first, since the loop overwrites the pivot itself; `factor` below is copied for the
    // same reason.
    const double scale = a[column][column];
    for (double& value : a[column]) {
      value /= scale;
    }
    for (std::size_t row = 0; row < 4; ++row) {
      if (row != column) {
        const double factor = a[row][column];
        for (std::size_t k = 0; k < 8; ++k) {
          a[row][k] -= factor * a[column][k];
        }
      }
    }
  }
  Matrix4d inverse{};
  for (std::size_t row = 0; row < 4; ++row) {
    for (std::size_t column = 0; column < 4; ++column) {
      inverse[column * 4 + row] = a[row][4 + column];
    }
  }
  return inverse;
}

}  // namespace scene
