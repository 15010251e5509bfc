// The view's camera as a whole: the perspective camera of the design's fields, turned about the
// vertical axis through the view's centre, or the map straight from above, which keeps a camera
// of its own so that leaving it shows the perspective view as it was.

#include "editor/window/VortEdit_1.h"

#include "editor/document/MapDocument.h"
#include "editor/document/ViewFit.h"

#include <cmath>

namespace {

constexpr float kQuarterTurn = 90.0f;
// The mouse turns the camera by this much per pixel dragged sideways with the middle button.
constexpr float kTurnPerPixel = 0.5f;
// From above, a right-drag scrolls as fast on the screen as the perspective view does at its
// start, where a cell is about this many pixels wide.
constexpr float kScrollReferenceCellPixels = 16.0f;
constexpr double kZoomNearer = 0.8;
constexpr double kZoomFarther = 1.25;

}  // namespace

TViewCamera TVortEditor::ViewCamera() const {
  TViewCamera camera =
      mTopDownOn ? mTopDownCamera : TViewCamera{CameraDistance, CameraTilt, ScrollX, ScrollZ};
  camera.Turn = mTurn;
  return camera;
}

void TVortEditor::TakeCamera(const TViewCamera& camera) {
  mTurn = NormalTurn(camera.Turn);
  if (camera.TopDown) {
    mTopDownCamera = camera;
    return;
  }
  CameraDistance = camera.Distance;
  CameraTilt = camera.Tilt;
  ScrollX = camera.ScrollX;
  ScrollZ = camera.ScrollZ;
}

void TVortEditor::TurnView(float degrees) {
  if (degrees == 0) {
    return;
  }
  // The ground point in the middle stays there: the turn's axis goes through it.
  mTurn = NormalTurn(mTurn + degrees);
  emit ViewChanged();
}

void TVortEditor::TurnViewQuarter(bool right) {
  // To the next quarter in the direction asked for, so that a free turn snaps back into the grid.
  const float quarters = mTurn / kQuarterTurn;
  const float next = right ? std::floor(quarters + 1.0f) : std::ceil(quarters - 1.0f);
  TurnView(next * kQuarterTurn - mTurn);
}

void TVortEditor::FaceNorth() { TurnView(-mTurn); }

void TVortEditor::SetTopDown(bool on) {
  if (on == mTopDownOn) {
    return;
  }
  mTopDownOn = on;
  if (on) {
    // From above the map starts where the perspective view looked, the whole map at first.
    const TViewCamera perspective{CameraDistance, CameraTilt, ScrollX, ScrollZ, mTurn};
    if (!mTopDownFitted) {
      mTopDownCamera.TopDown = true;
      mTopDownCamera =
          viewfit::FitMap(mTopDownCamera, mDocument->MapSize(), ViewWidth(), ViewHeight());
      mTopDownFitted = true;
    }
    if (const std::optional<viewfit::TGroundPoint> centre =
            viewfit::GroundPointAt(perspective, mDocument->MapSize(), ViewWidth(), ViewHeight(),
                                   {ViewWidth() / 2.0, ViewHeight() / 2.0})) {
      mTopDownCamera =
          CameraCentredOnPoint(mTopDownCamera, mDocument->MapSize(), centre->X, centre->Z);
    }
  }
  emit ViewChanged();
}

void TVortEditor::FollowOpenedMapFromAbove() {
  mTopDownCamera.ScrollX = 0;
  mTopDownCamera.ScrollZ = 0;
  mTopDownFitted = false;
  if (mTopDownOn) {
    mTopDownCamera =
        viewfit::FitMap(mTopDownCamera, mDocument->MapSize(), ViewWidth(), ViewHeight());
    mTopDownFitted = true;
  }
}

bool TVortEditor::ZoomFromAbove(bool farther) {
  if (!mTopDownOn) {
    return false;
  }
  TakeCamera(viewfit::ZoomTowards(ViewCamera(), mDocument->MapSize(), ViewWidth(), ViewHeight(),
                                  {ViewWidth() / 2.0, ViewHeight() / 2.0},
                                  farther ? kZoomFarther : kZoomNearer));
  return true;
}

void TVortEditor::ScrollView(double right, double down) {
  TViewCamera camera = ViewCamera();
  if (camera.TopDown) {
    const double scale = kScrollReferenceCellPixels / camera.CellPixels;
    right *= scale;
    down *= scale;
  }
  ScrollAlongView(camera, right, down);
  TakeCamera(camera);
}

void TVortEditor::ResetScroll() {
  if (mTopDownOn) {
    mTopDownCamera.ScrollX = 0;
    mTopDownCamera.ScrollZ = 0;
  } else {
    ScrollX = 0.0f;
    ScrollZ = 0.0f;
  }
}

void TVortEditor::BeginOrbit(int x) { mOrbit = TOrbit{x, mTurn}; }

void TVortEditor::Orbit(int x) {
  if (mOrbit) {
    TurnView(mOrbit->startTurn + static_cast<float>(x - mOrbit->anchorX) * kTurnPerPixel - mTurn);
  }
}

void TVortEditor::EndOrbit() { mOrbit.reset(); }
