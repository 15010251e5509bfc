// What the editor's undo history costs: the memory it holds after 1000 paint strokes on a
// 256 x 256 map, the time one painted cell takes to record (merged into its stroke), and a whole
// map step (a playfield fill) recorded by comparing the maps. Each is measured twice: recorded by
// hand into the undo stack, and as the document's operation, which finds out itself what changed.
#include "editor/document/MapDocument.h"
#include "editor/document/MapHistory.h"
#include "game/FusewickMapOps.h"

#include <QDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kSize = 256;
constexpr int kStrokes = 1000;

TMap StartMap() {
  TMap map;
  SetMapSize(map, kSize);
  FillPlayfield(map, "01_grass", 0);
  FillBorder(map, "02_stonewall", 1);
  return map;
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// Paints `strokes` drags of `length` cells each through the recorder, as the editor's edit step
// does: every cell is a step of its own that merges into the stroke's first one.
template <class Recorder>
void PaintStrokes(Recorder& recorder, int strokes, int length) {
  static const std::vector<std::string> kTextures = {"03_sand", "04_dirt",  "05_snow", "06_ice",
                                                     "07_lava", "08_metal", "09_wood", "10_tiles",
                                                     "11_moss", "12_rock"};
  std::mt19937 random(12345);
  const auto next = [&random](std::int32_t range) {
    return std::uniform_int_distribution<std::int32_t>(0, range - 1)(random);
  };
  for (int stroke = 0; stroke < strokes; ++stroke) {
    const std::string& texture = kTextures[static_cast<std::size_t>(stroke) % kTextures.size()];
    const bool across = stroke % 2 == 0;
    const std::int32_t fixed = 1 + next(kSize - 2);
    const std::int32_t from = 1 + next(kSize - 1 - length);
    recorder.BeginStroke();
    for (int i = 0; i < length; ++i) {
      recorder.Paint(across ? from + i : fixed, across ? fixed : from + i, texture);
    }
  }
}

// Each cell recorded by hand: the caller names the cell it changes.
class THandRecorder {
 public:
  explicit THandRecorder(TMap& map) : mMap(map) {
    mHistory.setUndoLimit(0);  // the editor keeps every step
  }
  void BeginStroke() { ++mStroke; }
  void Paint(std::int32_t x, std::int32_t z, const std::string& texture) {
    TFieldType& cell = FieldAt(mMap, x, z);
    const TFieldType before = cell;
    cell.Texture = texture;
    cell.FieldType = 3;
    TMapDelta step;
    step.RecordCell(x, z, before, cell);
    if (!step.Empty()) {
      mHistory.push(new TMapChangeCommand(
          mMap, std::move(step), [](const TMapDelta&, TMapDelta::Direction) {},
          TMergeKind::PaintStroke, mStroke));
    }
  }
  int Steps() const { return mHistory.count(); }

 private:
  TMap& mMap;
  QUndoStack mHistory;
  std::uint64_t mStroke = 0;
};

// Each cell painted by the document's brush, as the window paints a drag from cell to cell; the
// document finds out itself what changed.
class TDocumentRecorder {
 public:
  explicit TDocumentRecorder(TMap& map)
      : mDocument(map, mFileName,
                  TMapDocument::Places{QDir::tempPath(), QDir::temp().filePath(QStringLiteral(
                                                             "bench_undo_history.ini"))}) {}
  void BeginStroke() { mStroke = mDocument.BeginStroke(); }
  void Paint(std::int32_t x, std::int32_t z, const std::string& texture) {
    mDocument.PaintLine(TSymmetry::Off, {x, z}, {x, z}, 1, {texture, 3}, mStroke);
  }
  int Steps() const { return mDocument.StepCount(); }
  TMapDocument& Document() { return mDocument; }

 private:
  QString mFileName;
  TMapDocument mDocument;
  std::uint64_t mStroke = 0;
};

template <class Recorder>
void HistoryAfter1000Strokes(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  std::size_t held = 0;
  int steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TMap map = StartMap();
    const std::size_t heapBefore = HeapInUse();
    auto recorder = std::make_unique<Recorder>(map);
    state.ResumeTiming();
    PaintStrokes(*recorder, kStrokes, length);
    state.PauseTiming();
    held = HeapInUse() - heapBefore;
    steps = recorder->Steps();
    recorder.reset();
    state.ResumeTiming();
  }
  state.counters["steps"] = steps;
  state.counters["history_MiB"] = static_cast<double>(held) / (1024.0 * 1024.0);
  state.counters["bytes_per_cell"] = static_cast<double>(held) / (kStrokes * length);
  state.counters["cells_per_s"] = benchmark::Counter(static_cast<double>(kStrokes * length),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}

void FillStepByComparison(benchmark::State& state) {
  TMap map = StartMap();
  std::size_t held = 0;
  int round = 0;
  for (auto _ : state) {
    const TMap before = map;
    FillPlayfield(map, round++ % 2 == 0 ? "03_sand" : "01_grass", 0);
    const std::size_t heapBefore = HeapInUse();
    TMapDelta step = TMapDelta::Between(before, map);
    held = HeapInUse() - heapBefore;
    benchmark::DoNotOptimize(step);
  }
  // A label, not a counter: the CSV output of scripts/bench.sh needs the same columns in every row.
  state.SetLabel("step " + std::to_string(held / 1024) + " KiB");
}

void FillStepOfTheDocument(benchmark::State& state) {
  TMap map = StartMap();
  TDocumentRecorder recorder(map);
  for (auto _ : state) {
    recorder.Document().FillPlayfield("03_sand", 0);
    // Undone, the step goes with the next one, so the history stays one step long.
    state.PauseTiming();
    recorder.Document().Undo();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK_TEMPLATE(HistoryAfter1000Strokes, THandRecorder)
    ->Arg(40)
    ->Arg(250)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_TEMPLATE(HistoryAfter1000Strokes, TDocumentRecorder)
    ->Arg(40)
    ->Arg(250)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(FillStepByComparison)->Unit(benchmark::kMillisecond);
BENCHMARK(FillStepOfTheDocument)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
