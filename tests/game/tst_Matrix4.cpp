#include "game/Matrix4.h"

#include <gtest/gtest.h>

namespace {

using scene::InverseMatrix;
using scene::Matrix4d;

Matrix4d Product(const Matrix4d& a, const Matrix4d& b) {
  Matrix4d p{};
  for (std::size_t row = 0; row < 4; ++row) {
    for (std::size_t column = 0; column < 4; ++column) {
      for (std::size_t k = 0; k < 4; ++k) {
        p[column * 4 + row] += a[k * 4 + row] * b[column * 4 + k];
      }
    }
  }
  return p;
}

TEST(InverseMatrix, UndoesAPerspectiveViewAndRefusesSingularOnes) {
  // A perspective projection times a turned and moved camera, column after column; its first
  // pivot is 0, so the rows must be swapped.
  const Matrix4d view = {0, 0.8, -0.6, 0, 1.2, 0, 0, 0, 0, -0.9, -1.1, -1, 3, -2, 40, 41};
  const std::optional<Matrix4d> inverse = InverseMatrix(view);
  ASSERT_TRUE(inverse);
  const Matrix4d identity = Product(view, *inverse);
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_NEAR(identity[i], i % 5 == 0 ? 1.0 : 0.0, 1e-12) << i;
  }
  Matrix4d flat = view;
  for (std::size_t row = 0; row < 4; ++row) {
    flat[8 + row] = 2 * flat[row];  // third column twice the first
  }
  EXPECT_FALSE(InverseMatrix(flat));
  // Nearly singular: inverted only when the smallest pivot allows it.
  Matrix4d scaled{};
  for (std::size_t i = 0; i < 16; i += 5) {
    scaled[i] = 1e-13;
  }
  EXPECT_TRUE(InverseMatrix(scaled));
  EXPECT_FALSE(InverseMatrix(scaled, 1e-12));
}

}  // namespace
