// Generating a 2048 x 2048 arena and writing it, next to what `vorttool map upgrade` does with
// the same map (read it, write it again): target at most 2 x. The scatter rule on a 512 x 512
// playfield (plan and write, no undo step yet), next to one read of every cell: target 100 ms.
#include "bench/BenchMaps.h"
#include "game/FusewickMapFile.h"
#include "game/GenerateMap.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

std::string FilePath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

TGenerateSettings Arena(std::int32_t size) {
  TGenerateSettings settings;
  settings.Size = size;
  settings.Seed = 1;
  return settings;
}

void Generate2048(benchmark::State& state) {
  for (auto _ : state) {
    SaveMap(GenerateMap(Arena(2048)), FilePath("vort-bench-generate.vmp"));
  }
}

void Upgrade2048(benchmark::State& state) {
  SaveMap(GenerateMap(Arena(2048)), FilePath("vort-bench-generate-in.vmp"));
  for (auto _ : state) {
    TMap map;
    LoadMap(map, FilePath("vort-bench-generate-in.vmp"));
    SaveMap(map, FilePath("vort-bench-generate-out.vmp"));
  }
}

void ScatterReadCellsFloor512(benchmark::State& state) {
  const TMap map = LayOutArena(Arena(512));
  for (auto _ : state) {
    benchmark::DoNotOptimize(benchmaps::ReadEveryCell(map));
  }
}

// The four-way scatter of the generator, and the same without symmetry.
void Scatter512(benchmark::State& state) {
  const TMap arena = LayOutArena(Arena(512));
  TScatterSettings settings = ArenaScatter(Arena(512));
  settings.Symmetry = state.range(0) != 0 ? TSymmetry::FourWay : TSymmetry::Off;
  for (auto _ : state) {
    state.PauseTiming();
    TMap map = arena;
    state.ResumeTiming();
    ApplyScatter(map, PlanScatter(map, settings));
    benchmark::DoNotOptimize(map.Fields.data());
  }
}

BENCHMARK(Generate2048)->Unit(benchmark::kMillisecond);
BENCHMARK(Upgrade2048)->Unit(benchmark::kMillisecond);
BENCHMARK(ScatterReadCellsFloor512)->Unit(benchmark::kMillisecond);
BENCHMARK(Scatter512)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
