// Diff and three-way merge of 1024 x 1024 maps whose sides each changed 1 % of the cells, each
// next to its floor: reading the same maps alone (two for the diff, three for the merge). Both
// must stay within 3 times their floor. The diff formats its lines as the command prints them;
// the merge writes the merged map.
#include "bench/LargeMap.h"
#include "game/FusewickMapFile.h"
#include "game/MapChangeText.h"
#include "game/MapDiff.h"
#include "game/MapMerge.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kSize = 1024;

std::string FilePath(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::string("vort-bench-merge-") + name))
      .string();
}

// The base map and two sides that each changed a different 1 % of its cells, spread over the map.
void WriteMaps() {
  static bool written = false;
  if (written) {
    return;
  }
  const TMap base = LargeMap(kSize);
  SaveMap(base, FilePath("base.vmp"));
  for (const int side : {0, 1}) {
    TMap changed = base;
    for (std::int32_t x = 0; x < kSize; ++x) {
      for (std::int32_t z = 0; z < kSize; ++z) {
        if ((x * 7919 + z * 104729) % 100 == side) {
          TFieldType& cell = FieldAt(changed, x, z);
          cell.Texture = side == 0 ? "sand" : "lava_rock";
          cell.FieldType = static_cast<std::uint8_t>(side + 1);
        }
      }
    }
    SaveMap(changed, FilePath(side == 0 ? "ours.vmp" : "theirs.vmp"));
  }
  written = true;
}

// The maps are held together until the end, as the diff and the merge hold them.
void ReadMaps(benchmark::State& state, std::initializer_list<const char*> names) {
  WriteMaps();
  for (auto _ : state) {
    std::vector<TMap> maps(names.size());
    auto map = maps.begin();
    for (const char* name : names) {
      LoadMap(*map, FilePath(name));
      benchmark::DoNotOptimize((map++)->Fields.data());
    }
  }
}

void ReadTwoMapsFloor1024(benchmark::State& state) { ReadMaps(state, {"base.vmp", "ours.vmp"}); }

void ReadThreeMapsFloor1024(benchmark::State& state) {
  ReadMaps(state, {"base.vmp", "ours.vmp", "theirs.vmp"});
}

void Diff1024(benchmark::State& state) {
  WriteMaps();
  std::size_t lines = 0;
  for (auto _ : state) {
    TMap before;
    TMap after;
    LoadMap(before, FilePath("base.vmp"));
    LoadMap(after, FilePath("ours.vmp"));
    const TMapDiff diff = CompareMaps(before, after);
    std::string text = HeaderChangeLine(diff.Header);
    for (const TCellChange& change : diff.Cells) {
      text += CellChangeLine(change);
      text += '\n';
    }
    benchmark::DoNotOptimize(text.data());
    lines = diff.Cells.size();
  }
  // A label, not a counter, so that every CSV row of the benchmarks has the same columns.
  state.SetLabel(std::to_string(lines) + " cells");
}

void Merge1024(benchmark::State& state) {
  WriteMaps();
  for (auto _ : state) {
    TMap base;
    TMap ours;
    TMap theirs;
    LoadMap(base, FilePath("base.vmp"));
    LoadMap(ours, FilePath("ours.vmp"));
    LoadMap(theirs, FilePath("theirs.vmp"));
    const TMapMerge merge = MergeMaps(base, ours, theirs);
    if (!merge.Conflicts.Empty()) {
      state.SkipWithError("the sides conflict");
      return;
    }
    ApplyMerge(ours, merge);
    SaveMap(ours, FilePath("merged.vmp"));
  }
}

BENCHMARK(ReadTwoMapsFloor1024)->Unit(benchmark::kMillisecond);
BENCHMARK(Diff1024)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadThreeMapsFloor1024)->Unit(benchmark::kMillisecond);
BENCHMARK(Merge1024)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const char* name : {"base.vmp", "ours.vmp", "theirs.vmp", "merged.vmp"}) {
    std::remove(FilePath(name).c_str());
  }
  return 0;
}
