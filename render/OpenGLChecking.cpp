// The checking table: every call goes to the real table and is followed by glGetError.
#include "render/EOpenGLException.h"
#include "render/OpenGL.h"
#include "render/OpenGLStubs.h"

#include <cstdio>
#include <type_traits>

namespace {

// glGetError may not be called between glBegin and glEnd; the calls there are checked at glEnd.
thread_local bool tInsideBeginEnd = false;

void CheckAfter(GLFunction function) {
  using enum GLFunction;
  if (function == glBegin) {
    tInsideBeginEnd = true;
    return;
  }
  if (function == glEnd) {
    tInsideBeginEnd = false;
  }
  if (tInsideBeginEnd || function == glGetError) {
    return;
  }
  const GLApi& real = RealGLApi();
  const GLenum error = real.glGetError();
  if (error == GL_NO_ERROR) {
    return;
  }
  // Later errors of the same call are cleared, so that the next call starts clean.
  for (int i = 0; i < 8 && real.glGetError() != GL_NO_ERROR; ++i) {
  }
  throw render::EOpenGLException(QStringLiteral("OpenGL error %1 in %2")
                                     .arg(QString::fromStdString(GLErrorName(error)),
                                          QString::fromUtf8(GLFunctionName(function))));
}

struct CheckingEntry {
  template <GLFunction F, auto Member, typename R, typename... A>
  static R Call(A... args) {
    const GLApi& real = RealGLApi();
    if constexpr (std::is_void_v<R>) {
      (real.*Member)(args...);
      CheckAfter(F);
    } else {
      R result = (real.*Member)(args...);
      CheckAfter(F);
      return result;
    }
  }
};

}  // namespace

namespace gldetail {
constinit const GLApi gCheckingApi = MakeStubTable<CheckingEntry>();
}

const GLApi& CheckingGLApi() { return gldetail::gCheckingApi; }

std::string GLErrorName(GLenum error) {
  switch (error) {
    case GL_INVALID_ENUM:
      return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
      return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
      return "GL_INVALID_OPERATION";
    case GL_STACK_OVERFLOW:
      return "GL_STACK_OVERFLOW";
    case GL_STACK_UNDERFLOW:
      return "GL_STACK_UNDERFLOW";
    case GL_OUT_OF_MEMORY:
      return "GL_OUT_OF_MEMORY";
    default: {
      char text[16];
      std::snprintf(text, sizeof text, "0x%04X", error);
      return text;
    }
  }
}
