// The editing tools as the document runs them, on a 512 x 512 map: a bucket fill that reaches
// every inner cell and the paste of a 128 x 128 region, each one undo step, next to the floor of
// the same size, the playfield fill that the document records by comparing the whole map. Both
// tools must stay under 50 ms, the scatter of the playfield under 100 ms; undoing them must give
// the identical map.
#include "editor/document/MapDocument.h"
#include "game/FusewickMapOps.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

constexpr std::int32_t kSize = 512;
constexpr std::int32_t kRegion = 128;

// A playfield of floor inside a ring of blocks, with a varied region to copy.
TMap StartMap() {
  TMap map;
  SetMapSize(map, kSize);
  FillPlayfield(map, "01_grass", fieldtype::kFloor);
  FillBorder(map, "02_stonewall", fieldtype::kBlock);
  map.Background = "01_grass";
  return map;
}

TMapDocument::Places BenchPlaces() {
  return {QDir::tempPath(), QDir::temp().filePath(QStringLiteral("bench_map_tools.ini"))};
}

// Runs `step` on the document, then undoes it outside the timing and checks the map came back.
void StepAndUndo(benchmark::State& state, const std::function<void(TMapDocument&)>& step) {
  TMap map = StartMap();
  const TMap start = map;
  QString fileName;
  TMapDocument document(map, fileName, BenchPlaces());
  for (auto _ : state) {
    step(document);
    state.PauseTiming();
    if (document.StepCount() == 0) {
      state.SkipWithError("the step changed nothing");
      break;
    }
    document.Undo();
    if (map != start) {
      state.SkipWithError("undo did not restore the identical map");
      break;
    }
    state.ResumeTiming();
  }
}

void BucketFill512(benchmark::State& state) {
  StepAndUndo(state, [](TMapDocument& document) {
    document.BucketFill(TSymmetry::Off, {kSize / 2, kSize / 2}, {"03_sand", fieldtype::kWater});
  });
}

void Paste128(benchmark::State& state) {
  TMap source = StartMap();
  for (std::int32_t x = 0; x < kRegion; ++x) {
    for (std::int32_t z = 0; z < kRegion; ++z) {
      TFieldType& cell = FieldAt(source, x, z);
      cell.Texture = (x + z) % 3 == 0 ? "04_dirt" : "05_snow";
      cell.FieldType = static_cast<std::uint8_t>((x * z) % 5);
      cell.Object = x % 7 == 0 ? "barrel.3ds" : "";
    }
  }
  const TCellClipboard clipboard = TCellClipboard::Copy(source, {0, 0, kRegion - 1, kRegion - 1});
  StepAndUndo(state, [&clipboard](TMapDocument& document) {
    document.Paste(TSymmetry::Off, clipboard, {kSize / 2, kSize / 2});
  });
}

// The scatter of the whole playfield as the editor's tool runs it, its undo step included: at
// most 100 ms. With the four-way symmetry (1) and without (0).
void ScatterStep512(benchmark::State& state) {
  TScatterSettings settings;
  settings.Texture = "06_crate";
  settings.Symmetry = state.range(0) != 0 ? TSymmetry::FourWay : TSymmetry::Off;
  settings.Seed = 1;
  StepAndUndo(state, [&settings](TMapDocument& document) { document.Scatter(settings); });
}

// The floor: a whole-map step of the same map, recorded by comparing the map before and after.
void PlayfieldFill512(benchmark::State& state) {
  StepAndUndo(state,
              [](TMapDocument& document) { document.FillPlayfield("03_sand", fieldtype::kWater); });
}

}  // namespace

BENCHMARK(BucketFill512)->Unit(benchmark::kMillisecond);
BENCHMARK(Paste128)->Unit(benchmark::kMillisecond);
BENCHMARK(ScatterStep512)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayfieldFill512)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
