#include "game/Camera.h"

#include "render/OpenGL.h"

#include <algorithm>
#include <numbers>

TViewMatrix TopDownProjection(const TViewCamera& camera, int width, int height) {
  // glOrtho's matrix for a volume of width x height pixels around the axis.
  const double halfWidth = width / (2.0 * camera.CellPixels);
  const double halfHeight = height / (2.0 * camera.CellPixels);
  const double depth = camera::kFarPlane - camera::kNearPlane;
  TViewMatrix m{};
  m[0] = 1.0 / halfWidth;
  m[5] = 1.0 / halfHeight;
  m[10] = -2.0 / depth;
  m[14] = -(camera::kFarPlane + camera::kNearPlane) / depth;
  m[15] = 1;
  return m;
}

float CellPixelsShowingWholeMap(const TViewCamera& camera, std::int32_t mapSize, int width,
                                int height) {
  // Room left round the map, as a part of the view.
  constexpr double kMargin = 0.96;
  const double turn = camera.Turn * std::numbers::pi / 180.0;
  // A turned square reaches this far across both ways.
  const double across = mapSize * (std::abs(std::cos(turn)) + std::abs(std::sin(turn)));
  if (!(across > 0) || width <= 0 || height <= 0) {
    return camera.CellPixels;
  }
  return static_cast<float>(kMargin * std::min(width, height) / across);
}

void ApplyViewPerspective(int width, int height) {
  GLMatrixSteps matrix;
  ApplyViewPerspective(matrix, width, height);
}

void SetViewProjection(int width, int height) { SetViewProjection(TViewCamera{}, width, height); }

void SetViewProjection(const TViewCamera& camera, int width, int height) {
  const GLApi& gl = GL();
  gl.glViewport(0, 0, width, height);
  gl.glMatrixMode(GL_PROJECTION);
  gl.glLoadIdentity();
  GLMatrixSteps matrix;
  ApplyViewProjection(matrix, camera, width, height);
  gl.glMatrixMode(GL_MODELVIEW);
}

void SetViewCamera(const TViewCamera& camera, std::int32_t mapSize) {
  const GLApi& gl = GL();
  gl.glMatrixMode(GL_MODELVIEW);
  gl.glLoadIdentity();
  GLMatrixSteps matrix;
  ApplyViewCamera(matrix, camera, mapSize);
}

TViewCamera CameraCentredOn(TViewCamera camera, std::int32_t mapSize, std::int32_t x,
                            std::int32_t z) {
  return CameraCentredOnPoint(camera, mapSize, x + 0.5, z + 0.5);
}

TViewCamera CameraCentredOnPoint(TViewCamera camera, std::int32_t mapSize, double x, double z) {
  // The middle of the view is the eye's axis, and the turn keeps it where it is. After the scroll
  // the point sits at (qx, 0, qz) relative to the tilt; the axis needs qx = 0 and
  // -sin(tilt) * qz = kEyeDrop. From above the axis meets the ground at the scroll's origin.
  const double half = static_cast<double>(static_cast<float>(mapSize) / 2.0f);
  camera.ScrollX = static_cast<float>(half - x);
  if (camera.TopDown) {
    camera.ScrollZ = static_cast<float>(half - z);
    return camera;
  }
  const double sine = std::sin(camera.Tilt * std::numbers::pi / 180.0);
  if (std::abs(sine) > 1e-6) {
    const double qz = -camera::kEyeDrop / sine;
    camera.ScrollZ = static_cast<float>(qz + half - z);
  }
  return camera;
}

void ScrollAlongView(TViewCamera& camera, double right, double down) {
  if (camera.Turn == 0) {
    camera.ScrollX = static_cast<float>(camera.ScrollX + right);
    camera.ScrollZ = static_cast<float>(camera.ScrollZ + down);
    return;
  }
  // glRotatef's turn about y takes the world's (cos, 0, sin) to the view's right and
  // (-sin, 0, cos) to its depth.
  const double radians = camera.Turn * std::numbers::pi / 180.0;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  camera.ScrollX = static_cast<float>(camera.ScrollX + right * c - down * s);
  camera.ScrollZ = static_cast<float>(camera.ScrollZ + right * s + down * c);
}

float NormalTurn(float degrees) {
  float turn = std::fmod(degrees, 360.0f);
  if (turn < 0) {
    turn += 360.0f;
  }
  return turn >= 360.0f ? 0.0f : turn;
}
