// The checking entry-point table on a real headless context: a failing call raises, naming the
// error and the call.
#include "render/EOpenGLException.h"
#include "render/OpenGL.h"
#include "tests/render/HeadlessGL.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(OpenGLChecking, NamesTheErrorAndTheCallThatCausedIt) {
  rendertest::HeadlessGL context;
  const GLApi* previous = InstallGLApi(&CheckingGLApi());
  const GLApi& gl = GL();
  struct Case {
    const char* what;
    std::function<void()> calls;
    const char* message;  // empty when nothing may be raised
  };
  const Case cases[] = {
      {"valid calls",
       [&] {
         gl.glEnable(GL_TEXTURE_2D);
         gl.glDisable(GL_TEXTURE_2D);
       },
       ""},
      {"unknown capability", [&] { gl.glEnable(0x1234); },
       "OpenGL error GL_INVALID_ENUM in glEnable"},
      {"empty matrix stack", [&] { gl.glPopMatrix(); },
       "OpenGL error GL_STACK_UNDERFLOW in glPopMatrix"},
      // glGetError may not be called between glBegin and glEnd: the error shows at glEnd.
      {"inside glBegin",
       [&] {
         gl.glBegin(GL_QUADS);
         gl.glEnable(GL_TEXTURE_2D);
         gl.glEnd();
       },
       "OpenGL error GL_INVALID_OPERATION in glEnd"},
      {"after an error", [&] { gl.glLoadIdentity(); }, ""},
  };
  for (const Case& c : cases) {
    QString message;
    try {
      c.calls();
    } catch (const render::EOpenGLException& e) {
      message = e.Message();
    }
    EXPECT_EQ(message.toStdString(), c.message) << c.what;
  }
  InstallGLApi(previous);
}

TEST(OpenGLChecking, NamesErrorCodes) {
  EXPECT_EQ(GLErrorName(GL_OUT_OF_MEMORY), "GL_OUT_OF_MEMORY");
  EXPECT_EQ(GLErrorName(0x0507), "0x0507");
}

}  // namespace
