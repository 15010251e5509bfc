#pragma once

// 4 x 4 matrices of doubles in OpenGL's column order, for the CPU's copies of the view.

#include <array>
#include <optional>

namespace scene {

using Matrix4d = std::array<double, 16>;

// The inverse by Gauss-Jordan elimination with partial pivoting; none when a pivot's size is not
// above `smallestPivot` (0: only a singular matrix has none).
std::optional<Matrix4d> InverseMatrix(const Matrix4d& m, double smallestPivot = 0);

}  // namespace scene
