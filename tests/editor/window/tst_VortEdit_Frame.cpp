// The frame loop draws when the picture can change and rests otherwise.
#include "tests/editor/window/EditorTestSupport.h"

#include "game/FusewickGlobal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Frames drawn in a quarter of a second, after what was pending has been drawn.
std::int64_t FramesInAQuarterSecond(TVortEditor& editor) {
  QTest::qWait(100);
  const std::int64_t before = editor.FrameCount();
  QTest::qWait(250);
  return editor.FrameCount() - before;
}

// At rest: a late window event (the display is shared with other tests) may ask for the two
// frames a window change gets; a loop that does not rest draws about fifteen in that time.
constexpr std::int64_t kStrayFrames = 2;

TEST(VortEditFrames, RestWhileNothingChangesAndDrawWhatChanges) {
  auto editor = editortest::OpenEditor();
  ASSERT_TRUE(editortest::WaitFrames(*editor, 2));
  EXPECT_LE(FramesInAQuarterSecond(*editor), kStrayFrames) << "at rest";

  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<void()> back;
    bool animates;  // frames go on until it is taken back
  };
  const Case cases[] = {
      {"camera", [] { CameraTilt -= 10; }, [] { CameraTilt += 10; }, false},
      {"marked cell", [] { PickedName = 7; }, [] { PickedName = -1; }, false},
      {"input",
       [&] {
         QEvent enter(QEvent::Enter);
         QCoreApplication::sendEvent(editor->OpenGLViewWindow, &enter);
       },
       [] {}, false},
      {"water plane", [] { Map.WaterPlane = true; }, [] { Map.WaterPlane = false; }, true},
      {"snow", [] { Map.Snow = true; }, [] { Map.Snow = false; }, true},
  };
  for (const Case& c : cases) {
    const std::int64_t before = editor->FrameCount();
    c.change();
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->FrameCount() > before; }, 5000)) << c.what;
    if (c.animates) {
      EXPECT_GE(FramesInAQuarterSecond(*editor), 3) << c.what;
    } else {
      EXPECT_LE(FramesInAQuarterSecond(*editor), kStrayFrames) << c.what;
    }
    c.back();
    QTest::qWait(100);
    EXPECT_LE(FramesInAQuarterSecond(*editor), kStrayFrames) << c.what << " taken back";
  }
}

TEST(VortEditFrames, AnimationsDoNotJumpByTheTimeTheViewWasHidden) {
  auto editor = editortest::OpenEditor();
  Map.WaterPlane = true;
  ASSERT_TRUE(editortest::WaitFrames(*editor, 3));
  editor->hide();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !editor->OpenGLViewWindow->isExposed(); }, 5000));
  QTest::qWait(600);
  const std::int64_t hidden = editor->FrameCount();
  editor->show();
  // The first frame after: each frame is seen on its own, before the next can be drawn.
  QElapsedTimer waited;
  waited.start();
  while (editor->FrameCount() == hidden && waited.elapsed() < 10000) {
    QCoreApplication::processEvents();
  }
  ASSERT_GT(editor->FrameCount(), hidden);
  EXPECT_LT(Game.TimeFactor, 10.0f) << "hundredths of a second";
}

TEST(VortEditFrames, FreedMemoryGoesBackOnceAfterEachPauseOfInput) {
  auto editor = editortest::OpenEditor();
  ASSERT_TRUE(editortest::WaitFrames(*editor, 2));
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<void()> back;
  };
  const Case cases[] = {
      {"at rest", [] {}, [] {}},
      {"animating", [] { Map.WaterPlane = true; }, [] { Map.WaterPlane = false; }},
  };
  for (const Case& c : cases) {
    c.change();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(editor->OpenGLViewWindow, &enter);
    const std::int64_t before = editor->MemoryReturns();
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->MemoryReturns() > before; }, 5000)) << c.what;
    // A loop that gave memory back on every pass would do it at least seven times here; a stray
    // window event may start one more pause.
    QTest::qWait(700);
    EXPECT_LE(editor->MemoryReturns() - before, 2) << c.what << ": once per pause";
    c.back();
  }
}

// What the screen shows of the view once the loop has come to rest, with no input and nothing
// animated: it must be the whole frame, as drawn again on request.
QImage PictureAtRest(TVortEditor& editor) {
  QTest::qWait(600);
  return editor.OpenGLViewWindow->screen()->grabWindow(editor.OpenGLViewWindow->winId()).toImage();
}

QImage PictureRedrawn(TVortEditor& editor) {
  EXPECT_TRUE(editortest::WaitFrames(editor, 3));
  return PictureAtRest(editor);
}

TEST(VortEditFrames, TheFirstFrameAndTheFrameAfterAResizeFillTheView) {
  editortest::EnsureApplication();
  editortest::ResetProcessState();
  TVortEditor editor(editortest::TestOptions());
  editor.resize(900, 640);
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor.OpenGLViewWindow->isExposed(); }, 10000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor.FrameCount() > 0; }, 10000));
  const QImage first = PictureAtRest(editor);
  EXPECT_EQ(first, PictureRedrawn(editor)) << "first frame";

  editor.resize(1100, 760);
  const QImage resized = PictureAtRest(editor);
  EXPECT_EQ(resized.size(),
            QSize(editor.OpenGLViewWindow->DeviceWidth(), editor.OpenGLViewWindow->DeviceHeight()));
  EXPECT_EQ(resized, PictureRedrawn(editor)) << "after a resize";
}

}  // namespace
