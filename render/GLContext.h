#pragma once

// Rendering contexts and the rules for making them current.
//
// A GLDevice is what a context draws into (the "device context"): a Qt window (the editor's views)
// or a headless off-screen surface (EGL on Mesa's surfaceless platform: tests and command-line
// rendering, no X server needed). Both follow the same rules:
//   - CreateGLContext gives a context that is not current. Lists and textures are shared with
//     `shareWith` from creation on (they cannot be shared later).
//   - ActivateGLContext nests per thread: only the outermost activation switches contexts, the
//     inner ones only count. A context is current on at most one thread.
//   - DeactivateGLContext undoes one activation; the outermost releases the context.
//   - DeleteGLContext refuses a context that is current anywhere.
// Errors raise EOpenGLException. After the first activation on a device whose pixel format the
// thread has not seen, the extension entry points are looked up through that context.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

class QWindow;

namespace render {

enum class TRCOption : unsigned { DoubleBuffered = 1, GDI = 2, Stereo = 4 };

class TRCOptions {
 public:
  constexpr TRCOptions() = default;
  constexpr TRCOptions(std::initializer_list<TRCOption> options) {
    for (const TRCOption option : options) {
      mBits |= static_cast<unsigned>(option);
    }
  }
  constexpr bool Has(TRCOption option) const {
    return (mBits & static_cast<unsigned>(option)) != 0;
  }
  constexpr unsigned Bits() const { return mBits; }

 private:
  unsigned mBits = 0;
};

class GLDeviceBackend;
class GLContextBackend;

// A surface that contexts are made current on. Its pixel format is fixed by the first context
// created on it; a second context asking for the same format succeeds.
class GLDevice {
 public:
  // The window is not owned and must outlive the device. Its format is set when the first context
  // is created, which therefore must happen before the window is shown.
  static std::unique_ptr<GLDevice> ForWindow(QWindow& window);
  static std::unique_ptr<GLDevice> Headless(int width, int height);
  ~GLDevice();

  // Pixel format number: 0 until a context was created on the device; equal requests share one.
  int PixelFormat() const;
  // Shows the back buffer (nothing for single-buffered surfaces).
  void SwapBuffers();
  GLDeviceBackend& Backend() { return *mBackend; }

 private:
  explicit GLDevice(std::unique_ptr<GLDeviceBackend> backend);
  std::unique_ptr<GLDeviceBackend> mBackend;
};

class GLContext {
 public:
  // `shareGroup` names the contexts whose lists, textures and buffers are shared (see
  // CurrentGLShareGroup).
  GLContext(std::unique_ptr<GLContextBackend> backend, std::uint64_t shareGroup);
  // Prefer DeleteGLContext. A context destroyed while current on this thread is released first.
  ~GLContext();
  GLContextBackend& Backend() { return *mBackend; }
  std::uint64_t ShareGroup() const { return mShareGroup; }

 private:
  std::unique_ptr<GLContextBackend> mBackend;
  std::uint64_t mShareGroup;
};

// Creates a context on `dc` for this pixel-format request (each count 0 to 255; layer 0 is the
// main plane, overlays and underlays do not exist here). Loads the GL libraries if needed. Raises
// EOpenGLException with the reason when the libraries, the format or the context cannot be had.
// No palette is ever needed, so the palette argument of the Windows original has no counterpart.
std::unique_ptr<GLContext> CreateGLContext(GLDevice& dc, TRCOptions options, int colorBits,
                                           int depthBits, int stencilBits, int accumBits,
                                           int auxBuffers, int layer,
                                           GLContext* shareWith = nullptr);

void ActivateGLContext(GLDevice& dc, GLContext& rc);
void DeactivateGLContext();
// Deletes and empties `rc`; a context that is still current somewhere stays intact.
void DeleteGLContext(std::unique_ptr<GLContext>& rc);

// The current context's extension list, blank-separated as the driver gives it; empty when the
// driver gives none.
std::string ExtensionString();
// True if the current context's extension list holds `name` (ASCII case ignored, whole words).
bool ExtensionSupported(const char* name);

// True if the current context draws in software (its renderer string names llvmpipe, softpipe or
// swrast): there texture compression saves no video memory, costs start-up time and makes
// sampling slower.
bool SoftwareRenderer();

// The calling thread's nesting count, and the context its outermost activation made current.
int ActivationCount();
GLContext* CurrentGLContext();
// The share group of the calling thread's current context: the same number for a context and
// those created to share with it, never the same for two unrelated contexts, even after one was
// deleted. 0 while none is current.
std::uint64_t CurrentGLShareGroup();
// True if `rc` is current on some thread.
bool IsGLContextActive(const GLContext& rc);

}  // namespace render
