// Saving and loading a 512 x 512 map, next to the floor: reading the same file's lines without
// parsing them. Each figure is in bytes of the map file per second.
#include "bench/LargeMap.h"
#include "game/FusewickMapFile.h"
#include "platform/Files.h"
#include "platform/InputLimits.h"
#include "platform/TextFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr std::int32_t kSize = 512;

std::string FilePath() {
  return (std::filesystem::temp_directory_path() / "vort-bench-map_files.vmp").string();
}

std::int64_t FileSize() {
  return static_cast<std::int64_t>(std::filesystem::file_size(FilePath()));
}

void SaveMap512(benchmark::State& state) {
  const TMap map = LargeMap(kSize);
  for (auto _ : state) {
    SaveMap(map, FilePath());
  }
  state.SetBytesProcessed(state.iterations() * FileSize());
}

void LoadMap512(benchmark::State& state) {
  SaveMap(LargeMap(kSize), FilePath());
  // The editor loads over the map it holds, which is as large.
  TMap map = LargeMap(kSize);
  for (auto _ : state) {
    LoadMap(map, FilePath());
    benchmark::DoNotOptimize(map.Fields.data());
  }
  state.SetBytesProcessed(state.iterations() * FileSize());
}

// Loading into an empty map, as vorttool does, builds the whole grid.
void LoadMap512IntoEmptyMap(benchmark::State& state) {
  SaveMap(LargeMap(kSize), FilePath());
  for (auto _ : state) {
    TMap map;
    LoadMap(map, FilePath());
    benchmark::DoNotOptimize(map.Fields.data());
  }
  state.SetBytesProcessed(state.iterations() * FileSize());
}

void ReadLinesFloor512(benchmark::State& state) {
  SaveMap(LargeMap(kSize), FilePath());
  for (auto _ : state) {
    platform::TextFile file(platform::ReadFile(FilePath(), platform::limits::kMaxMapFileBytes));
    std::size_t lines = 0;
    while (!file.AtEnd()) {
      benchmark::DoNotOptimize(file.ReadLineView().data());
      ++lines;
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * FileSize());
}

BENCHMARK(SaveMap512)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadMap512)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadMap512IntoEmptyMap)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadLinesFloor512)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::remove(FilePath().c_str());
  return 0;
}
