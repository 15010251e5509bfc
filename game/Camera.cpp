#include "game/Camera.h"

#include "render/OpenGL.h"

void ApplyViewPerspective(int width, int height) {
  const double aspect = static_cast<double>(width) / static_cast<double>(height);
  GL().gluPerspective(camera::kFieldOfView, aspect, camera::kNearPlane, camera::kFarPlane);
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
  const float half = static_cast<float>(mapSize) / 2.0f;
  gl.glMatrixMode(GL_MODELVIEW);
  gl.glLoadIdentity();
  gl.glTranslatef(0, -camera::kEyeDrop, -static_cast<float>(camera.Distance));
  gl.glRotatef(static_cast<float>(camera.Tilt), 1, 0, 0);
  gl.glTranslatef(-half + camera.ScrollX, 0, -half + camera.ScrollZ);
}
