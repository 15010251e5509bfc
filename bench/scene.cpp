// The scene renderer on a headless 1280 x 720 context (llvmpipe on machines without a GPU):
// milliseconds per DrawFrame for arenas of 21, 64, 128 and 256 cells a side, plain, with projected
// shadows and mirrored at the default camera, and plain with the whole map in view; the pick under
// the view's centre, on the CPU and as the selection pass it replaced. Beside them the floor: the
// same cells as bare quads in one pass, untextured (the least any renderer of this scene draws)
// and textured. BM_Fragments counts where the fragments of a frame go, pass by pass.
// The default asset pack beside the program (or VORT_ASSET_DIR) gives the textures and models.
// Textures are loaded as the editor loads them: uncompressed on a software renderer, compressed
// elsewhere; VORT_BENCH_TEXTURES=compressed or =uncompressed chooses.
#include "editor/document/ViewFit.h"
#include "game/Camera.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapOps.h"
#include "game/SceneRenderer.h"
#include "game/ViewFrame.h"
#include "game/ViewPick.h"
#include "render/FusewickTextureManager.h"
#include "render/GLContext.h"
#include "render/GLLibraries.h"
#include "render/OpenGL.h"

#include "bench/BenchView.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <map>
#include <string>

namespace {

using benchview::EnsureView;
using benchview::kHeight;
using benchview::kWidth;

const TViewCamera kCamera{40, 60, 0, 0};

// An arena as the sample maps build them: a wall, pillars on every second cell, bombable crates,
// a pond, trees and barrels, items, four start points.
void BuildArena(std::int32_t n) {
  Map = TMap{};
  SetMapSize(Map, n);
  FillPlayfield(Map, "01_grass", 0);
  FillBorder(Map, "02_stonewall", 1);
  Map.Background = "01_grass";
  for (std::int32_t x = 1; x < n - 1; ++x) {
    for (std::int32_t z = 1; z < n - 1; ++z) {
      TFieldType& cell = FieldAt(Map, x, z);
      const bool nearCorner = (x < 3 || x > n - 4) && (z < 3 || z > n - 4);
      if (x % 2 == 0 && z % 2 == 0) {
        cell.Texture = "02_stonewall";
        cell.FieldType = 1;
      } else if (!nearCorner && (x * 31 + z * 17) % 7 < 3) {
        cell.Texture = "06_crate";
        cell.FieldType = 2;
      } else if ((x * 13 + z * 7) % 23 == 0) {
        cell.Texture = "03_sand";
        cell.FieldType = 3;
      } else if ((x * 5 + z * 11) % 29 == 0) {
        cell.Object = (x + z) % 2 == 0 ? "tree.3ds" : "barrel.3ds";
      } else if ((x * 3 + z * 19) % 41 == 0) {
        cell.Special = static_cast<std::uint8_t>(7 + (x + z) % 4);
      }
    }
  }
  FieldAt(Map, 1, 1).Special = 1;
  FieldAt(Map, n - 2, 1).Special = 2;
  FieldAt(Map, 1, n - 2).Special = 3;
  FieldAt(Map, n - 2, n - 2).Special = 4;
}

enum FrameKind : int { kPlain = 0, kShadows = 1, kMirror = 2 };
// BM_Fragments only: the textured floor instead of a frame.
constexpr int kTexturedFloor = 3;

// The default camera; one far and high enough to show the whole map from straight above; or the
// widest view the editor allows: its fit of the whole map, which stops at its farthest distance.
enum ViewKind : int { kDefaultView = 0, kFullView = 1, kWidestView = 2 };

TViewCamera CameraFor(ViewKind view, std::int32_t n) {
  if (view == kDefaultView) {
    return kCamera;
  }
  if (view == kWidestView) {
    return viewfit::FitMap(kCamera, n, kWidth, kHeight);
  }
  return TViewCamera{static_cast<int>(std::ceil(1.3 * n)), 90, 0, 0};
}

// Batched and culled, or cell by cell over the whole map as the renderer drew before.
enum ModeKind : int { kBatched = 0, kCellByCell = 1 };

void BM_DrawFrame(benchmark::State& state) {
  EnsureView();
  const auto n = static_cast<std::int32_t>(state.range(0));
  BuildArena(n);
  const auto kind = static_cast<FrameKind>(state.range(1));
  const auto view = static_cast<ViewKind>(state.range(2));
  const auto mode = static_cast<ModeKind>(state.range(3));
  const TViewCamera camera = CameraFor(view, n);
  Game.Shadows = kind == kShadows;
  Map.Mirror = kind == kMirror;
  Game.TimeFactor = 1;
  SetDrawingMode(mode == kBatched ? DrawingMode::Batched : DrawingMode::OneByOne);
  for (auto _ : state) {
    DrawViewFrame(camera, kWidth, kHeight);
    GL().glFinish();
  }
  SetDrawingMode(DrawingMode::Batched);
  // No commas: scripts/bench.sh reads the CSV output.
  state.SetLabel(std::string(kind == kPlain     ? "plain"
                             : kind == kShadows ? "shadows"
                                                : "mirror") +
                 (view == kFullView     ? " full view"
                  : view == kWidestView ? " widest view"
                                        : "") +
                 (mode == kCellByCell ? " cell by cell" : ""));
}

// The floor: every cell of the map as a bare quad in one begin and end, untextured or in the
// grass texture.
void DrawFloor(std::int32_t n, const TViewCamera& camera, bool textured) {
  const GLApi& gl = GL();
  gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  SetViewProjection(kWidth, kHeight);
  SetViewCamera(camera, n);
  if (!textured || !render::TextureManager || !render::TextureManager->BindTexture("01_grass")) {
    gl.glDisable(GL_TEXTURE_2D);
  }
  gl.glBegin(GL_QUADS);
  for (std::int32_t x = 0; x < n; ++x) {
    for (std::int32_t z = 0; z < n; ++z) {
      const auto fx = static_cast<float>(x);
      const auto fz = static_cast<float>(z);
      gl.glTexCoord2f(0, 0);
      gl.glVertex3f(fx, 0, fz + 1);
      gl.glTexCoord2f(1, 0);
      gl.glVertex3f(fx + 1, 0, fz + 1);
      gl.glTexCoord2f(1, 1);
      gl.glVertex3f(fx + 1, 0, fz);
      gl.glTexCoord2f(0, 1);
      gl.glVertex3f(fx, 0, fz);
    }
  }
  gl.glEnd();
  gl.glEnable(GL_TEXTURE_2D);
}

// Where the fragments of a frame go: per pass, the fragments that passed the depth and stencil
// tests ("written") and, where the driver counts them, the fragment shader's invocations
// ("shaded"), in full-view layers (fragments / pixels of the view). Timed as a frame with the
// queries around its passes.
class TFragmentCounter : public TPassObserver {
 public:
  TFragmentCounter() : mShaded(render::ExtensionSupported("GL_ARB_pipeline_statistics_query")) {
    GL().glGenQueries(2, mQueries.data());
  }
  ~TFragmentCounter() override { GL().glDeleteQueries(2, mQueries.data()); }
  TFragmentCounter(const TFragmentCounter&) = delete;
  TFragmentCounter& operator=(const TFragmentCounter&) = delete;

