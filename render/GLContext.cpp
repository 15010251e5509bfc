/*
 * Keeps the books on which OpenGL context is current on which thread, and passes the platform work
 * to back ends. Creating a context checks the request, loads the libraries, fixes the device's
 * pixel format and tests the entry points before the context is handed out. Activation and
 * deactivation then run as a nested pair: counters and the current context are kept per thread,
 * while one locked list, shared by the threads, records the contexts in use so that none is made
 * current twice or deleted while active. The queries about extensions and the renderer ask the
 * driver, so they need a current context.
 */
#include "render/GLContext.h"

#include "render/EOpenGLException.h"
#include "render/GLContextBackend.h"
#include "render/OpenGL.h"

#include "platform/Codepage.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string_view>
#include <vector>

namespace render {
namespace {

// Contexts current on some thread. Contains and Remove take no lock themselves: the caller holds
// `lock` around them, so that a test and the change that follows it form one step.
struct ActiveContexts {
  std::mutex lock;
  std::vector<const GLContext*> contexts;

  bool Contains(const GLContext* rc) const {
    return std::find(contexts.begin(), contexts.end(), rc) != contexts.end();
  }
  void Remove(const GLContext* rc) { std::erase(contexts, rc); }
};

ActiveContexts& Active() {
  static ActiveContexts active;
  return active;
}

thread_local int tActivationCount = 0;
// Format of the last entry point lookup on this thread. 0 is the number of a device without a
// format, so storing 0 forces a lookup at the next outermost activation.
thread_local int tLastPixelFormat = 0;
// The library generation the extension entry points were looked up in.
thread_local int tLastGeneration = -1;
thread_local GLContext* tCurrent = nullptr;
// The library generation whose entry points a new context has shown to be complete.
thread_local int tCheckedGeneration = -1;

// Every entry point the scene calls, extensions included, is checked once on the first context:
// without the check a driver that lacks one fails on every frame instead of once at start-up.
void RequireEveryEntryPoint(GLDevice& dc, GLContextBackend& context) {
  // While this thread has an active context the check is put off: making the new one current and
  // releasing it would leave the thread with no context although its count says otherwise. The
  // generation stays unrecorded, so a later creation does the check.
  if (tCheckedGeneration == GLLibraryGeneration() || tActivationCount > 0) {
    return;
  }
  if (!context.MakeCurrent(dc.Backend())) {
    throw EOpenGLException(glmessages::kMakeCurrentFailed);
  }
  LoadGLExtensionEntryPoints(context.ProcLookup());
  // Released before the check that may throw, so a failure leaves no context current. The
  // generation is recorded only after success, and the next creation tries again.
  context.Release();
  RequireGLEntryPoints(GLEntryGroup::All);
  tCheckedGeneration = GLLibraryGeneration();
}

}  // namespace

GLDevice::GLDevice(std::unique_ptr<GLDeviceBackend> backend) : mBackend(std::move(backend)) {}
GLDevice::~GLDevice() = default;

std::unique_ptr<GLDevice> GLDevice::ForWindow(QWindow& window) {
  return std::unique_ptr<GLDevice>(new GLDevice(MakeQtDeviceBackend(window)));
}

std::unique_ptr<GLDevice> GLDevice::Headless(int width, int height) {
  return std::unique_ptr<GLDevice>(new GLDevice(MakeEglDeviceBackend(width, height)));
}

int GLDevice::PixelFormat() const { return mBackend->FormatNumber(); }

void GLDevice::SwapBuffers() { mBackend->SwapBuffers(); }

GLContext::GLContext(std::unique_ptr<GLContextBackend> backend, std::uint64_t shareGroup)
    : mBackend(std::move(backend)), mShareGroup(shareGroup) {}

GLContext::~GLContext() {
  {
    std::lock_guard guard(Active().lock);
    Active().Remove(this);
  }
  if (tCurrent == this) {
    // Only the thread that has the context current can release it, hence the comparison with this
    // thread's own pointer.
    mBackend->Release();
    tCurrent = nullptr;
    tActivationCount = 0;
  }
  mBackend->Destroy();
}

std::unique_ptr<GLContext> CreateGLContext(GLDevice& dc, TRCOptions options, int colorBits,
                                           int depthBits, int stencilBits, int accumBits,
                                           int auxBuffers, int layer, GLContext* shareWith) {
  const auto fail = [](const QString& reason) {
    return EOpenGLException(QStringLiteral("Cannot create the OpenGL context: %1").arg(reason));
  };
  for (const int count : {colorBits, depthBits, stencilBits, accumBits, auxBuffers}) {
    // 0 and 255 pass; -1 and 256 raise.
    if (count < 0 || count > 255) {
      throw fail(QStringLiteral("buffer size %1 is out of range").arg(count));
    }
  }
  if (layer != 0) {
    throw fail(QStringLiteral("overlay and underlay planes are not available"));
  }
  if (!LoadGLLibraries()) {
    throw fail(QStringLiteral("libGL.so.1 or libGLU.so.1 cannot be loaded"));
  }
  RequireGLEntryPoints(GLEntryGroup::Libraries);

  GLFormatRequest request;
  request.options = options.Bits();
  request.colorBits = colorBits;
  request.depthBits = depthBits;
  request.stencilBits = stencilBits;
  request.accumBits = accumBits;
  request.auxBuffers = auxBuffers;
  QString reason;
  GLDeviceBackend& device = dc.Backend();
  if (!device.SetPixelFormat(request, reason)) {
    throw fail(reason);
  }
  std::unique_ptr<GLContextBackend> context =
      device.CreateContext(shareWith != nullptr ? &shareWith->Backend() : nullptr, reason);
  if (!context) {
    throw fail(reason);
  }
  KeepGLDriverLoaded();
  RequireEveryEntryPoint(dc, *context);
  // The next activation looks the extension entry points up again.
  tLastPixelFormat = 0;
  // Pre-increment makes the first group 1, which leaves 0 to mean that no context is current.
  // Numbers are not reused, and the atomic keeps them distinct when threads create contexts at
  // once.
  static std::atomic<std::uint64_t> groups{0};
  return std::make_unique<GLContext>(std::move(context),
                                     shareWith != nullptr ? shareWith->ShareGroup() : ++groups);
}

void ActivateGLContext(GLDevice& dc, GLContext& rc) {
  // An inner call does not look at its arguments; the context of the outermost activation stays
  // current.
  if (tActivationCount > 0) {
    ++tActivationCount;
    return;
  }
  {
    // Held across MakeCurrent, so two threads cannot both find the context free. It is listed only
    // once the switch has succeeded, and a throw leaves list and count as they were.
    std::lock_guard guard(Active().lock);
    if (Active().Contains(&rc)) {
      throw EOpenGLException(glmessages::kAlreadyActive);
    }
    if (!rc.Backend().MakeCurrent(dc.Backend())) {
      throw EOpenGLException(glmessages::kMakeCurrentFailed);
    }
    Active().contexts.push_back(&rc);
  }
  tCurrent = &rc;
  ++tActivationCount;
  if (dc.PixelFormat() != tLastPixelFormat || GLLibraryGeneration() != tLastGeneration) {
    LoadGLExtensionEntryPoints(rc.Backend().ProcLookup());
    tLastPixelFormat = dc.PixelFormat();
    tLastGeneration = GLLibraryGeneration();
  }
}

void DeactivateGLContext() {
  if (tActivationCount <= 0) {
    return;
  }
  --tActivationCount;
  if (tActivationCount > 0) {
    return;
  }
  GLContext* current = tCurrent;
  tCurrent = nullptr;
  {
    std::lock_guard guard(Active().lock);
    Active().Remove(current);
  }
  // The count, pointer and list are already cleared here, so when the release fails the exception
  // leaves this thread counted as inactive.
  if (current != nullptr && !current->Backend().Release()) {
    throw EOpenGLException(glmessages::kMakeCurrentFailed);
  }
}

void DeleteGLContext(std::unique_ptr<GLContext>& rc) {
  if (!rc) {
    return;
  }
  {
    std::lock_guard guard(Active().lock);
    if (Active().Contains(rc.get())) {
      throw EOpenGLException(glmessages::kStillInUse);
    }
  }
  // On refusal `rc` keeps its context. On success the destructor run by reset calls Destroy again,
  // so a back end must accept a second call.
  if (!rc->Backend().Destroy()) {
    throw EOpenGLException(glmessages::kDeleteFailed);
  }
  rc.reset();
}

std::string ExtensionString() {
  const GLubyte* list = GL().glGetString(GL_EXTENSIONS);
  return list == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(list));
}

