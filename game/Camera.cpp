#include "game/Camera.h"

#include "render/OpenGL.h"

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
