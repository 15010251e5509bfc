/*
 * Sets up a windowless device with a current context for one test, takes both down again, and
 * draws the quad whose pixels tests read back.
 */
#include "tests/render/HeadlessGL.h"

#include "render/OpenGL.h"

namespace rendertest {

std::unique_ptr<render::GLContext> CreateEditorContext(render::GLDevice& device,
                                                       render::GLContext* shareWith) {
  return render::CreateGLContext(device, {render::TRCOption::DoubleBuffered}, 32, 24, 8, 0, 0, 0,
                                 shareWith);
}

// The context is created from *mDevice, so mDevice must stay declared before mContext.
HeadlessGL::HeadlessGL(int width, int height, render::GLContext* shareWith)
    : mDevice(render::GLDevice::Headless(width, height)),
      mContext(CreateEditorContext(*mDevice, shareWith)) {
  render::ActivateGLContext(*mDevice, *mContext);
}

HeadlessGL::~HeadlessGL() {
  // Activations are counted, so those a test left open are undone too before the context is
  // deleted.
  while (render::ActivationCount() > 0) {
    render::DeactivateGLContext();
  }
  render::DeleteGLContext(mContext);
}

void DrawTexturedQuad() {
  const GLApi& gl = GL();
  gl.glColor4f(1, 1, 1, 1);
  gl.glBegin(GL_QUADS);
  gl.glTexCoord2f(0, 0);
  gl.glVertex2f(-1, -1);
  gl.glTexCoord2f(1, 0);
  gl.glVertex2f(1, -1);
  gl.glTexCoord2f(1, 1);
  gl.glVertex2f(1, 1);
  gl.glTexCoord2f(0, 1);
  gl.glVertex2f(-1, 1);
  gl.glEnd();
}

}  // namespace rendertest
