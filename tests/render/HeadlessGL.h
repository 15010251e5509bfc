#pragma once

// A headless EGL context made current for one test. Creation failures raise, so a machine without
// a working EGL stack fails the tests loudly instead of skipping them.

#include "render/GLContext.h"

#include <memory>

namespace rendertest {

class HeadlessGL {
 public:
  explicit HeadlessGL(int width = 64, int height = 64, render::GLContext* shareWith = nullptr);
  ~HeadlessGL();
  HeadlessGL(const HeadlessGL&) = delete;
  HeadlessGL& operator=(const HeadlessGL&) = delete;

  render::GLDevice& Device() { return *mDevice; }
  render::GLContext& Context() { return *mContext; }

 private:
  std::unique_ptr<render::GLDevice> mDevice;
  std::unique_ptr<render::GLContext> mContext;
};

// A white quad over the whole viewport, its texture coordinates 0..1 from the lower left corner.
void DrawTexturedQuad();

// A context as the editor asks for it (double buffered, 32 colour, 24 depth, 8 stencil bits).
std::unique_ptr<render::GLContext> CreateEditorContext(render::GLDevice& device,
                                                       render::GLContext* shareWith = nullptr);

}  // namespace rendertest
