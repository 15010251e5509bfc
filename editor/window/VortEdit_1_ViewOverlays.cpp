// The view's own marks over the map, drawn before the tools' and the panels': the field-type
// overlay with its legend, and the "Ansicht" menu that switches it and the views.

#include "editor/window/VortEdit_1.h"

#include "editor/document/MapDocument.h"
#include "editor/document/ViewFit.h"
#include "editor/window/VortEdit_FieldTypeLegend.h"
#include "editor/window/VortEdit_ViewMenu.h"
#include "game/ViewOverlay.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Cells beyond the ground the view's edge sees that still show in it: blocks and models standing
// up into the view.
constexpr double kVisibleMargin = 2.0;

struct TCellBounds {
  std::int32_t left, top, right, bottom;
};

// The cells the view can show: round the ground its edge sees, or the whole map when the edge
// looks above the horizon somewhere.
TCellBounds VisibleCells(const TViewCamera& camera, std::int32_t size, int width, int height) {
  const TCellBounds all{0, 0, size - 1, size - 1};
  const std::vector<viewfit::TGroundPoint> footprint =
      viewfit::ViewFootprint(camera, size, width, height);
  if (footprint.size() < viewfit::kFootprintPoints) {
    return all;
  }
  double xLow = std::numeric_limits<double>::infinity();
  double xHigh = -xLow;
  double zLow = xLow;
  double zHigh = -xLow;
  for (const viewfit::TGroundPoint& point : footprint) {
    xLow = std::min(xLow, point.X);
    xHigh = std::max(xHigh, point.X);
    zLow = std::min(zLow, point.Z);
    zHigh = std::max(zHigh, point.Z);
  }
  const auto cell = [size](double value) {
    return static_cast<std::int32_t>(std::clamp(std::floor(value), -1.0, 1.0 * size));
  };
  return {cell(xLow - kVisibleMargin), cell(zLow - kVisibleMargin), cell(xHigh + kVisibleMargin),
          cell(zHigh + kVisibleMargin)};
}

}  // namespace

void TVortEditor::BuildViewMenu() {
  mViewMenu = std::make_unique<TViewMenu>(*this, mCaptions);
  mFieldTypeLegend = std::make_unique<TFieldTypeLegend>(*this, mCaptions);
}

void TVortEditor::SetFieldTypesShown(bool shown) {
  if (shown == mFieldTypesShown) {
    return;
  }
  mFieldTypesShown = shown;
  mFieldTypeLegend->SetShown(shown);
  InvalidateView();
  emit ViewChanged();
}

void TVortEditor::DrawViewOverlays() const {
  if (!mFieldTypesShown) {
    return;
  }
  const TCellBounds cells =
      VisibleCells(ViewCamera(), mDocument->MapSize(), ViewWidth(), ViewHeight());
  overlay::DrawFieldTypes(mDocument->Map(), cells.left, cells.top, cells.right, cells.bottom);
}
