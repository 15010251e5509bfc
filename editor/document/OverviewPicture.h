#pragma once

// The whole map drawn small from above for the overview, and where the main view lies on it.
// Each cell takes the colour every picture of the map from above gives it (game/MapPicture.h);
// a start point fills the middle of its cell with its player's colour, an item a smaller middle
// with its own. A map of more cells than the picture has pixels gives each pixel the mean of its
// cells, or the colour of a start point among them, so that every start point shows. Each pixel
// depends only on its own cells: after an edit only the pixels of the changed cells are drawn
// again, and they come out as a whole new picture would.

#include "editor/document/ViewFit.h"
#include "game/FusewickGlobal.h"
#include "game/MapPicture.h"
#include "game/Symmetry.h"

#include <QImage>
#include <QPointF>
#include <QPolygonF>

#include <cstdint>
#include <vector>

class TOverviewPicture {
 public:
  // The whole map, at most `side` pixels a side: whole pixels per cell, or whole cells per pixel.
  void Draw(const TMap& map, const TTexturePictures& pictures, int side);
  // Draws the pixels of `cells` again; the map keeps the size it had at the last Draw.
  void Update(const TMap& map, const TTexturePictures& pictures,
              const std::vector<TCellPos>& cells);

  const QImage& Image() const { return mImage; }
  std::int32_t MapSize() const { return mMapSize; }

  // Picture pixels from world ground points and back (x to the right, z downwards).
  QPointF PixelOf(viewfit::TGroundPoint point) const;
  viewfit::TGroundPoint GroundOf(QPointF pixel) const;
  // The cell under a pixel of the picture, brought onto the map.
  TCellPos CellAt(QPointF pixel) const;
  // The main view's footprint on the picture: the ground its edge sees, a quadrilateral when no
  // part of the edge looks above the horizon. Empty without a view.
  QPolygonF Footprint(const TViewCamera& camera, int width, int height) const;

 private:
  // The pixel of the cells from (x, z) on, mCellsPerPixel a side; or the pixels of that one cell.
  void DrawBlock(const TMap& map, TCellColours& colours, std::int32_t x, std::int32_t z);
  void DrawCell(const TFieldType& cell, TCellColours& colours, std::int32_t x, std::int32_t z);

  QImage mImage;
  std::int32_t mMapSize = 0;
  int mCellPixels = 1;     // pixels a cell a side, when cells are at least one pixel
  int mCellsPerPixel = 1;  // cells a pixel a side, when the map has more cells than pixels
};
