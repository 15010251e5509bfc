#include "game/SceneCover.h"
#include "game/SceneRenderer.h"

#include "render/FusewickFX.h"
#include "render/OpenGL.h"

namespace {

constexpr GLuint kAllStencilBits = 0xFFFFFFFFu;

TPassObserver* gObserver = nullptr;  // not owned

void DrawPass(ScenePass pass, bool mirrored) {
  if (gObserver != nullptr) {
    gObserver->Starting(pass, mirrored);
  }
  DrawMap(Map, pass, mirrored);
  if (gObserver != nullptr) {
    gObserver->Ended(pass, mirrored);
  }
}

bool InRenderMode() {
  GLint mode = GL_RENDER;
  GL().glGetIntegerv(GL_RENDER_MODE, &mode);
  return mode == GL_RENDER;
}

// Marks the ground square from -N/4 to 5N/4 in the stencil buffer; shadows fall only there.
void MarkShadowReceiver(float halfSize) {
  const GLApi& gl = GL();
  gl.glDisable(GL_TEXTURE_2D);
  gl.glEnable(GL_STENCIL_TEST);
  gl.glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  gl.glDepthMask(GL_FALSE);
  gl.glStencilFunc(GL_ALWAYS, 1, kAllStencilBits);
  gl.glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);

  const float e = scene::kStencilHalfExtent;
  const float low = halfSize - (e * halfSize);
  const float high = halfSize + (e * halfSize);
  const scene::detail::TGroundView view = scene::detail::TGroundView::Current();
  const bool batched = CurrentDrawingMode() == DrawingMode::Batched && InRenderMode();
  if (batched && view.SeesSquare(view.Viewport(), low, high)) {
    // The square covers every pixel: a clear marks the same, without rasterizing it.
    gl.glClearStencil(1);
    gl.glClear(GL_STENCIL_BUFFER_BIT);
    gl.glClearStencil(0);
  } else {
    gl.glPushMatrix();
    gl.glTranslatef(halfSize, 0, halfSize);
    gl.glScalef(halfSize, 0, halfSize);
    gl.glBegin(GL_QUADS);
    gl.glVertex3f(-e, 0, -e);
    gl.glVertex3f(e, 0, -e);
    gl.glVertex3f(e, 0, e);
    gl.glVertex3f(-e, 0, e);
    gl.glEnd();
    gl.glPopMatrix();
  }

  gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl.glDepthMask(GL_TRUE);
  gl.glStencilFunc(GL_EQUAL, 1, kAllStencilBits);
  gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  gl.glDisable(GL_STENCIL_TEST);
}

void DrawShadowFrame() {
  const GLApi& gl = GL();
  DrawPass(ScenePass::Background, false);
  const TShadowMatrix shadow = BuildShadowMatrix(scene::kShadowLight, scene::kShadowPlane);
  MarkShadowReceiver(static_cast<float>(Map.Fields.size()) / 2);
  DrawPass(ScenePass::Ground, false);

  // Incrementing on every pass through the stencil blends each shadow pixel at most once.
  gl.glEnable(GL_STENCIL_TEST);
  gl.glPushMatrix();
  gl.glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  gl.glMultMatrixf(shadow.data());
  gl.glDepthFunc(GL_LESS);
  DrawPass(ScenePass::Shadow, false);
  gl.glPopMatrix();
  gl.glDisable(GL_STENCIL_TEST);

  DrawPass(ScenePass::Above, false);
}

// The plain frame, or the mirror frame: its copy below the ground is the scene scaled by -1 in y.
void DrawFrameWithoutShadows() {
  const GLApi& gl = GL();
  // The mirror frame's full pass draws the background again over the background pass's.
  const bool skipBackground = CurrentDrawingMode() == DrawingMode::Batched && InRenderMode();
  for (const scene::PassCall& call : scene::FramePassesWithoutShadows(Map)) {
    if (call.pass == ScenePass::Background && skipBackground) {
      continue;
    }
    if (call.mirrored) {
      gl.glPushMatrix();
      gl.glScalef(1, -1, 1);
    }
    DrawPass(call.pass, call.mirrored);
    if (call.mirrored) {
      gl.glPopMatrix();
    }
  }
}

}  // namespace

void SetPassObserver(TPassObserver* observer) { gObserver = observer; }

void DrawFrame(const TFusewickGame& game) {
  if (game.Shadows && !Map.Mirror) {
    DrawShadowFrame();
  } else {
    DrawFrameWithoutShadows();
  }
}
