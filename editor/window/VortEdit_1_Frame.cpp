// The frame loop: the main view, the edit step and the object preview. A frame is drawn only when
// its picture can change: on input, a window change, an edit, a camera or pointer change, or
// while an animation shows; otherwise the loop rests. Once input has paused for a moment, the
// memory the frames freed goes back to the system.

#include "editor/window/VortEdit_1.h"

#include "editor/document/MapDocument.h"
#include "editor/tools/ToolManager.h"

#include "game/FusewickGlobal.h"
#include "game/ViewFrame.h"
#include "platform/Allocator.h"
#include "platform/EventGuard.h"
#include "platform/PerformanceCounter.h"

#include <QEvent>
#include <QTimer>

#include <algorithm>

namespace {

// While the view cannot be seen, the loop idles at this pace instead of spinning.
constexpr int kHiddenFrameInterval = 50;
// At most about 60 frames a second.
constexpr int kFrameInterval = 16;
// At rest the loop only looks for changes that come without an event (the camera moved by a
// timer, the marked cell); input wakes it at once.
constexpr int kRestInterval = 100;
// Hundredths of a second without input before freed memory goes back: the frames of a stroke or
// a pointer move reuse it, and an animation that runs on alone allocates no more than it frees.
constexpr float kQuietBeforeReturningMemory = 50.0f;

// Water plane, caustics, snow and rain move in every frame.
bool WeatherAnimates(const TMap& map) {
  return map.WaterPlane || map.UnderWater || map.Snow || map.Rain;
}

// So do explosions, until they have burnt out.
bool HasExplosion(const TMap& map) {
  for (const auto& column : map.Fields) {
    for (const TFieldType& cell : column) {
      if (cell.Special == special::kExplosionFirstHalf ||
          cell.Special == special::kExplosionSecondHalf) {
        return true;
      }
    }
  }
  return false;
}

bool ChangesWindow(QEvent::Type type) {
  switch (type) {
    case QEvent::Expose:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::WindowStateChange:
    case QEvent::ScreenChangeInternal:
      return true;
    default:
      return false;
  }
}

bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Enter:
    case QEvent::Leave:
      return true;
    default:
      return false;
  }
}

}  // namespace

void TVortEditor::RunFrame() {
  // An error box of a frame is modal; the frames wait until it is closed, so that one failing
  // frame shows one box and not a box per frame.
  if (platform::ErrorReportOpen()) {
    mLastFrameStart = 0;  // the wait is a rest: animations do not jump by it
    return;
  }
  platform::RunGuarded([this] {
    bool done = true;
    ApplicationEvents1Idle(done);
  });
}

bool TVortEditor::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (ChangesWindow(type)) {
    mViewInvalid = true;
    mWindowFramesDue = 2;
    mPreviewInvalid = true;
  } else if (IsInput(type)) {
    mViewInvalid = true;
  }
  if (ChangesWindow(type) || IsInput(type)) {
    mLastInput = platform::QueryPerformanceCounter();
    mMemoryReturned = false;
  }
  if (mViewInvalid && ApplicationEvents1->interval() == kRestInterval) {
    ApplicationEvents1->start(kFrameInterval);
  }
  return QMainWindow::eventFilter(watched, event);
}

TVortEditor::TViewWatch TVortEditor::WatchView() const {
  return {ViewCamera(), ViewWidth(), ViewHeight(), PickedName};
}

void TVortEditor::ApplicationEvents1Idle(bool& done) {
  const std::int64_t start = platform::QueryPerformanceCounter();
  done = false;
  const bool visible = ViewRC && OpenGLViewWindow->isExposed();
  if (!visible) {
    ApplicationEvents1->setInterval(kHiddenFrameInterval);
    mViewInvalid = true;  // shown again, it shows the present
    mWindowFramesDue = 2;
    // A hidden view rests: shown again, its animations go on where they stood.
    mLastFrameStart = 0;
    ReturnMemoryWhenQuiet(start);
    LoadPendingTextures();
    return;
  }
  const TViewWatch view = WatchView();
  mExplosionsMayRun = mExplosionsMayRun && HasExplosion(mDocument->Map());
  if (mViewInvalid || mWindowFramesDue > 0 || view != mDrawnView ||
      WeatherAnimates(mDocument->Map()) || mExplosionsMayRun) {
    mViewInvalid = false;
    mWindowFramesDue = std::max(0, mWindowFramesDue - 1);
    mDrawnView = view;
    // Animations keep to the performance counter: they advance by the time since the frame
    // before, and not at all by a rest.
    Game.TimeFactor = mLastFrameStart == 0
                          ? 0
                          : platform::HundredthsBetween(mLastFrameStart, start, PerfFrequency);
    mLastFrameStart = start;
    ApplicationEvents1->setInterval(kFrameInterval);
    // The tools act from the mouse events (VortEdit_1_Tools.cpp), not once per frame.
    RenderMapView();
    ++mFrameCount;
  } else {
    mLastFrameStart = 0;
    ApplicationEvents1->setInterval(kRestInterval);
  }
  if (ObjectPreviewEnabled && PreviewRC) {
    const std::string object = SelectedObject();
    if (mPreviewInvalid || object != mPreviewedObject) {
      mPreviewInvalid = false;
      mPreviewedObject = object;
      DrawObjectPreview();
    }
  }
  // The loop goes on at its frame pace until every texture is made.
  if (LoadPendingTextures() && ApplicationEvents1->interval() == kRestInterval) {
    ApplicationEvents1->setInterval(kFrameInterval);
  }
  ReturnMemoryWhenQuiet(start);
}

void TVortEditor::ReturnMemoryWhenQuiet(std::int64_t now) {
  if (!mMemoryReturned &&
      platform::HundredthsBetween(mLastInput, now, PerfFrequency) >= kQuietBeforeReturningMemory) {
    platform::ReturnFreedMemory();
    mMemoryReturned = true;
    ++mMemoryReturns;
  }
}

void TVortEditor::RenderMapView() {
  DrawViewFrame(ViewCamera(), ViewWidth(), ViewHeight());
  DrawViewOverlays();
  mTools->DrawOverlay(MarkedCell(), PaintActive);
  DrawPanelMarks();
  ViewDC->SwapBuffers();
}

void TVortEditor::DrawObjectPreview() {
  if (!ObjectPreviewWindow->isExposed()) {
    return;
  }
  render::DeactivateGLContext();
  render::ActivateGLContext(*PreviewDC, *PreviewRC);
  // The main context is current again however the preview ends, as the pick relies on it.
  try {
    DrawPreviewScene();
  } catch (...) {
    platform::RunGuarded([] {
      render::DeactivateGLContext();
      render::ActivateGLContext(*ViewDC, *ViewRC);
    });
    throw;
  }
  render::DeactivateGLContext();
  render::ActivateGLContext(*ViewDC, *ViewRC);
}

void TVortEditor::DrawPreviewScene() {
  DrawModelPreview(SelectedObject(), ObjectPreviewWindow->DeviceWidth(),
                   ObjectPreviewWindow->DeviceHeight());
  PreviewDC->SwapBuffers();
}
