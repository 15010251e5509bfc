#pragma once

// The editor's view of the map: a perspective camera that looks at the map centre from a distance
// and a tilt, shifted by the scroll offsets and turned about the vertical axis through the view's
// centre; or the map straight from above with an orthographic projection. The editor's frame, its
// pick and `vorttool map render` all set the matrices through these functions, so they show the
// same picture.

#include <array>
#include <cmath>
#include <cstdint>

struct TViewCamera {
  int Distance = 40;  // along the view axis, in cells
  int Tilt = 90;      // degrees about the x axis; 90 looks straight down
  float ScrollX = 0;
  float ScrollZ = 0;
  // Degrees about the vertical axis through the ground point in the middle of the view; 0 looks
  // north, as the camera always did. A turned camera sees the map turned the other way round.
  float Turn = 0;
  // Straight from above with an orthographic projection, cells as squares of CellPixels device
  // pixels; Distance and Tilt then play no part.
  bool TopDown = false;
  float CellPixels = 16;

  friend bool operator==(const TViewCamera&, const TViewCamera&) = default;
};

namespace camera {
inline constexpr double kFieldOfView = 45.0;  // vertical, degrees
inline constexpr double kNearPlane = 1.0;
inline constexpr double kFarPlane = 512.0;
inline constexpr float kEyeDrop = 0.5f;  // the eye sits half a cell above the axis
// The top-down eye stands this high above the ground, between the near and the far plane, so that
// everything from the background plane up to tall models lies inside the view volume.
inline constexpr float kTopDownHeight = 256.0f;
}  // namespace camera

// A matrix in column order, as glMultMatrixd takes it.
using TViewMatrix = std::array<double, 16>;

// The top-down view's orthographic projection for a view of width x height device pixels: the
// view's centre on the axis, CellPixels pixels a cell.
TViewMatrix TopDownProjection(const TViewCamera& camera, int width, int height);

// From above, unscrolled: the largest cell size that shows the whole map, turned as the camera
// is, with a little room round it.
float CellPixelsShowingWholeMap(const TViewCamera& camera, std::int32_t mapSize, int width,
                                int height);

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

// The camera's projection onto `matrix`: the perspective, or for the top-down view its
// orthographic projection through MultiplyRight (with the argument of glMultMatrixd).
template <typename Matrix>
void ApplyViewProjection(Matrix& matrix, const TViewCamera& camera, int width, int height) {
  if (camera.TopDown) {
    matrix.MultiplyRight(TopDownProjection(camera, width, height));
  } else {
    ApplyViewPerspective(matrix, width, height);
  }
}

// The depth of the ground point in the middle of the view in the turn's frame: the vertical axis
// the camera turns about. The eye drop puts it a little before the axis's foot.
inline float TurnPivot(const TViewCamera& camera) {
  if (camera.TopDown) {
    return 0;
  }
  constexpr double kDegree = 3.14159265358979323846 / 180.0;
  const double sine = std::sin(camera.Tilt * kDegree);
  return std::abs(sine) > 1e-6 ? static_cast<float>(-camera::kEyeDrop / sine) : 0.0f;
}

// The camera's steps onto `matrix` (see SetViewCamera), which offers Translate and Rotate with
// the arguments of glTranslatef and glRotatef. An unturned camera takes exactly the steps it
// always took.
template <typename Matrix>
void ApplyViewCamera(Matrix& matrix, const TViewCamera& camera, std::int32_t mapSize) {
  const float half = static_cast<float>(mapSize) / 2.0f;
  if (camera.TopDown) {
    matrix.Translate(0, 0, -camera::kTopDownHeight);
    matrix.Rotate(90, 1, 0, 0);
  } else {
    matrix.Translate(0, -camera::kEyeDrop, -static_cast<float>(camera.Distance));
    matrix.Rotate(static_cast<float>(camera.Tilt), 1, 0, 0);
  }
  if (camera.Turn != 0) {
    const float pivot = TurnPivot(camera);
    matrix.Translate(0, 0, pivot);
    matrix.Rotate(camera.Turn, 0, 1, 0);
    matrix.Translate(0, 0, -pivot);
  }
  matrix.Translate(-half + camera.ScrollX, 0, -half + camera.ScrollZ);
}

// Viewport (0, 0, width, height) and projection := identity then the perspective; leaves the
// model-view matrix mode selected.
void SetViewProjection(int width, int height);
// The same with the camera's own projection (the perspective, or the top-down view's).
void SetViewProjection(const TViewCamera& camera, int width, int height);

// Model-view := identity, translate (0, -0.5, -Distance), rotate Tilt about x, the turn about the
// vertical axis through the view's centre, translate (-N/2 + ScrollX, 0, -N/2 + ScrollZ), with N/2
// in floating point. From above: the eye kTopDownHeight over the ground, looking down.
void SetViewCamera(const TViewCamera& camera, std::int32_t mapSize);

// The camera scrolled so that the ground centre of cell (x, z) lies in the middle of the view;
// everything else stays. A camera that looks along the ground (tilt 0 or 180) can only bring the
// cell to the middle across, so its depth scroll stays.
TViewCamera CameraCentredOn(TViewCamera camera, std::int32_t mapSize, std::int32_t x,
                            std::int32_t z);
// The same for the ground point (x, z) of the world.
TViewCamera CameraCentredOnPoint(TViewCamera camera, std::int32_t mapSize, double x, double z);

// The scroll offsets moved so that the map moves `right` and `down` world units along the view's
// own right and downward directions (a right-drag's step): along x and z for an unturned camera.
void ScrollAlongView(TViewCamera& camera, double right, double down);

// The turn brought into [0, 360).
float NormalTurn(float degrees);
