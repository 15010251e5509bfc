// The fairness analysis with four players on 128 x 128 and 512 x 512 maps, next to the floor of
// each size: one pass that reads every cell. Targets: 5 ms at 128, 50 ms at 512. Beside it what
// the editor's Fairness panel does after an edit while the territory overlay is on: the analysis
// keeping every cell's owner and pockets, and the overlay's picture made of them.
#include "game/Fairness.h"
#include "bench/BenchMaps.h"
#include "game/ViewTerritory.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

void ReadCellsFloor(benchmark::State& state) {
  const TMap map = benchmaps::PlayableMap(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(benchmaps::ReadEveryCell(map));
  }
}

// Second argument 1: with the four-way symmetry, which compares every cell with three images
// (the map is not symmetric: its breaks are counted, the first few given texts).
void Fairness(benchmark::State& state) {
  const TMap map = benchmaps::PlayableMap(static_cast<std::int32_t>(state.range(0)));
  const TFairnessOptions options{.Symmetry =
                                     state.range(1) != 0 ? TSymmetry::FourWay : TSymmetry::Off};
  std::size_t findings = 0;
  for (auto _ : state) {
    findings = AnalyseFairness(map, options).Findings.size();
    benchmark::DoNotOptimize(findings);
  }
  // A label, not a counter: the CSV output of scripts/bench.sh needs the same columns in every row.
  state.SetLabel(std::to_string(findings) + " findings");
}

void FairnessWithOverlay(benchmark::State& state) {
  const TMap map = benchmaps::PlayableMap(static_cast<std::int32_t>(state.range(0)));
  std::size_t vertices = 0;
  for (auto _ : state) {
    const TFairness fairness = AnalyseFairness(map, {.KeepCells = true});
    const overlay::TTerritoryPicture picture(fairness.Cells, map);
    vertices = picture.Tints().size() + picture.Outlines().size();
    benchmark::DoNotOptimize(vertices);
  }
  state.SetLabel(std::to_string(vertices) + " vertices");
}

BENCHMARK(ReadCellsFloor)->Arg(128)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(FairnessWithOverlay)->Arg(128)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(Fairness)->Args({128, 0})->Args({512, 0})->Args({128, 1})->Args({512, 1})->Unit(
    benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
