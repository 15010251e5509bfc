// The frame loop draws when the picture can change and rests otherwise.
#include "tests/editor/window/EditorTestSupport.h"

#include "game/FusewickGlobal.h"

#include <QCoreApplication>
#include <QEvent>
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

// At rest: a late window event (the display is shared with other tests) may ask for one frame;
// a loop that does not rest draws about fifteen in that time.
constexpr std::int64_t kStrayFrames = 1;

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

}  // namespace
