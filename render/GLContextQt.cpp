// Window back end: a QOpenGLContext on a QWindow with an OpenGL surface (the editor's views).
// The only file besides the EGL one that sees a system OpenGL header (through Qt).
#include "render/GLContextBackend.h"

#include <QOpenGLContext>
#include <QPointer>
#include <QSurfaceFormat>
#include <QVariant>
#include <QWindow>

namespace render {
namespace {

constexpr int kQtBackend = 1;
// The format number is kept as a property on the window itself, so it outlasts the device object,
// and a second device made for the same window finds it.
constexpr const char* kFormatProperty = "vortPixelFormat";

// The window's drawing format for a pixel-format request.
QSurfaceFormat SurfaceFormat(const GLFormatRequest& request) {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  // The same steps as in the headless back end: 24 or 32 colour bits give 8 per channel, 16 gives
  // 5, and 8 gives 0.
  const int channel = request.colorBits >= 24 ? 8 : request.colorBits >= 15 ? 5 : 0;
  format.setRedBufferSize(channel);
  format.setGreenBufferSize(channel);
  format.setBlueBufferSize(channel);
  format.setAlphaBufferSize(request.colorBits >= 32 ? 8 : 0);
  format.setDepthBufferSize(request.depthBits);
  format.setStencilBufferSize(request.stencilBits);
  // The bits tested are those of TRCOption: 1 for double buffering and 4 for stereo, so options of
  // 5 ask for both. The GDI bit, the accumulation bits and the auxiliary buffers are not passed on
  // to Qt, but they still count in the format number.
  format.setSwapBehavior((request.options & 1u) != 0 ? QSurfaceFormat::DoubleBuffer
                                                     : QSurfaceFormat::SingleBuffer);
  format.setStereo((request.options & 4u) != 0);
  return format;
}

void (*LookupProc(const char* name))() {
  // Qt looks functions up through a context, so one must be current on the calling thread;
  // otherwise the result is null.
  QOpenGLContext* current = QOpenGLContext::currentContext();
  return current != nullptr ? current->getProcAddress(name) : nullptr;
}

class QtContext final : public GLContextBackend {
 public:
  explicit QtContext(std::unique_ptr<QOpenGLContext> context) : mContext(std::move(context)) {}

  bool MakeCurrent(GLDeviceBackend& device) override;
  bool Release() override {
    // Destroy leaves the pointer empty, so a release after it does nothing and still reports
    // success.
    if (mContext) {
      mContext->doneCurrent();
    }
    return true;
  }
  bool Destroy() override {
    mContext.reset();
    return true;
  }
  GLProcLookup ProcLookup() const override { return &LookupProc; }
  QOpenGLContext* Handle() const { return mContext.get(); }

 private:
  std::unique_ptr<QOpenGLContext> mContext;
};

class QtDevice final : public GLDeviceBackend {
 public:
  // The QPointer turns null when the window is destroyed, which lets the methods below notice that
  // it is gone.
  explicit QtDevice(QWindow& window) : mWindow(&window) {}

  bool SetPixelFormat(GLFormatRequest request, QString& reason) override {
    if (mWindow.isNull()) {
      reason = QStringLiteral("the window is gone");
      return false;
    }
    request.backend = kQtBackend;
    const int number = PixelFormatNumber(request);
    // The property is read before the native handle is tested. A window that already got its
    // format may well be on screen when a second context is created, and the handle test would
    // then refuse it.
    const QVariant current = mWindow->property(kFormatProperty);
    if (current.isValid()) {
      // A window keeps the format it got first; a second context asking the same is fine.
      if (current.toInt() == number) {
        mFormatNumber = number;
        return true;
      }
      reason = QStringLiteral("the window already has another pixel format");
      return false;
    }
    // Qt applies the format when it creates the native window, so a format set after that would
    // have no effect.
    if (mWindow->handle() != nullptr) {
      reason = QStringLiteral("the window was shown before its pixel format was set");
      return false;
    }
    mFormat = SurfaceFormat(request);
    mWindow->setSurfaceType(QSurface::OpenGLSurface);
    mWindow->setFormat(mFormat);
    mWindow->setProperty(kFormatProperty, number);
    mFormatNumber = number;
    return true;
  }

  std::unique_ptr<GLContextBackend> CreateContext(GLContextBackend* share,
                                                  QString& reason) override {
    auto* shared = dynamic_cast<QtContext*>(share);
    if (share != nullptr && shared == nullptr) {
      reason = QStringLiteral("lists can only be shared with another window context");
      return nullptr;
    }
    auto context = std::make_unique<QOpenGLContext>();
    // The format comes from the window and not from mFormat, which stays at its default when
    // another device object set the window's format.
    context->setFormat(mWindow->requestedFormat());
    // The share context has to be set before create, which is where Qt sets up the sharing.
    if (shared != nullptr) {
      context->setShareContext(shared->Handle());
    }
    if (!context->create()) {
      reason = QStringLiteral("QOpenGLContext::create failed");
      return nullptr;
    }
    return std::make_unique<QtContext>(std::move(context));
  }

  void SwapBuffers() override {
    QOpenGLContext* current = QOpenGLContext::currentContext();
    // This swaps with whichever context is current on the calling thread. Without one, or while
    // the window is gone or not exposed, the call does nothing.
    if (current != nullptr && !mWindow.isNull() && mWindow->isExposed()) {
      current->swapBuffers(mWindow.data());
    }
  }

  QWindow* Window() const { return mWindow.data(); }

 private:
  QPointer<QWindow> mWindow;
  QSurfaceFormat mFormat;
};

// Fails for a device of the other back end, for a window that is gone and after Destroy. It stands
// below QtDevice because it needs that class's Window.
bool QtContext::MakeCurrent(GLDeviceBackend& device) {
  auto* qt = dynamic_cast<QtDevice*>(&device);
  if (qt == nullptr || qt->Window() == nullptr || !mContext) {
    return false;
  }
  // The native window must exist to draw into; creating it does not show it.
  if (qt->Window()->handle() == nullptr) {
    qt->Window()->create();
  }
  return mContext->makeCurrent(qt->Window());
}

}  // namespace

std::unique_ptr<GLDeviceBackend> MakeQtDeviceBackend(QWindow& window) {
  return std::make_unique<QtDevice>(window);
}

}  // namespace render
