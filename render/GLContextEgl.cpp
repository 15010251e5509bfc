// Headless back end: EGL on Mesa's surfaceless platform, a pbuffer as the device. Needs no X
// server.
#include "render/GLContextBackend.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <mutex>

namespace render {
namespace {

// Stored in each request before it is numbered, so a headless format and a window format with
// equal sizes still get different numbers.
constexpr int kEglBackend = 2;

QString EglError(const char* what) {
  // eglGetError also clears the stored error, so this must run straight after the failed call and
  // only once. The code is written as four hexadecimal digits: 12289 becomes 0x3001.
  return QStringLiteral("%1 failed (EGL error 0x%2)")
      .arg(QString::fromUtf8(what))
      .arg(eglGetError(), 4, 16, QLatin1Char('0'));
}

// The process's one surfaceless display, initialised on first use and kept to the end.
EGLDisplay Display(QString& reason) {
  static std::once_flag once;
  static EGLDisplay display = EGL_NO_DISPLAY;
  static QString failure;
  // The attempt is made once per process. A failure is kept as well, so later callers get the same
  // reason without a new try.
  std::call_once(once, [] {
    EGLDisplay candidate =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (candidate == EGL_NO_DISPLAY) {
      failure = EglError("eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA)");
      return;
    }
    if (eglInitialize(candidate, nullptr, nullptr) == EGL_FALSE) {
      failure = EglError("eglInitialize");
      return;
    }
    // Set only after initialisation succeeds, so callers need to test for nothing but
    // EGL_NO_DISPLAY.
    display = candidate;
  });
  reason = failure;
  return display;
}

// The OpenGL API is chosen per thread.
bool BindOpenGL(QString& reason) {
  if (eglBindAPI(EGL_OPENGL_API) == EGL_FALSE) {
    reason = EglError("eglBindAPI(EGL_OPENGL_API)");
    return false;
  }
  return true;
}

void (*LookupProc(const char* name))() { return eglGetProcAddress(name); }

class EglContext final : public GLContextBackend {
 public:
  EglContext(EGLDisplay display, EGLContext context) : mDisplay(display), mContext(context) {}
  ~EglContext() override { Destroy(); }

  bool MakeCurrent(GLDeviceBackend& device) override;
  bool Release() override {
    QString ignored;
    // eglMakeCurrent without a context releases the one of the API bound on this thread, so OpenGL
    // has to be bound first.
    BindOpenGL(ignored);
    return eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT) == EGL_TRUE;
  }
  bool Destroy() override {
    if (mContext == EGL_NO_CONTEXT) {
      return true;
    }
    const bool destroyed = eglDestroyContext(mDisplay, mContext) == EGL_TRUE;
    // The handle is cleared whatever the result, so the destructor does not destroy the same
    // context again after an explicit Destroy.
    mContext = EGL_NO_CONTEXT;
    return destroyed;
  }
  GLProcLookup ProcLookup() const override { return &LookupProc; }
  EGLContext Handle() const { return mContext; }

 private:
  EGLDisplay mDisplay;
  EGLContext mContext;
};

class EglDevice final : public GLDeviceBackend {
 public:
  EglDevice(int width, int height) : mWidth(width), mHeight(height) {}
  ~EglDevice() override {
    if (mSurface != EGL_NO_SURFACE) {
      eglDestroySurface(mDisplay, mSurface);
    }
  }

