#pragma once

#include "platform/Exceptions.h"

namespace render {

// The error class of the OpenGL binding and its contexts; it carries only a message.
class EOpenGLException : public platform::Exception {
 public:
  using platform::Exception::Exception;
  explicit EOpenGLException(const char* message) : Exception(QString::fromUtf8(message)) {}
};

// The context discipline's messages (English in every user language).
namespace glmessages {
inline constexpr const char* kAlreadyActive = "Rendering context already active in another thread.";
inline constexpr const char* kMakeCurrentFailed = "wglMakeCurrent failed";
inline constexpr const char* kStillInUse =
    "Cannot delete rendering context. It is still in use by another thread.";
inline constexpr const char* kDeleteFailed = "wglDeleteContext failed";
}  // namespace glmessages

}  // namespace render
