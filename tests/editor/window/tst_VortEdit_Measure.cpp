// Measurements and a screen grab, run by hand (they are disabled in the test run):
//   test_editor --gtest_also_run_disabled_tests --gtest_filter='*Measure*'
//   VORT_SCREENSHOT=docs/screenshot.png VORT_SCREENSHOT_RECT=0,0,1280,720 test_editor
//     --gtest_also_run_disabled_tests --gtest_filter='*GrabScreen*'
//   (with VortEdit running on the same display, e.g. started with "-geometry 1280x720+0+0")

#include "tests/editor/window/EditorTestSupport.h"

#include "game/FusewickGlobal.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

TEST(VortEditMeasure, DISABLED_FrameRateAndPickTimeAt1280x720) {
  auto editor = editortest::OpenEditor(editortest::AssetFolder(), {}, QSize(1280, 720));
  ASSERT_TRUE(editortest::WaitFrames(*editor, 20));

  QElapsedTimer clock;
  const std::int64_t firstFrame = editor->FrameCount();
  clock.start();
  QTest::qWait(5000);
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  const double fps = static_cast<double>(editor->FrameCount() - firstFrame) / seconds;

  MouseX = editor->OpenGLViewWindow->DeviceWidth() / 2;
  MouseY = editor->OpenGLViewWindow->DeviceHeight() / 2;
  constexpr int kPicks = 100;
  clock.restart();
  for (int i = 0; i < kPicks; ++i) {
    PickedName = editor->PickSelectionName();
  }
  const double pickMs = static_cast<double>(clock.nsecsElapsed()) / 1e6 / kPicks;
  std::printf("window 1280 x 720, view %d x %d: %.1f frames per second, pick %.2f ms\n",
              editor->OpenGLViewWindow->DeviceWidth(), editor->OpenGLViewWindow->DeviceHeight(),
              fps, pickMs);
  EXPECT_GE(PickedName, 0);
}

TEST(VortEditMeasure, DISABLED_GrabScreen) {
  editortest::EnsureApplication();
  const char* path = std::getenv("VORT_SCREENSHOT");
  ASSERT_NE(path, nullptr);
  // VORT_SCREENSHOT_RECT="x,y,width,height" grabs that part of the screen only.
  QList<int> rect = {0, 0, -1, -1};
  if (const char* part = std::getenv("VORT_SCREENSHOT_RECT")) {
    const QStringList numbers = QString::fromLatin1(part).split(u',');
    ASSERT_EQ(numbers.size(), 4);
    for (int i = 0; i < 4; ++i) {
      rect[i] = numbers[i].toInt();
    }
  }
  const QPixmap screen =
      QGuiApplication::primaryScreen()->grabWindow(0, rect[0], rect[1], rect[2], rect[3]);
  ASSERT_TRUE(screen.save(QString::fromLocal8Bit(path)));
}