  void Starting(ScenePass, bool) override { Begin(); }
  void Ended(ScenePass pass, bool mirrored) override { End(PassName(pass, mirrored)); }

  void Begin() {
    GL().glBeginQuery(GL_SAMPLES_PASSED, mQueries[0]);
    if (mShaded) {
      GL().glBeginQuery(kShaderInvocations, mQueries[1]);
    }
  }
  void End(const std::string& name) {
    GL().glEndQuery(GL_SAMPLES_PASSED);
    if (mShaded) {
      GL().glEndQuery(kShaderInvocations);
    }
    GLuint count = 0;
    GL().glGetQueryObjectuiv(mQueries[0], GL_QUERY_RESULT, &count);
    mCounts[name + " written"] += count;
    if (mShaded) {
      GL().glGetQueryObjectuiv(mQueries[1], GL_QUERY_RESULT, &count);
      mCounts[name + " shaded"] += count;
    }
  }

  void Report(benchmark::State& state, int frames) const {
    const double pixels = static_cast<double>(kWidth) * kHeight * frames;
    for (const auto& [name, count] : mCounts) {
      state.counters[name] = static_cast<double>(count) / pixels;
    }
  }

 private:
  static constexpr GLenum kShaderInvocations = 0x82F4;  // GL_FRAGMENT_SHADER_INVOCATIONS_ARB

  static std::string PassName(ScenePass pass, bool mirrored) {
    switch (pass) {
      case ScenePass::Ground:
        return "ground";
      case ScenePass::Above:
        return mirrored ? "mirrored" : "above";
      case ScenePass::Shadow:
        return "shadow";
      case ScenePass::Full:
        return "full";
      case ScenePass::Background:
        return "background";
    }
    return "?";
  }

