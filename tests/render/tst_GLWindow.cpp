// The window back end: a context on a QWindow, as the editor's views use it. Needs an X server
// (each window test gets an Xvfb of its own, tests/support/isolated.sh).
#include "render/EOpenGLException.h"
#include "render/GLContext.h"
#include "render/OpenGL.h"

#include <QGuiApplication>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace render;

namespace {

// Qt allows one application object per process and keeps referring to argc and argv, so all of
// them are static. It is built on the first call, after the test has checked for a display.
QGuiApplication& Application() {
  static int argc = 1;
  static char name[] = "test_render";
  static char* argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
  return application;
}

}  // namespace

TEST(GLWindow, AContextOnAQtWindowFollowsTheSameRules) {
  // Checked before the application is built, because Qt ends the whole process when it cannot
  // reach a display.
  ASSERT_NE(std::getenv("DISPLAY"), nullptr)
      << "needs an X server (tests/support/isolated.sh --display)";
  Application();
  QWindow window;
  window.resize(64, 48);
  auto device = GLDevice::ForWindow(window);
  // Both contexts are created before the window is shown, while its format can still be chosen.
  auto main = CreateGLContext(*device, {TRCOption::DoubleBuffered}, 32, 24, 8, 0, 0, 0);
  auto preview = CreateGLContext(*device, {TRCOption::DoubleBuffered}, 32, 24, 8, 0, 0, 0,
                                 main.get());  // same format on the same window: fine
  window.show();
  // Lets the window system handle the show before anything is drawn.
  QGuiApplication::processEvents();

  ActivateGLContext(*device, *main);
  const std::string version = reinterpret_cast<const char*>(GL().glGetString(GL_VERSION));
  EXPECT_NE(version.find("Compatibility"), std::string::npos) << version;
  GLint stencil = 0;
  GL().glGetIntegerv(GL_STENCIL_BITS, &stencil);
  EXPECT_EQ(stencil, 8);
  EXPECT_TRUE(ExtensionSupported("gl_arb_multitexture"));
  GL().glActiveTextureARB(GL_TEXTURE0_ARB);  // looked up through the window's context

  GL().glViewport(0, 0, 64, 48);
  GL().glClearColor(1, 0, 0, 1);
  GL().glClear(GL_COLOR_BUFFER_BIT);
  std::uint8_t rgba[4] = {};
  // Read before SwapBuffers, since the back buffer's contents are undefined after a swap.
  GL().glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  EXPECT_EQ(rgba[0], 255);
  EXPECT_EQ(rgba[1], 0);
  const GLuint list = GL().glGenLists(1);
  GL().glNewList(list, GL_COMPILE);
  GL().glEndList();
  device->SwapBuffers();

  ActivateGLContext(*device, *preview);  // nested: counted only
  EXPECT_EQ(CurrentGLContext(), main.get());
  DeactivateGLContext();
  // One activation of main is still outstanding after the nested one ended, so deletion is
  // refused.
  EXPECT_THROW(DeleteGLContext(main), EOpenGLException);
  DeactivateGLContext();

  // Nothing is active now, so this really switches to preview.
  ActivateGLContext(*device, *preview);
  EXPECT_EQ(GL().glIsList(list), GL_TRUE);  // shared from creation
  DeactivateGLContext();
  DeleteGLContext(preview);
  DeleteGLContext(main);
  EXPECT_EQ(main, nullptr);
}

TEST(GLWindow, AShownWindowWithoutAFormatIsRefused) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr)
      << "needs an X server (tests/support/isolated.sh --display)";
  Application();
  QWindow window;
  window.resize(16, 16);
  // Creates the native window before any format was set through the device, unlike the test above;
  // the request is then refused.
  window.create();
  auto device = GLDevice::ForWindow(window);
  EXPECT_THROW(CreateGLContext(*device, {}, 32, 24, 8, 0, 0, 0), EOpenGLException);
}
