// The two rendering contexts: the main view's and the object preview's, which shares the main
// context's display lists and textures.

#include "editor/window/VortEdit_1.h"

namespace {
constexpr int kColorBits = 32;
constexpr int kDepthBits = 24;
// Projected shadows stay inside the map's square only with a stencil buffer.
constexpr int kStencilBits = 8;
}  // namespace

void TVortEditor::CreateContexts() {
  const render::TRCOptions options{render::TRCOption::DoubleBuffered};
  ViewDC = render::GLDevice::ForWindow(*OpenGLViewWindow);
  ViewRC = render::CreateGLContext(*ViewDC, options, kColorBits, kDepthBits, kStencilBits, 0, 0, 0);
  if (ObjectPreviewEnabled) {
    // Qt shares lists only from a context's creation on, so the sharing is set up here.
    PreviewDC = render::GLDevice::ForWindow(*ObjectPreviewWindow);
    PreviewRC = render::CreateGLContext(*PreviewDC, options, kColorBits, kDepthBits, kStencilBits,
                                        0, 0, 0, ViewRC.get());
  }
}

void TVortEditor::FormDestroy() {
  render::DeactivateGLContext();
  if (ViewRC) {
    render::DeleteGLContext(ViewRC);
  }
  // The preview context goes too, so that a process that opens the window again starts clean.
  if (PreviewRC) {
    render::DeleteGLContext(PreviewRC);
  }
  // The surfaces belong to windows that go with the form.
  PreviewDC.reset();
  ViewDC.reset();
}
