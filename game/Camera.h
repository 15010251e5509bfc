#pragma once

// The editor's view of the map: a perspective camera that looks at the map centre from a distance
// and a tilt, shifted by the scroll offsets. The editor's frame, its pick and `vorttool map render`
// all set the matrices through these functions, so they show the same picture.

#include <cstdint>

struct TViewCamera {
  int Distance = 40;  // along the view axis, in cells
  int Tilt = 90;      // degrees about the x axis; 90 looks straight down
  float ScrollX = 0;
  float ScrollZ = 0;
};

namespace camera {
inline constexpr double kFieldOfView = 45.0;  // vertical, degrees
inline constexpr double kNearPlane = 1.0;
inline constexpr double kFarPlane = 512.0;
inline constexpr float kEyeDrop = 0.5f;  // the eye sits half a cell above the axis
}  // namespace camera

// Multiplies the view's perspective (45 degrees, aspect width / height, near 1, far 512) onto the
// current matrix. The pick calls it after its pick matrix. A height of 0 gives an infinite aspect,
// which the masked floating-point environment allows.
void ApplyViewPerspective(int width, int height);

// The same onto `matrix`, which offers Perspective with the arguments of gluPerspective.
template <typename Matrix>
void ApplyViewPerspective(Matrix& matrix, int width, int height) {
  const double aspect = static_cast<double>(width) / static_cast<double>(height);
  matrix.Perspective(camera::kFieldOfView, aspect, camera::kNearPlane, camera::kFarPlane);
}

// The camera's steps onto `matrix` (see SetViewCamera), which offers Translate and Rotate with
// the arguments of glTranslatef and glRotatef.
template <typename Matrix>
void ApplyViewCamera(Matrix& matrix, const TViewCamera& camera, std::int32_t mapSize) {
  const float half = static_cast<float>(mapSize) / 2.0f;
  matrix.Translate(0, -camera::kEyeDrop, -static_cast<float>(camera.Distance));
  matrix.Rotate(static_cast<float>(camera.Tilt), 1, 0, 0);
  matrix.Translate(-half + camera.ScrollX, 0, -half + camera.ScrollZ);
}

// Viewport (0, 0, width, height) and projection := identity then the perspective; leaves the
// model-view matrix mode selected.
void SetViewProjection(int width, int height);

// Model-view := identity, translate (0, -0.5, -Distance), rotate Tilt about x, translate
// (-N/2 + ScrollX, 0, -N/2 + ScrollZ), with N/2 in floating point.
void SetViewCamera(const TViewCamera& camera, std::int32_t mapSize);

// The camera scrolled so that the ground centre of cell (x, z) lies in the middle of the view;
// distance and tilt stay. A camera that looks along the ground (tilt 0 or 180) can only bring the
// cell to the middle across, so its depth scroll stays.
TViewCamera CameraCentredOn(TViewCamera camera, std::int32_t mapSize, std::int32_t x,
                            std::int32_t z);
