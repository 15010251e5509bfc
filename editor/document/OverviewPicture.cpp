/*
 * Draws a map into a small square image and converts between its pixels and the ground. Draw fixes
 * the scale: mCellPixels or mCellsPerPixel may exceed one, but not both at once. Update, the
 * conversions and Footprint rely on that scale, so Draw has to run first and again whenever the
 * map's size changes. Both drawing paths end in DrawBlock or DrawCell, which is why a partial
 * update matches a full one.
 */
#include "editor/document/OverviewPicture.h"

#include "game/FusewickMapOps.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace {

// Writes straight into the scan lines without clipping: the square must lie inside the image, and
// the image must hold 32 bits a pixel, which Draw ensures with Format_RGB32.
void FillSquare(QImage& image, int left, int top, int side, QRgb colour) {
  for (int y = top; y < top + side; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(line + left, line + left + side, colour);
  }
}

// The middle of a cell of `side` pixels left free of a margin of side / divisor; a cell too small
// for a margin is filled whole.
void FillMiddle(QImage& image, int left, int top, int side, int divisor, QRgb colour) {
  // The division rounds down: with divisor 6, a side of 12 leaves a margin of 2 and a middle of 8,
  // while a side of 5 has no margin.
  const int inset = side / divisor;
  FillSquare(image, left + inset, top + inset, side - 2 * inset, colour);
}

}  // namespace

void TOverviewPicture::Draw(const TMap& map, const TTexturePictures& pictures, int side) {
  mMapSize = static_cast<std::int32_t>(map.Fields.size());
  // The null image left here also makes Update return at once.
  if (mMapSize == 0 || side <= 0) {
    mImage = QImage();
    return;
  }
  // 100 cells in 250 pixels give 2 pixels a cell and a picture of 200. 500 cells in 200 pixels
  // give 3 cells a pixel, rounded up so that the picture fits, and 167 pixels, the last one
  // covering the remainder.
  mCellPixels = std::max(1, side / mMapSize);
  mCellsPerPixel = (mMapSize + side - 1) / side;
  const int pixels = mCellsPerPixel > 1 ? (mMapSize + mCellsPerPixel - 1) / mCellsPerPixel
                                        : mMapSize * mCellPixels;
  // An image that already fits is reused without clearing, since the loops below paint all its
  // pixels.
  if (mImage.width() != pixels || mImage.format() != QImage::Format_RGB32) {
    mImage = QImage(pixels, pixels, QImage::Format_RGB32);
  }
  TCellColours colours(pictures);
  for (std::int32_t x = 0; x < mMapSize; x += mCellsPerPixel) {
    for (std::int32_t z = 0; z < mMapSize; z += mCellsPerPixel) {
      DrawBlock(map, colours, x, z);
    }
  }
}

void TOverviewPicture::Update(const TMap& map, const TTexturePictures& pictures,
                              const std::vector<TCellPos>& cells) {
  // With another map size the scale and the image no longer fit the cells; a new Draw is needed.
  if (mImage.isNull() || static_cast<std::int32_t>(map.Fields.size()) != mMapSize) {
    return;
  }
  TCellColours colours(pictures);
  if (mCellsPerPixel == 1) {
    for (const TCellPos cell : cells) {
      DrawCell(FieldAt(map, cell.X, cell.Z), colours, cell.X, cell.Z);
    }
    return;
  }
  // Several changed cells share a pixel: each pixel once.
  std::set<std::pair<std::int32_t, std::int32_t>> blocks;
  for (const TCellPos cell : cells) {
    // Dividing and multiplying back finds the block's first cell: at 3 cells a pixel, cells 4 and
    // 5 both fall in block 1, which starts at 3. Draw steps through the same starts, so the means
    // agree.
    blocks.emplace(cell.X / mCellsPerPixel, cell.Z / mCellsPerPixel);
  }
  for (const auto& [bx, bz] : blocks) {
    DrawBlock(map, colours, bx * mCellsPerPixel, bz * mCellsPerPixel);
  }
}

