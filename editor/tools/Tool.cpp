#include "editor/tools/Tool.h"

void TTool::Drag(TToolContext&, const TToolEvent&) {}

void TTool::Release(TToolContext&, const TToolEvent&) {}

void TTool::Cancel() {}

void TTool::DrawOverlay(const TOverlayContext&) const {}

QString TTool::StatusName(const TToolState&, platform::TLanguage language) const {
  return Info().Name.In(language);
}

void DrawCellRect(const TCellRect& area, std::int32_t mapSize, overlay::TColour colour) {
  const TCellRect on = area.ClippedTo(mapSize);
  overlay::DrawCellOutline(on.Left, on.Top, on.Right, on.Bottom, colour);
}