  bool SetPixelFormat(GLFormatRequest request, QString& reason) override {
    request.backend = kEglBackend;
    const int number = PixelFormatNumber(request);
    // A number other than 0 means that the surface exists with a fixed format. Only an equal
    // request passes from then on, and it creates nothing new.
    if (mFormatNumber != 0) {
      if (number == mFormatNumber) {
        return true;
      }
      reason = QStringLiteral("the surface already has another pixel format");
      return false;
    }
    mDisplay = Display(reason);
    if (mDisplay == EGL_NO_DISPLAY || !BindOpenGL(reason)) {
      return false;
    }
    // Colour bits become a minimum per channel: 24 and 32 give 8, 16 gives 5, and 8 gives 0, which
    // sets no minimum. Alpha is asked for only from 32 bits up. The options, accumulation bits and
    // auxiliary buffers do not affect the choice of configuration, yet they count in the format
    // number, so requests that differ only there are different formats.
    const int channel = request.colorBits >= 24 ? 8 : request.colorBits >= 15 ? 5 : 0;
    const EGLint attributes[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,   EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
        EGL_RED_SIZE,     channel,           EGL_GREEN_SIZE,      channel,
        EGL_BLUE_SIZE,    channel,           EGL_ALPHA_SIZE,      request.colorBits >= 32 ? 8 : 0,
        EGL_DEPTH_SIZE,   request.depthBits, EGL_STENCIL_SIZE,    request.stencilBits,
        EGL_NONE};
    EGLint count = 0;
    // eglChooseConfig can succeed and still find nothing, so the count is tested too. Only one
    // configuration is asked for, which is the first in EGL's own sort order.
    if (eglChooseConfig(mDisplay, attributes, &mConfig, 1, &count) == EGL_FALSE || count < 1) {
      reason = count < 1 ? QStringLiteral("no EGL configuration matches the pixel format")
                         : EglError("eglChooseConfig");
      return false;
    }
    const EGLint size[] = {EGL_WIDTH, mWidth, EGL_HEIGHT, mHeight, EGL_NONE};
    mSurface = eglCreatePbufferSurface(mDisplay, mConfig, size);
    if (mSurface == EGL_NO_SURFACE) {
      reason = EglError("eglCreatePbufferSurface");
      return false;
    }
    // Set last, so a failed attempt leaves the number at 0 and a later request can try again.
    mFormatNumber = number;
    return true;
  }

  // Needs an earlier successful SetPixelFormat, which fills in the display and the configuration
  // used here.
  std::unique_ptr<GLContextBackend> CreateContext(GLContextBackend* share,
                                                  QString& reason) override {
    if (!BindOpenGL(reason)) {
      return nullptr;
    }
    auto* shared = dynamic_cast<EglContext*>(share);
    // The cast gives null both for no share context and for one of the other back end; only the
    // second case is an error.
    if (share != nullptr && shared == nullptr) {
      reason = QStringLiteral("lists can only be shared with another headless context");
      return nullptr;
    }
    const EGLContext context = eglCreateContext(
        mDisplay, mConfig, shared != nullptr ? shared->Handle() : EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT) {
      reason = EglError("eglCreateContext");
      return nullptr;
    }
    return std::make_unique<EglContext>(mDisplay, context);
  }

  // A pbuffer is never shown on a screen, so there is nothing to swap.
  void SwapBuffers() override {}
  EGLSurface Surface() const { return mSurface; }

 private:
  int mWidth;
  int mHeight;
  EGLDisplay mDisplay = EGL_NO_DISPLAY;
  EGLConfig mConfig = nullptr;
  EGLSurface mSurface = EGL_NO_SURFACE;
};

// Defined after EglDevice because it needs that class's surface. The device must have its pixel
// format by now, since the surface is created along with it, and the same surface serves for
// drawing and reading.
bool EglContext::MakeCurrent(GLDeviceBackend& device) {
  auto* egl = dynamic_cast<EglDevice*>(&device);
  QString ignored;
  if (egl == nullptr || egl->Surface() == EGL_NO_SURFACE || !BindOpenGL(ignored)) {
    return false;
  }
  return eglMakeCurrent(mDisplay, egl->Surface(), egl->Surface(), mContext) == EGL_TRUE;
}

}  // namespace

std::unique_ptr<GLDeviceBackend> MakeEglDeviceBackend(int width, int height) {
  return std::make_unique<EglDevice>(width, height);
}

}  // namespace render
