// The texture palette's search with a thousand textures, as the window has it: a list in icon
// mode with 64 x 64 thumbnails across the palette's width, on a display. Each step types or
// changes the words and waits until the list has laid itself out and painted again; its time is
// printed as a share of one frame at 60 Hz (the target: within one frame). By hand:
//   xvfb-run -a build/bench/bin/bench_palette_search
#include "editor/window/VortEdit_Captions.h"
#include "editor/window/VortEdit_PaletteSearch.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kTextures = 1000;
constexpr double kFrameMs = 1000.0 / 60.0;

struct TPalette {
  QWidget window;
  QListWidget* list = nullptr;
  TCaptionTable captions;
  TPaletteSearch* search = nullptr;
};

// Not owned: the palette lives in main for the whole run.
TPalette* gPalette = nullptr;

void Build(TPalette& palette) {
  auto* layout = new QHBoxLayout(&palette.window);
  palette.list = new QListWidget(&palette.window);
  QListWidget& list = *palette.list;
  list.setViewMode(QListView::IconMode);
  list.setIconSize(QSize(64, 64));
  list.setMovement(QListView::Static);
  list.setResizeMode(QListView::Adjust);
  list.setWrapping(true);
  palette.search = new TPaletteSearch(list, &palette.window, "Texture", palette.captions,
                                      [](const QListWidgetItem&) { return std::size_t{0}; });
  layout->addWidget(palette.search->Panel());
  layout->addWidget(&list, 1);
  // Names as a large pack has them: the default pack's, each in ten copies.
  const char* const kinds[] = {"grass", "stonewall", "sand", "cobble", "brick",
                               "crate", "metal",     "ice",  "tiles",  "dirt"};
  QPixmap thumbnail(64, 64);
  thumbnail.fill(Qt::darkGreen);
  const QIcon icon(thumbnail);
  for (int i = 0; i < kTextures; ++i) {
    const std::string name =
        std::to_string(i % 100) + "_" + kinds[i % 10] + "_c" + std::to_string(i / 100);
    QListWidgetItem* item = TPaletteSearch::MakeItem(name, i, i % 7 == 0);
    item->setIcon(icon);
    list.addItem(item);
  }
  palette.search->Refresh();
  palette.window.resize(1280, 96);
  palette.window.show();
}

// Sets the words and waits for the repaint they cause.
void Type(const QString& words) {
  gPalette->search->SearchBox()->setText(words);
  gPalette->list->viewport()->repaint();
  QCoreApplication::processEvents();
}

// The time of one filter as a share of a frame at 60 Hz: the counter's value is divided into the
// time the run took.
void ReportShareOfFrame(benchmark::State& state, std::int64_t filters) {
  state.counters["share_of_frame"] =
      benchmark::Counter(static_cast<double>(filters) * kFrameMs / 1000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// From nothing typed to a word that keeps a tenth of the palette, and back.
void BM_FilterOneWord(benchmark::State& state) {
  for (auto _ : state) {
    Type(QStringLiteral("brick"));
    Type(QString());
  }
  ReportShareOfFrame(state, 2 * state.iterations());
}

// Words typed one letter at a time, each letter a new filter.
void BM_FilterTypedLetters(benchmark::State& state) {
  const QString words = QStringLiteral("wall c3");
  for (auto _ : state) {
    for (qsizetype n = 1; n <= words.size(); ++n) {
      Type(words.left(n));
    }
    Type(QString());
  }
  ReportShareOfFrame(state, (words.size() + 1) * state.iterations());
}

BENCHMARK(BM_FilterOneWord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FilterTypedLetters)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (std::getenv("DISPLAY") == nullptr) {
    std::fprintf(stderr, "%s needs a display\n", argv[0]);
    return 2;
  }
  QApplication application(argc, argv);
  auto palette = std::make_unique<TPalette>();
  Build(*palette);
  if (!QTest::qWaitForWindowExposed(&palette->window)) {
    std::fprintf(stderr, "the palette was not shown\n");
    return 2;
  }
  gPalette = palette.get();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
