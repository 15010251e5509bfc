// Saving and loading a 512 x 512 map, next to the floor: reading the same file's lines without
// parsing them. Each figure is in bytes of the map file per second.
#include "game/FusewickMapFile.h"
#include "game/FusewickMapOps.h"
#include "platform/Files.h"
#include "platform/InputLimits.h"
#include "platform/TextFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr std::int32_t kSize = 512;

// A map like a real one: a border, textured floor and blocks, some objects and start points.
TMap LargeMap() {
  TMap map;
  SetMapSize(map, kSize);
  FillPlayfield(map, "floor_stone", 0);
  FillBorder(map, "wall_brick", 1);
  for (std::int32_t x = 1; x < kSize - 1; ++x) {
    for (std::int32_t z = 1; z < kSize - 1; ++z) {
      TFieldType& cell = FieldAt(map, x, z);
      if ((x * 31 + z * 17) % 5 == 0) {
        cell.Texture = "crate";
        cell.FieldType = 2;
      }
      if ((x + z) % 13 == 0) {
        cell.Object = "palm_tree.3ds";
      }
    }
  }
  FieldAt(map, 1, 1).Special = 1;
  map.Author = "Benchmark";
  map.Background = "clouds";
  map.WaterPlane = true;
  map.Snow = true;
  return map;
}

std::string FilePath() {
  return (std::filesystem::temp_directory_path() / "vort-bench-map_files.vmp").string();
}

std::int64_t FileSize() {
  return static_cast<std::int64_t>(std::filesystem::file_size(FilePath()));
}

void SaveMap512(benchmark::State& state) {
  const TMap map = LargeMap();
  for (auto _ : state) {
    SaveMap(map, FilePath());
  }
  state.SetBytesProcessed(state.iterations() * FileSize());
}

void LoadMap512(benchmark::State& state) {
  SaveMap(LargeMap(), FilePath());
  // The editor loads over the map it holds, which is as large.
  TMap map = LargeMap();
  for (auto _ : state) {
    LoadMap(map, FilePath());
    benchmark::DoNotOptimize(map.Fields.data());
  }
  state.SetBytesProcessed(state.iterations() * FileSize());
}

// Loading into an empty map, as vorttool does, builds the whole grid.
void LoadMap512IntoEmptyMap(benchmark::State& state) {
  SaveMap(LargeMap(), FilePath());
  for (auto _ : state) {
    TMap map;
    LoadMap(map, FilePath());
    benchmark::DoNotOptimize(map.Fields.data());
  }
  state.SetBytesProcessed(state.iterations() * FileSize());
}

void ReadLinesFloor512(benchmark::State& state) {
  SaveMap(LargeMap(), FilePath());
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
