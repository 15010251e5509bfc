// The main view's camera controls and the pick of the cell under the pointer.

#include "editor/window/VortEdit_1.h"

#include "editor/document/MapDocument.h"
#include "editor/document/ViewFit.h"
#include "editor/tools/ToolManager.h"
#include "editor/window/VortEdit_StatusLine.h"

#include "game/FusewickGlobal.h"
#include "game/ViewPick.h"

#include <QCursor>

namespace {

constexpr int kDistanceStep = 5;
constexpr int kDistanceFar = 100;
constexpr int kDistanceNear = 5;
constexpr int kTiltStep = 10;
constexpr int kTiltHighest = 90;
constexpr int kTiltLowest = 15;
// Scroll speed of a right-drag: world units per pixel of distance from the anchor, per tick.
constexpr double kScrollPerPixel = 0.007;
// Each Ctrl+wheel notch moves the camera by this part of its distance.
constexpr double kZoomNearer = 0.8;
constexpr double kZoomFarther = 1.25;

}  // namespace

int TVortEditor::ViewWidth() const { return OpenGLViewWindow->DeviceWidth(); }

int TVortEditor::ViewHeight() const { return OpenGLViewWindow->DeviceHeight(); }

bool TVortEditor::PointerInsideView(QPoint p) const {
  return 0 < p.x() && p.x() < ViewWidth() && 0 < p.y() && p.y() < ViewHeight();
}

void TVortEditor::SetViewCursor(Qt::CursorShape shape) {
  if (OpenGLViewWindow->cursor().shape() != shape) {
    OpenGLViewWindow->setCursor(QCursor(shape));
  }
}

void TVortEditor::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
  const bool keypad = shift.testFlag(Qt::KeypadModifier);
  switch (key) {
    case Qt::Key_Plus:
      // The keypad's plus moves the camera away, as a wheel turn down does.
      if (keypad && PointerInsideView(QPoint(MouseX, MouseY)) && !ZoomFromAbove(true) &&
          CameraDistance < kDistanceFar) {
        CameraDistance += kDistanceStep;
      }
      break;
    case Qt::Key_Minus:
      if (keypad && PointerInsideView(QPoint(MouseX, MouseY)) && !ZoomFromAbove(false) &&
          CameraDistance > kDistanceNear) {
        CameraDistance -= kDistanceStep;
      }
      break;
    case Qt::Key_PageUp:
      if (CameraTilt < kTiltHighest) {
        CameraTilt += kTiltStep;
      }
      break;
    case Qt::Key_PageDown:
      if (CameraTilt > kTiltLowest) {
        CameraTilt -= kTiltStep;
      }
      break;
    case Qt::Key_Home:
      ResetScroll();
      break;
    case Qt::Key_Delete:
      DeleteKeyDown();
      break;
    default:
      break;
  }
}

void TVortEditor::FormKeyPress(QChar key) {
  if (key == u'm') {
    mDocument->SetMirror(!mDocument->Map().Mirror);
  } else if (key == u'o') {
    ShowObjects = !ShowObjects;
  } else if (key == u's') {
    Game.Shadows = !Game.Shadows;
  }
  mStatusLine->Show();
}

void TVortEditor::FormMouseWheelDown(Qt::KeyboardModifiers shift, QPoint mousePos, bool& handled) {
  if (shift.testFlag(Qt::ControlModifier)) {
    handled = ZoomAtPointer(mousePos, false);
    return;
  }
  const QPoint local = OpenGLViewWindow->ToDevicePixels(OpenGLViewWindow->mapFromGlobal(mousePos));
  if (!PointerInsideView(local)) {
    return;
  }
  if (!ZoomFromAbove(true) && CameraDistance < kDistanceFar) {
    CameraDistance += kDistanceStep;
  }
  handled = true;
}

void TVortEditor::FormMouseWheelUp(Qt::KeyboardModifiers shift, QPoint mousePos, bool& handled) {
  if (shift.testFlag(Qt::ControlModifier)) {
    handled = ZoomAtPointer(mousePos, true);
    return;
  }
  const QPoint local = OpenGLViewWindow->ToDevicePixels(OpenGLViewWindow->mapFromGlobal(mousePos));
  if (!PointerInsideView(local)) {
    return;
  }
  if (!ZoomFromAbove(false) && CameraDistance > kDistanceNear) {
    CameraDistance -= kDistanceStep;
  }
  handled = true;
}

void TVortEditor::OpenGLViewMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                      int y) {
  if (button == Qt::LeftButton) {
    PaintActive = true;
    // The tools act on the cell under the press itself, whether or not a frame came between.
    MouseX = x;
    MouseY = y;
    PickedName = PickSelectionName();
    mTools->Press(PointerCell(), shift);
  } else if (button == Qt::RightButton) {
    RightButtonDown = true;
  } else if (button == Qt::MiddleButton) {
    BeginOrbit(x);
  }
}

void TVortEditor::OpenGLViewMouseMove(Qt::KeyboardModifiers, int x, int y) {
  MouseX = x;
  MouseY = y;
  Orbit(x);
  PickedName = PickSelectionName();
  mTools->Move(PointerCell(), PaintActive);
}

void TVortEditor::OpenGLViewMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
  if (button == Qt::RightButton) {
    RightButtonDown = false;
  } else if (button == Qt::LeftButton) {
    mTools->Release(PaintActive);
  } else if (button == Qt::MiddleButton) {
    EndOrbit();
  }
  PaintActive = false;
}

void TVortEditor::MouseScrollTimer() {
  if (RightButtonDown) {
    SetViewCursor(Qt::SizeAllCursor);
    const int dx = MouseX - ScrollAnchorX;
    const int dy = MouseY - ScrollAnchorY;
    ScrollView(-(kScrollPerPixel * dx), -(kScrollPerPixel * dy));
  } else {
    ScrollAnchorX = MouseX;
    ScrollAnchorY = MouseY;
    SetViewCursor(Qt::ArrowCursor);
  }
}

std::int32_t TVortEditor::PickSelectionName() {
  // Worked out on the CPU from the map and the camera, as the selection pass would find it, so a
  // pick draws nothing and the driver keeps nothing for it. While the view cannot be drawn,
  // nothing lies under the pointer.
  if (!ViewRC || !OpenGLViewWindow->isExposed() || ViewHeight() <= 0) {
    return -1;
  }
  return PickCellName(mDocument->Map(), ViewCamera(), MouseX, MouseY, ViewWidth(), ViewHeight());
}

bool TVortEditor::ZoomAtPointer(QPoint mousePos, bool nearer) {
  const QPoint local = OpenGLViewWindow->ToDevicePixels(OpenGLViewWindow->mapFromGlobal(mousePos));
  if (!PointerInsideView(local)) {
    return false;
  }
  TakeCamera(viewfit::ZoomTowards(ViewCamera(), mDocument->MapSize(), ViewWidth(), ViewHeight(),
                                  {static_cast<double>(local.x()), static_cast<double>(local.y())},
                                  nearer ? kZoomNearer : kZoomFarther));
  return true;
}

void TVortEditor::FitMap() {
  TakeCamera(viewfit::FitMap(ViewCamera(), mDocument->MapSize(), ViewWidth(), ViewHeight()));
}
