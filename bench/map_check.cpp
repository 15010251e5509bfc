// The map check on a 512 x 512 map, next to the floor: one pass that reads every cell's field
// type, special code and names without judging them. The check must stay under 50 ms.
#include "bench/BenchMaps.h"
#include "game/MapCheck.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

constexpr std::int32_t kSize = 512;

// Every cell wrong: floor on the ring, unknown codes, names the pack lacks. The list stays short.
TMap BrokenMap() {
  TMap map;
  SetMapSize(map, kSize);
  for (std::int32_t x = 0; x < kSize; ++x) {
    for (std::int32_t z = 0; z < kSize; ++z) {
      TFieldType& cell = benchmaps::Cell(map, x, z);
      cell.Texture = "missing" + std::to_string((x + z) % 50);
      cell.Special = static_cast<std::uint8_t>(1 + (x * 7 + z) % 20);
      cell.FieldType = static_cast<std::uint8_t>((x + z) % 7);
    }
  }
  return map;
}

const TAssetPack& Pack() {
  static const TAssetPack pack(
      TAssetNames{{"floor_stone", "wall_brick", "crate", "clouds", "grass", "sand", "water"},
                  {"Palm_Tree.3ds", "Rock.3ds", "Pillar.3ds"}});
  return pack;
}

void ReadCellsFloor512(benchmark::State& state) {
  const TMap map = benchmaps::PlayableMap(kSize);
  for (auto _ : state) {
    benchmark::DoNotOptimize(benchmaps::ReadEveryCell(map));
  }
}

void RunCheck(benchmark::State& state, const TMap& map) {
  std::size_t findings = 0;
  for (auto _ : state) {
    findings = CheckMap(map, Pack()).size();
    benchmark::DoNotOptimize(findings);
  }
  // A label, not a counter: the CSV output of scripts/bench.sh needs the same columns in every row.
  state.SetLabel(std::to_string(findings) + " findings");
}

void CheckPlayableMap512(benchmark::State& state) {
  RunCheck(state, benchmaps::PlayableMap(kSize));
}

void CheckBrokenMap512(benchmark::State& state) { RunCheck(state, BrokenMap()); }

BENCHMARK(ReadCellsFloor512)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckPlayableMap512)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckBrokenMap512)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
