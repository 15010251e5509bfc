#pragma once

// The headless 1280 x 720 context the drawing benchmarks share, with the editor's start-up state
// and the asset pack loaded (VORT_ASSET_DIR, else the folder beside the program). Textures are
// loaded as the editor loads them: uncompressed on a software renderer, compressed elsewhere;
// VORT_BENCH_TEXTURES=compressed or =uncompressed chooses. The allocator runs as the editor's;
// VORT_BENCH_SYSTEM_ALLOCATOR=1 leaves it as it comes.

#include "game/FusewickGlobal.h"
#include "game/SceneAssets.h"
#include "game/SceneRenderer.h"
#include "platform/Allocator.h"
#include "platform/Directory.h"
#include "platform/FloatingPoint.h"
#include "render/GLContext.h"
#include "render/OpenGL.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace benchview {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// One context for the whole run.
class BenchView {
 public:
  BenchView()
      : mDevice(render::GLDevice::Headless(kWidth, kHeight)),
        mContext(render::CreateGLContext(*mDevice, {render::TRCOption::DoubleBuffered}, 32, 24, 8,
                                         0, 0, 0)) {
    platform::MaskFloatingPointExceptions();
    if (std::getenv("VORT_BENCH_SYSTEM_ALLOCATOR") == nullptr) {
      platform::KeepFreedMemoryForReuse();
    }
    render::ActivateGLContext(*mDevice, *mContext);
    SetUpViewContext();
    const char* assets = std::getenv("VORT_ASSET_DIR");
    const std::string folder = assets != nullptr ? assets : platform::ProgramFolder();
    const char* textures = std::getenv("VORT_BENCH_TEXTURES");
    const bool compress =
        textures != nullptr ? std::string(textures) == "compressed" : !render::SoftwareRenderer();
    if (!LoadSceneAssets({folder}, compress)) {
      std::fprintf(stderr, "no asset folder at %s: drawing untextured\n", folder.c_str());
    }
    ShowObjects = true;
    PickedName = -1;
  }

 private:
  std::unique_ptr<render::GLDevice> mDevice;
  std::unique_ptr<render::GLContext> mContext;
};

// Makes the context once, on the first call.
inline void EnsureView() { static const BenchView view; }

}  // namespace benchview
