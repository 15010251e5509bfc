#include "game/ViewBackground.h"

#include "game/SceneRenderer.h"
#include "game/ViewOverlayDetail.h"
#include "render/OpenGL.h"

namespace {

// How far the strips reach beyond the map: past the far plane of every view.
constexpr float kReach = 1024.0f;

}  // namespace

void DrawBackgroundBeyond(const TMap& map) {
  const auto n = static_cast<float>(map.Fields.size());
  if (n <= 0) {
    return;
  }
  // The renderer's plane: x from -N to 2N, z from -N to N + 5, its texture repeated N/2 times each
  // way. Its coordinates continue linearly, so the strips meet it without a seam.
  const float y = scene::kBackgroundHeight;
  const float repeat = n / 2;
  const float west = -n;
  const float east = 2 * n;
  const float north = -n;
  const float south = n + 5;
  const auto s = [&](float x) { return (x - west) / (east - west) * repeat; };
  const auto t = [&](float z) { return (south - z) / (south - north) * repeat; };
  const float far = n + kReach;
  const float near = -kReach;
  const float strips[4][4] = {// left, top, right, bottom
                              {near, near, far, north},
                              {near, south, far, far},
                              {near, north, west, south},
                              {east, north, far, south}};
  const GLApi& gl = GL();
  gl.glDepthMask(GL_FALSE);
  gl.glColor3f(1, 1, 1);
  overlay::detail::BindNamed(map.Background);
  gl.glBegin(GL_QUADS);
  for (const auto& strip : strips) {
    const float x0 = strip[0];
    const float z0 = strip[1];
    const float x1 = strip[2];
    const float z1 = strip[3];
    gl.glTexCoord2f(s(x0), t(z0));
    gl.glVertex3f(x0, y, z0);
    gl.glTexCoord2f(s(x1), t(z0));
    gl.glVertex3f(x1, y, z0);
    gl.glTexCoord2f(s(x1), t(z1));
    gl.glVertex3f(x1, y, z1);
    gl.glTexCoord2f(s(x0), t(z1));
    gl.glVertex3f(x0, y, z1);
  }
  gl.glEnd();
  gl.glDepthMask(GL_TRUE);
}
