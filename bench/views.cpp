// The editor's views on a headless 1280 x 720 context (llvmpipe on machines without a GPU):
// milliseconds per frame of a generated arena of 64 and 128 cells, plain and with shadows, from the
// start camera looking north, the same camera turned by 37 degrees, and straight from above at 20
// pixels a cell (about the cells the perspective view shows); a frame at 128 cells with a tool's
// preview over it (the 5 x 5 brush and a model, both four times by the four-way symmetry) beside
// the frame alone.
// The default asset pack beside the program (or VORT_ASSET_DIR) gives the textures and models.
#include "game/Camera.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapOps.h"
#include "game/GenerateMap.h"
#include "game/SceneRenderer.h"
#include "game/ViewFrame.h"
#include "game/ViewPreview.h"
#include "models3ds/FusewickLoad3DS.h"
#include "render/OpenGL.h"

#include "bench/BenchView.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using benchview::EnsureView;
using benchview::kHeight;
using benchview::kWidth;

constexpr float kTopDownCellPixels = 20;

void UseArena(std::int32_t n) {
  TGenerateSettings settings;
  settings.Size = n;
  settings.Seed = 29;
  Map = GenerateMap(settings);
}

enum ViewKind : int { kNorth = 0, kTurned = 1, kTopDown = 2 };

TViewCamera CameraFor(ViewKind view) {
  TViewCamera camera{40, 60, 0, 0};
  if (view == kTurned) {
    camera.Turn = 37;
  } else if (view == kTopDown) {
    camera.TopDown = true;
    camera.CellPixels = kTopDownCellPixels;
  }
  return camera;
}

void Frame(const TViewCamera& camera) {
  DrawViewFrame(camera, kWidth, kHeight);
  GL().glFinish();
}

void BM_ViewFrame(benchmark::State& state) {
  EnsureView();
  UseArena(static_cast<std::int32_t>(state.range(0)));
  Game.Shadows = state.range(1) != 0;
  Map.Mirror = false;
  Game.TimeFactor = 1;
  const auto view = static_cast<ViewKind>(state.range(2));
  const TViewCamera camera = CameraFor(view);
  for (auto _ : state) {
    Frame(camera);
  }
  // No commas: scripts/bench.sh reads the CSV output.
  state.SetLabel(std::string(Game.Shadows ? "shadows" : "plain") + (view == kNorth ? " north"
                                                                    : view == kTurned
                                                                        ? " turned 37"
                                                                        : " top-down"));
}

// What the brush and the object tool would change round the view's centre: a 5 x 5 square of a
// new texture and field type, and a model, each on its four symmetric places.
std::vector<TCellPreview> ToolPreview(bool object) {
  std::vector<TCellPreview> cells;
  const auto n = static_cast<std::int32_t>(Map.Fields.size());
  const std::int32_t centre = n / 2;
  for (const TCellPos corner :
       {TCellPos{centre - 8, centre - 6}, TCellPos{n - centre + 4, centre - 6},
        TCellPos{centre - 8, n - centre + 2}, TCellPos{n - centre + 4, n - centre + 2}}) {
    for (std::int32_t dx = 0; dx < (object ? 1 : 5); ++dx) {
      for (std::int32_t dz = 0; dz < (object ? 1 : 5); ++dz) {
        const TCellPos at{corner.X + dx, corner.Z + dz};
        TFieldType after = FieldAt(Map, at.X, at.Z);
        if (object) {
          after.Object = ModelNames.empty() ? std::string() : ModelNames.front();
        } else {
          after.Texture = "05_brick";
          after.FieldType = fieldtype::kBlock;
        }
        cells.push_back({at, FieldAt(Map, at.X, at.Z), after});
      }
    }
  }
  return cells;
}

enum PreviewKind : int { kNoPreview = 0, kBrushPreview = 1, kObjectPreview = 2 };

void BM_PreviewFrame(benchmark::State& state) {
  EnsureView();
  UseArena(128);
  Game.Shadows = true;
  Map.Mirror = false;
  Game.TimeFactor = 1;
  const auto kind = static_cast<PreviewKind>(state.range(0));
  const std::vector<TCellPreview> cells =
      kind == kNoPreview ? std::vector<TCellPreview>{} : ToolPreview(kind == kObjectPreview);
  const TViewCamera camera = CameraFor(kNorth);
  for (auto _ : state) {
    DrawViewFrame(camera, kWidth, kHeight);
    preview::DrawCellPreviews(cells);
    GL().glFinish();
  }
  state.SetLabel(kind == kNoPreview      ? "frame alone"
                 : kind == kBrushPreview ? "brush preview"
                                         : "object preview");
}

BENCHMARK(BM_ViewFrame)
    ->ArgsProduct({{64, 128}, {0, 1}, {kNorth, kTurned, kTopDown}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PreviewFrame)
    ->Arg(kNoPreview)
    ->Arg(kBrushPreview)
    ->Arg(kObjectPreview)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
