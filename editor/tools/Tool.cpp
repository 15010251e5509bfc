/*
 * Holds the tools' default behaviour and the drawing and preview helpers they share. By default a
 * tool ignores drags, releases and Escape, draws nothing and goes by its name. A stroke tool turns
 * the samples of a press into ways from cell to cell, with the last cell as its only state. The
 * preview functions just pass on to the document.
 */
#include "editor/tools/Tool.h"

#include "editor/document/MapDocument.h"
#include "editor/tools/ToolState.h"

void TTool::Drag(TToolContext&, const TToolEvent&) {}

void TTool::Release(TToolContext&, const TToolEvent&) {}

void TTool::Cancel() {}

void TStrokeTool::Press(TToolContext& context, const TToolEvent& event) {
  // Without this the new press would draw a way from where the previous one ended.
  mLast.reset();
  Drag(context, event);
}

void TStrokeTool::Drag(TToolContext& context, const TToolEvent& event) {
  // A way joins only samples that were both over the map: the pointer may come back anywhere.
  if (!event.Cell) {
    mLast.reset();
    return;
  }
  // The first sample is a way from the cell to itself; a move from 2, 5 to 6, 5 then gives a way
  // between these two.
  const TCellPos from = mLast.value_or(*event.Cell);
  mLast = event.Cell;
  Stroke(context, from, *event.Cell, event.Stroke);
}

void TTool::Delete(TToolContext& context, const TCellSelection& cells) {
  context.Document.DeleteObjects(context.State.Symmetry, cells);
}

void TTool::DrawOverlay(const TOverlayContext&) const {}

QString TTool::StatusName(const TToolState&, platform::TLanguage language) const {
  return Info().Name.In(language);
}

void DrawCellRect(const TCellRect& area, std::int32_t mapSize, overlay::TColour colour) {
  const TCellRect on = area.ClippedTo(mapSize);
  overlay::DrawCellOutline(on.Left, on.Top, on.Right, on.Bottom, colour);
}

void TCellSetOutline::Draw(const TCellSelection& cells, std::int32_t mapSize,
                           overlay::TColour colour) {
  if (cells.IsRectangle()) {
    DrawCellRect(cells.Bounds(), mapSize, colour);
    return;
  }
  // The map's size counts too, because the lines are those of the clipped set.
  if (!(mOutlined == cells) || mMapSize != mapSize) {
    mOutlined = cells;
    mMapSize = mapSize;
    mLines.clear();
    for (const TCellSelection::TEdge& edge : cells.ClippedTo(mapSize).Outline()) {
      mLines.push_back({edge.X0, edge.Z0, edge.X1, edge.Z1});
    }
  }
  overlay::DrawCellLines(mLines, colour);
}

std::uint64_t PreviewMapVersion(const TMapDocument& document) { return document.Version(); }

std::vector<TCellPreview> PreviewTrial(const TMapDocument& document,
                                       const std::function<void(TMapEdit&)>& change) {
  return document.Trial(change);
}
