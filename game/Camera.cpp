#include "game/Camera.h"

#include "render/OpenGL.h"

#include <cmath>
#include <numbers>

void ApplyViewPerspective(int width, int height) {
  GLMatrixSteps matrix;
  ApplyViewPerspective(matrix, width, height);
}

void SetViewProjection(int width, int height) {
  const GLApi& gl = GL();
  gl.glViewport(0, 0, width, height);
  gl.glMatrixMode(GL_PROJECTION);
  gl.glLoadIdentity();
  ApplyViewPerspective(width, height);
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
  // The middle of the view is the eye's axis. After the scroll the point sits at (qx, 0, qz)
  // relative to the rotation; the axis needs qx = 0 and -sin(tilt) * qz = kEyeDrop.
  const double half = static_cast<double>(static_cast<float>(mapSize) / 2.0f);
  camera.ScrollX = static_cast<float>(half - (x + 0.5));
  const double sine = std::sin(camera.Tilt * std::numbers::pi / 180.0);
  if (std::abs(sine) > 1e-6) {
    const double qz = -camera::kEyeDrop / sine;
    camera.ScrollZ = static_cast<float>(qz + half - (z + 0.5));
  }
  return camera;
}