bool ExtensionSupported(const char* name) {
  const GLubyte* list = GL().glGetString(GL_EXTENSIONS);
  return list != nullptr && ExtensionListHolds(reinterpret_cast<const char*>(list), name);
}

bool ExtensionListHolds(const char* list, const char* name) {
  if (list == nullptr || name == nullptr) {
    return false;
  }
  const std::string wanted = platform::UpperAscii(name);
  // Every blank ends a word; the last word counts whether or not a blank follows it.
  std::string_view rest(list);
  while (true) {
    const std::size_t blank = rest.find(' ');
    // Whole words are compared: in "GL_A GL_AB", looking for "gl_ab" first tests "GL_A", drops
    // five characters, then matches "GL_AB". With no blank left, substr takes the whole rest.
    if (platform::UpperAscii(rest.substr(0, blank)) == wanted) {
      return true;
    }
    if (blank == std::string_view::npos) {
      return false;
    }
    rest.remove_prefix(blank + 1);
  }
}

bool SoftwareRenderer() {
  const GLubyte* renderer = GL().glGetString(GL_RENDERER);
  if (renderer == nullptr) {
    return false;
  }
  const std::string name = platform::UpperAscii(reinterpret_cast<const char*>(renderer));
  for (const char* software : {"LLVMPIPE", "SOFTPIPE", "SWRAST"}) {
    // A substring is enough, as drivers add details after the name: "llvmpipe (LLVM)" matches
    // LLVMPIPE.
    if (name.find(software) != std::string::npos) {
      return true;
    }
  }
  return false;
}

int ActivationCount() { return tActivationCount; }

GLContext* CurrentGLContext() { return tCurrent; }

std::uint64_t CurrentGLShareGroup() { return tCurrent != nullptr ? tCurrent->ShareGroup() : 0; }

bool IsGLContextActive(const GLContext& rc) {
  std::lock_guard guard(Active().lock);
  return Active().Contains(&rc);
}

int PixelFormatNumber(const GLFormatRequest& request) {
  static std::mutex lock;
  static std::vector<GLFormatRequest> known;
  std::lock_guard guard(lock);
  const auto found = std::find(known.begin(), known.end(), request);
  if (found != known.end()) {
    // The number is the position plus one. Requests are never removed, so a number stays valid:
    // with requests A, B, A the results are 1, 2, 1.
    return static_cast<int>(found - known.begin()) + 1;
  }
  known.push_back(request);
  return static_cast<int>(known.size());
}

}  // namespace render
