// The main window at 1280 x 720 on an X display, as the user has it: the time of one frame of its
// loop and of one pick by selection pass in its view. scripts/bench.sh runs it under Xvfb; by hand:
//   VORT_ASSET_DIR=build/bench/bin xvfb-run -a build/bench/bin/bench_editor_window
// With VORT_SCREENSHOT=file.png the window is saved as a picture after the run
// (docs/screenshot.png).
#include "editor/window/VortEdit_1.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickModules.h"
#include "platform/widgets/GuardedApplication.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Not owned: the window lives in main for the whole run.
TVortEditor* gEditor = nullptr;

// The frame loop rests while nothing changes: each frame is asked for.
void BM_EditorFrame(benchmark::State& state) {
  for (auto _ : state) {
    const std::int64_t target = gEditor->FrameCount() + 1;
    gEditor->InvalidateView();
    if (!QTest::qWaitFor([&] { return gEditor->FrameCount() >= target; }, 10000)) {
      state.SkipWithError("no frame in 10 s");
      break;
    }
  }
}

void BM_EditorPick(benchmark::State& state) {
  MouseX = gEditor->OpenGLViewWindow->DeviceWidth() / 2;
  MouseY = gEditor->OpenGLViewWindow->DeviceHeight() / 2;
  for (auto _ : state) {
    PickedName = gEditor->PickSelectionName();
    benchmark::DoNotOptimize(PickedName);
  }
  if (PickedName < 0) {
    state.SkipWithError("the pick found no cell under the view's centre");
  }
}

BENCHMARK(BM_EditorFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EditorPick)->Unit(benchmark::kMillisecond);

bool SaveScreenshot(const TVortEditor& editor, const char* path) {
  const QRect frame = editor.frameGeometry();
  const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(
      0, frame.x(), frame.y(), frame.width(), frame.height());
  return picture.save(QString::fromLocal8Bit(path));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const char* assets = std::getenv("VORT_ASSET_DIR");
  if (assets == nullptr || std::getenv("DISPLAY") == nullptr) {
    std::fprintf(stderr, "%s needs VORT_ASSET_DIR (the built programs' folder) and a display\n",
                 argv[0]);
    return 2;
  }
  const TModuleLifetime modules;
  platform::TGuardedApplication application(argc, argv);
  const QTemporaryDir settings;
  TVortEditor::StartOptions options{assets, {}};
  options.UserSettingsFile = settings.filePath(QStringLiteral("VortEdit.ini"));
  options.AutoSaveIntervalMs = 0;
  TVortEditor editor(std::move(options));
  editor.resize(1280, 720);
  editor.show();
  if (!QTest::qWaitForWindowExposed(&editor)) {
    std::fprintf(stderr, "%s: the window was not shown\n", argv[0]);
    return 1;
  }
  gEditor = &editor;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const char* screenshot = std::getenv("VORT_SCREENSHOT");
  if (screenshot != nullptr && !SaveScreenshot(editor, screenshot)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], screenshot);
    return 1;
  }
  return 0;
}
