// The overview's picture of a 2048 x 2048 map: drawn whole (target 50 ms) and brought up to date
// after a 5 x 5 brush stroke (target 1 ms), next to the floors of the same run: filling the same
// picture with one colour, and reading every cell of the map once.
#include "bench/LargeMap.h"
#include "editor/document/OverviewPicture.h"

#include <QColor>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::int32_t kSize = 2048;
constexpr int kSide = 256;  // the overview panel's picture

const TMap& BenchMap() {
  static const TMap map = LargeMap(kSize);
  return map;
}

TTexturePictures BenchPictures() {
  TTexturePictures pictures;
  const struct {
    const char* name;
    QColor colour;
  } textures[] = {{"floor_stone", QColor(120, 110, 100)},
                  {"wall_brick", QColor(150, 60, 40)},
                  {"crate", QColor(160, 120, 60)}};
  for (const auto& texture : textures) {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(texture.colour);
    pictures.Add(texture.name, image);
  }
  return pictures;
}

void OverviewFillFloor(benchmark::State& state) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(QColor(10, 20, 30));
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(OverviewFillFloor);

void OverviewReadCellsFloor2048(benchmark::State& state) {
  const TMap& map = BenchMap();
  for (auto _ : state) {
    std::uint64_t sum = 0;
    for (const auto& column : map.Fields) {
      for (const TFieldType& cell : column) {
        sum += cell.FieldType + cell.Special;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(OverviewReadCellsFloor2048)->Unit(benchmark::kMillisecond);

void OverviewDraw2048(benchmark::State& state) {
  const TTexturePictures pictures = BenchPictures();
  TOverviewPicture picture;
  for (auto _ : state) {
    picture.Draw(BenchMap(), pictures, kSide);
    benchmark::DoNotOptimize(picture.Image().constBits());
  }
}
BENCHMARK(OverviewDraw2048)->Unit(benchmark::kMillisecond);

void OverviewUpdateBrush2048(benchmark::State& state) {
  const TTexturePictures pictures = BenchPictures();
  TOverviewPicture picture;
  picture.Draw(BenchMap(), pictures, kSide);
  // A 5 x 5 stroke across a pixel border, as the document names its cells.
  std::vector<TCellPos> cells;
  for (std::int32_t x = 1021; x < 1026; ++x) {
    for (std::int32_t z = 1021; z < 1026; ++z) {
      cells.push_back({x, z});
    }
  }
  for (auto _ : state) {
    picture.Update(BenchMap(), pictures, cells);
    benchmark::DoNotOptimize(picture.Image().constBits());
  }
}
BENCHMARK(OverviewUpdateBrush2048)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