  const bool mShaded;
  std::array<GLuint, 2> mQueries{};
  std::map<std::string, double> mCounts;
};

void BM_Fragments(benchmark::State& state) {
  EnsureView();
  if (!render::GLFeatureAvailable(render::GLFeature::OcclusionQueries)) {
    state.SkipWithError("the driver has no occlusion queries");
    return;
  }
  const auto n = static_cast<std::int32_t>(state.range(0));
  BuildArena(n);
  const auto kind = static_cast<FrameKind>(state.range(1));
  const TViewCamera camera = CameraFor(static_cast<ViewKind>(state.range(2)), n);
  Game.Shadows = kind == kShadows;
  Map.Mirror = kind == kMirror;
  Game.TimeFactor = 1;
  TFragmentCounter counter;
  SetPassObserver(&counter);
  int frames = 0;
  for (auto _ : state) {
    if (state.range(1) == kTexturedFloor) {
      counter.Begin();
      DrawFloor(n, camera, true);
      counter.End("textured floor");
    } else {
      DrawViewFrame(camera, kWidth, kHeight);
    }
    GL().glFinish();
    ++frames;
  }
  SetPassObserver(nullptr);
  counter.Report(state, frames);
}

// The selection pass under the view's centre, which the editor's pick was before it moved to
// the CPU: the figure the CPU pick is measured against.
std::int32_t SelectionPick() {
  TViewPick pick(kWidth / 2, kHeight / 2, kWidth, kHeight);
  DrawViewFrame(kCamera, kWidth, kHeight);
  return pick.Finish();
}

void BM_PickSelection(benchmark::State& state) {
  EnsureView();
  BuildArena(static_cast<std::int32_t>(state.range(0)));
  Game.Shadows = true;  // the pick leaves them out, as the editor's does
  Map.Mirror = false;
  Game.TimeFactor = 0;
  SetViewProjection(kWidth, kHeight);
  std::int32_t name = -1;
  for (auto _ : state) {
    name = SelectionPick();
  }
  state.SetLabel(name >= 0 ? "hit" : "no hit");
}

// The editor's pick: on the CPU, under the same point with the same camera. It must name the
// cell the selection pass names.
void BM_Pick(benchmark::State& state) {
  EnsureView();
  BuildArena(static_cast<std::int32_t>(state.range(0)));
  Map.Mirror = false;
  Game.TimeFactor = 0;
  SetViewProjection(kWidth, kHeight);
  const std::int32_t expected = SelectionPick();
  std::int32_t name = -1;
  for (auto _ : state) {
    name = PickCellName(Map, kCamera, kWidth / 2, kHeight / 2, kWidth, kHeight);
    benchmark::DoNotOptimize(name);
  }
  if (name != expected) {
    state.SkipWithError("the CPU pick names another cell than the selection pass");
  }
  state.SetLabel(name >= 0 ? "hit" : "no hit");
}

// The floor: untextured, or with every cell in the grass texture (the least the picture itself
// asks: every cell in view sampled from a texture once).
enum FloorKind : int { kUntextured = 0, kTextured = 1 };

void BM_Floor(benchmark::State& state) {
  EnsureView();
  const auto n = static_cast<std::int32_t>(state.range(0));
  const TViewCamera camera = CameraFor(static_cast<ViewKind>(state.range(1)), n);
  const bool textured = state.range(2) == kTextured;
  for (auto _ : state) {
    DrawFloor(n, camera, textured);
    GL().glFinish();
  }
  state.SetLabel(textured ? "textured" : "untextured");
}

constexpr int kSizes[] = {21, 64, 128, 256};

void Frames(benchmark::internal::Benchmark* b) {
  for (const int n : kSizes) {
    for (const int mode : {kBatched, kCellByCell}) {
      b->Args({n, kPlain, kDefaultView, mode})->Args({n, kShadows, kDefaultView, mode});
      b->Args({n, kMirror, kDefaultView, mode})->Args({n, kPlain, kFullView, mode});
    }
  }
  // The widest view on the largest map the sample maps come near, against the full view of 256.
  b->Args({1024, kPlain, kWidestView, kBatched});
}

void Floors(benchmark::internal::Benchmark* b) {
  for (const int n : kSizes) {
    for (const int kind : {kUntextured, kTextured}) {
      b->Args({n, kDefaultView, kind})->Args({n, kFullView, kind});
    }
  }
}

BENCHMARK(BM_DrawFrame)->Apply(Frames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Fragments)
    ->ArgsProduct({{64, 256}, {kPlain, kShadows, kMirror, kTexturedFloor}, {kDefaultView}})
    ->Args({256, kPlain, kFullView})
    ->Args({256, kTexturedFloor, kFullView})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PickSelection)
    ->Arg(21)
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Pick)->Arg(21)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor)->Apply(Floors)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
