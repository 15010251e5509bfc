// The map check on a 512 x 512 map, next to the floor: one pass that reads every cell's field
// type, special code and texture name without judging them. The check must stay under 50 ms.
#include "game/FusewickMapOps.h"
#include "game/MapCheck.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

constexpr std::int32_t kSize = 512;

// A playable map: a closed ring, pillars every other cell, bombable blocks between them, objects,
// items, and the four start points in the corners, so the reach check crosses the whole map.
TMap PlayableMap() {
  TMap map;
  SetMapSize(map, kSize);
  FillPlayfield(map, "floor_stone", fieldtype::kFloor);
  FillBorder(map, "wall_brick", fieldtype::kBlock);
  for (std::int32_t x = 1; x < kSize - 1; ++x) {
    for (std::int32_t z = 1; z < kSize - 1; ++z) {
      TFieldType& cell = FieldAt(map, x, z);
      if (x % 2 == 0 && z % 2 == 0) {
        cell.Texture = "Wall_Brick.jpg";
        cell.FieldType = fieldtype::kBlock;
      } else if ((x * 31 + z * 17) % 5 == 0) {
        cell.Texture = "crate";
        cell.FieldType = fieldtype::kBombable;
        cell.Special = (x + z) % 7 == 0 ? special::kItemRange : special::kNone;
      } else if ((x + z) % 13 == 0) {
        cell.Object = "palm_tree";
      }
    }
  }
  const std::int32_t corners[4][2] = {
      {1, 1}, {kSize - 2, 1}, {1, kSize - 2}, {kSize - 2, kSize - 2}};
  for (std::uint8_t player = 1; player <= 4; ++player) {
    TFieldType& start = FieldAt(map, corners[player - 1][0], corners[player - 1][1]);
    start = TFieldType{"floor_stone", "", 0, 0, 0, fieldtype::kFloor, player};
  }
  map.Author = "Benchmark";
  map.Background = "clouds";
  return map;
}

// Every cell wrong: floor on the ring, unknown codes, names the pack lacks. The list stays short.
TMap BrokenMap() {
  TMap map;
  SetMapSize(map, kSize);
  for (std::int32_t x = 0; x < kSize; ++x) {
    for (std::int32_t z = 0; z < kSize; ++z) {
      TFieldType& cell = FieldAt(map, x, z);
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
  const TMap map = PlayableMap();
  for (auto _ : state) {
    std::size_t sum = 0;
    for (const std::vector<TFieldType>& column : map.Fields) {
      for (const TFieldType& cell : column) {
        sum += cell.FieldType + cell.Special + cell.Texture.size() + cell.Object.size();
      }
    }
    benchmark::DoNotOptimize(sum);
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

void CheckPlayableMap512(benchmark::State& state) { RunCheck(state, PlayableMap()); }

void CheckBrokenMap512(benchmark::State& state) { RunCheck(state, BrokenMap()); }

BENCHMARK(ReadCellsFloor512)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckPlayableMap512)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckBrokenMap512)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
