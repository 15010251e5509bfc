#pragma once

// The two back ends behind GLDevice and GLContext. Private to the context layer; this header
// includes no OpenGL, EGL or Qt OpenGL header.

#include "render/GLLibraries.h"

#include <QString>

#include <memory>

class QWindow;

namespace render {

class GLContextBackend;

// One pixel-format request as CreateGLContext receives it.
struct GLFormatRequest {
  unsigned options = 0;
  int colorBits = 0;
  int depthBits = 0;
  int stencilBits = 0;
  int accumBits = 0;
  int auxBuffers = 0;
  int backend = 0;  // which back end fixed it: formats of different back ends never match
  friend bool operator==(const GLFormatRequest&, const GLFormatRequest&) = default;
};

class GLDeviceBackend {
 public:
  virtual ~GLDeviceBackend() = default;
  // Fixes the surface's format on first use; false with `reason` when it cannot be had.
  virtual bool SetPixelFormat(GLFormatRequest request, QString& reason) = 0;
  virtual std::unique_ptr<GLContextBackend> CreateContext(GLContextBackend* share,
                                                          QString& reason) = 0;
  virtual void SwapBuffers() = 0;
  int FormatNumber() const { return mFormatNumber; }

 protected:
  int mFormatNumber = 0;
};

class GLContextBackend {
 public:
  virtual ~GLContextBackend() = default;
  virtual bool MakeCurrent(GLDeviceBackend& device) = 0;
  virtual bool Release() = 0;
  // Destroys the native context; false if the platform refuses.
  virtual bool Destroy() = 0;
  virtual GLProcLookup ProcLookup() const = 0;
};

std::unique_ptr<GLDeviceBackend> MakeQtDeviceBackend(QWindow& window);
std::unique_ptr<GLDeviceBackend> MakeEglDeviceBackend(int width, int height);

// Small number for a pixel-format request, the same for equal requests (1, 2, ...).
int PixelFormatNumber(const GLFormatRequest& request);

}  // namespace render