void TOverviewPicture::DrawBlock(const TMap& map, TCellColours& colours, std::int32_t x,
                                 std::int32_t z) {
  if (mCellsPerPixel == 1) {
    DrawCell(FieldAt(map, x, z), colours, x, z);
    return;
  }
  // The last block may be cut short: of 500 cells at 3 a pixel it starts at 498 and holds 2. The
  // mean is therefore divided by the cells really visited, not by the full block.
  const std::int32_t right = std::min(x + mCellsPerPixel, mMapSize);
  const std::int32_t bottom = std::min(z + mCellsPerPixel, mMapSize);
  int red = 0;
  int green = 0;
  int blue = 0;
  std::uint8_t startPoint = special::kNone;
  for (std::int32_t cx = x; cx < right; ++cx) {
    const std::vector<TFieldType>& column = map.Fields[static_cast<std::size_t>(cx)];
    for (std::int32_t cz = z; cz < bottom; ++cz) {
      const TFieldType& cell = column[static_cast<std::size_t>(cz)];
      // An item's colour counts in the mean: a dot of its own would hide the ground of its pixel.
      const QRgb colour = IsItem(cell.Special) ? ItemColour(cell.Special).rgb() : colours.Of(cell);
      red += qRed(colour);
      green += qGreen(colour);
      blue += qBlue(colour);
      // The first start point met, by x and then by z, gives the pixel its colour; later ones in
      // the block do not replace it.
      if (startPoint == special::kNone && IsStartPoint(cell.Special)) {
        startPoint = cell.Special;
      }
    }
  }
  const int count = (right - x) * (bottom - z);
  const QRgb pixel = startPoint != special::kNone ? StartPointColour(startPoint).rgb()
                                                  : qRgb(red / count, green / count, blue / count);
  mImage.setPixel(x / mCellsPerPixel, z / mCellsPerPixel, pixel);
}

void TOverviewPicture::DrawCell(const TFieldType& cell, TCellColours& colours, std::int32_t x,
                                std::int32_t z) {
  const int left = x * mCellPixels;
  const int top = z * mCellPixels;
  // The ground goes first, since the mark covers just the middle and leaves the ground as a rim.
  FillSquare(mImage, left, top, mCellPixels, colours.Of(cell));
  if (IsStartPoint(cell.Special)) {
    FillMiddle(mImage, left, top, mCellPixels, 6, StartPointColour(cell.Special).rgb());
  } else if (IsItem(cell.Special)) {
    FillMiddle(mImage, left, top, mCellPixels, 3, ItemColour(cell.Special).rgb());
  }
}

QPointF TOverviewPicture::PixelOf(viewfit::TGroundPoint point) const {
  const double scale = mCellsPerPixel > 1 ? 1.0 / mCellsPerPixel : mCellPixels;
  return {point.X * scale, point.Z * scale};
}

viewfit::TGroundPoint TOverviewPicture::GroundOf(QPointF pixel) const {
  const double cells = mCellsPerPixel > 1 ? mCellsPerPixel : 1.0 / mCellPixels;
  return {pixel.x() * cells, pixel.y() * cells};
}

TCellPos TOverviewPicture::CellAt(QPointF pixel) const {
  const viewfit::TGroundPoint ground = GroundOf(pixel);
  const auto onMap = [this](double value) {
    // Rounding down before clamping puts a pixel on the right or lower edge into the last cell.
    // The inner max keeps the upper bound from falling below zero when there is no map, which
    // std::clamp does not allow; the result is then cell (0, 0).
    return static_cast<std::int32_t>(
        std::clamp(std::floor(value), 0.0, static_cast<double>(std::max(0, mMapSize - 1))));
  };
  return {onMap(ground.X), onMap(ground.Z)};
}

QPolygonF TOverviewPicture::Footprint(const TViewCamera& camera, int width, int height) const {
  QPolygonF polygon;
  for (const viewfit::TGroundPoint point :
       viewfit::ViewFootprint(camera, mMapSize, width, height)) {
    polygon << PixelOf(point);
  }
  return polygon;
}
