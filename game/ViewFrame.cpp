/*
 * Draws the map, a model on a cell and the model preview in the current GL context, and reads the
 * result back. A frame runs from clear and projection through the camera and DrawFrame to the
 * background strips; the render mode found in GL decides whether it makes a picture or hit
 * records. Map and settings come from the globals Map and Game. DrawModelOnCell relies on the
 * matrices a frame leaves, while the preview loads its own.
 */
#include "game/ViewFrame.h"

#include "game/FusewickGlobal.h"
#include "game/SceneRenderer.h"
#include "game/ViewBackground.h"
#include "models3ds/FusewickLoad3DS.h"
#include "render/OpenGL.h"

#include <algorithm>
#include <cstddef>

namespace {

// The object preview's fixed viewpoint on its model.
constexpr double kPreviewFieldOfView = 45.0;
constexpr double kPreviewNear = 0.1;
constexpr double kPreviewFar = 256.0;
constexpr float kPreviewEyeDrop = -9.5f;
constexpr float kPreviewDistance = -25.0f;
constexpr float kPreviewScale = 2.5f;
constexpr float kPreviewGrey = 0.6f;

}  // namespace

void SetUpViewContext() {
  const GLApi& gl = GL();
  gl.glEnable(GL_TEXTURE_2D);
  gl.glEnable(GL_DEPTH_TEST);
  gl.glDepthFunc(GL_LESS);
  gl.glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}

void DrawViewFrame(const TViewCamera& camera, int width, int height) {
  const GLApi& gl = GL();
  GLint mode = GL_RENDER;
  gl.glGetIntegerv(GL_RENDER_MODE, &mode);
  const bool selection = mode == GL_SELECT;
  if (!selection) {
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    SetViewProjection(camera, width, height);
  }
  SetViewCamera(camera, static_cast<std::int32_t>(Map.Fields.size()));
  SelectedField = nullptr;
  // A copy, so that turning the shadows off for a pick does not reach the global Game and the next
  // picture.
  TFusewickGame game = Game;
  if (selection) {
    game.Shadows = false;  // the shadow passes would only slow the pick down
  }
  DrawFrame(game);
  if (!selection && (camera.Turn != 0 || camera.TopDown)) {
    DrawBackgroundBeyond(Map);
  }
}

void DrawModelOnCell(const std::string& name, std::int32_t x, std::int32_t z) {
  const GLApi& gl = GL();
  gl.glPushMatrix();
  // Half a cell each way moves the origin to the cell's middle: cell (3, 5) gives (3.5, 5.5).
  gl.glTranslatef(static_cast<float>(x) + 0.5f, 0.0f, static_cast<float>(z) + 0.5f);
  DrawModel(name, false);
  gl.glPopMatrix();
}

void DrawModelPreview(const std::string& name, int width, int height) {
  const GLApi& gl = GL();
  gl.glClearColor(kPreviewGrey, kPreviewGrey, kPreviewGrey, 0.0f);
  gl.glEnable(GL_DEPTH_TEST);
  gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl.glViewport(0, 0, width, height);
  gl.glMatrixMode(GL_PROJECTION);
  gl.glLoadIdentity();
  gl.gluPerspective(kPreviewFieldOfView, static_cast<double>(width) / height, kPreviewNear,
                    kPreviewFar);
  gl.glMatrixMode(GL_MODELVIEW);
  gl.glLoadIdentity();
  gl.glTranslatef(0.0f, kPreviewEyeDrop, kPreviewDistance);
  gl.glScalef(kPreviewScale, kPreviewScale, kPreviewScale);
  DrawModel(name, false);
}

std::vector<std::uint8_t> ReadViewPixels(int width, int height) {
  const std::size_t w = static_cast<std::size_t>(std::max(width, 0));
  const std::size_t h = static_cast<std::size_t>(std::max(height, 0));
  std::vector<std::uint8_t> pixels(w * h * 4);
  if (pixels.empty()) {
    return pixels;
  }
  const GLApi& gl = GL();
  gl.glFinish();
  // Rows without gaps, as the buffer's size and the swap below assume; an alignment of 8 would pad
  // a row of 3 pixels from 12 bytes to 16.
  gl.glPixelStorei(GL_PACK_ALIGNMENT, 1);
  gl.glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL's first row is the bottom one.
  const std::size_t row = w * 4;
  // With 5 rows this swaps 0 with 4 and 1 with 3; the middle row stays.
  for (std::size_t y = 0; y < h / 2; ++y) {
    std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                     pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     pixels.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * row));
  }
  return pixels;
}
