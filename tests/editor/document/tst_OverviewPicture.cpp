// The overview's picture: each cell's colour from above with its start point or item, a big map
// averaged; after the document's edits only the changed cells are drawn again and the picture is
// the one a whole redraw gives; and the view's footprint on it for north, turned and top-down
// cameras.

#include "editor/document/OverviewPicture.h"

#include "tests/editor/document/MapFixtures.h"
#include "tests/support/TestSupport.h"

#include "editor/document/MapDocument.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

QImage Solid(QColor colour) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TTexturePictures Pictures() {
  TTexturePictures pictures;
  pictures.Add("rot", Solid(QColor(255, 0, 0)));
  pictures.Add("blau", Solid(QColor(0, 0, 200)));
  pictures.Add("boden", Solid(QColor(0, 160, 0)));
  pictures.Add("rand", Solid(QColor(120, 120, 120)));
  return pictures;
}

TEST(OverviewPicture, CellsShowTheirColourFromAboveWithStartPointsAndItems) {
  TMap map;
  SetMapSize(map, 3);
  const struct {
    int x, z;
    TFieldType cell;
    QRgb corner, middle;
  } cells[] = {
      {0, 0, {"rot", "", 0, 0, 0, fieldtype::kBlock, 0}, qRgb(255, 0, 0), qRgb(255, 0, 0)},
      {1, 0, {"rot", "", 0, 0, 0, fieldtype::kFloor, 0}, qRgb(185, 0, 0), qRgb(185, 0, 0)},
      {2, 0, {"rot", "", 0, 0, 0, fieldtype::kWater, 0}, qRgb(131, 43, 109), qRgb(131, 43, 109)},
      {0, 1, {"rot", "", 0, 0, 0, fieldtype::kEmpty, 0}, qRgb(32, 32, 32), qRgb(32, 32, 32)},
      {1, 1, {"rot", "", 0, 0, 0, fieldtype::kFloor, 2}, qRgb(185, 0, 0), qRgb(40, 90, 230)},
      {2,
       1,
       {"blau", "", 0, 0, 0, fieldtype::kBombable, special::kItemRange},
       qRgb(0, 0, 200),
       qRgb(240, 120, 20)},
      {0, 2, {"fehlt", "", 0, 0, 0, fieldtype::kFloor, 0}, qRgb(92, 92, 92), qRgb(92, 92, 92)},
  };
  for (const auto& c : cells) {
    FieldAt(map, c.x, c.z) = c.cell;
  }
  TOverviewPicture picture;
  picture.Draw(map, Pictures(), 31);
  ASSERT_EQ(picture.Image().size(), QSize(30, 30));  // whole pixels a cell
  for (const auto& c : cells) {
    SCOPED_TRACE(testing::Message() << "cell " << c.x << "," << c.z);
    EXPECT_EQ(picture.Image().pixel(c.x * 10, c.z * 10), c.corner);
    EXPECT_EQ(picture.Image().pixel(c.x * 10 + 5, c.z * 10 + 5), c.middle);
  }
  EXPECT_EQ(picture.CellAt({25.5, 15.5}), (TCellPos{2, 1}));
  EXPECT_EQ(picture.CellAt({-4, 99}), (TCellPos{0, 2}));
}

TEST(OverviewPicture, ABigMapAveragesItsCellsAndKeepsEveryStartPoint) {
  TMap map;
  SetMapSize(map, 5);
  FillPlayfield(map, "rot", fieldtype::kBlock);
  FillBorder(map, "blau", fieldtype::kBlock);
  FieldAt(map, 4, 4).Special = 3;
  TOverviewPicture picture;
  picture.Draw(map, Pictures(), 2);  // 3 x 3 cells a pixel, the last pixel's cells cut off
  ASSERT_EQ(picture.Image().size(), QSize(2, 2));
  // Five of the nine cells of the first pixel are the border's blue, four the inside's red.
  EXPECT_EQ(picture.Image().pixel(0, 0), qRgb(4 * 255 / 9, 0, 5 * 200 / 9));
  EXPECT_EQ(picture.Image().pixel(1, 1), qRgb(40, 170, 60));
  EXPECT_EQ(picture.CellAt({0.5, 1.5}), (TCellPos{1, 4}));
}

// The document's edits on maps of whole pixels a cell and of several cells a pixel.
class OverviewFollowsEdits : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(OverviewFollowsEdits, OnlyTheChangedCellsAreDrawnAndGiveTheWholeRedrawsPicture) {
  testsupport::TempDir folder;
  TMap map = editortest::StartMap(GetParam());
  QString fileName;
  TMapDocument document(map, fileName,
                        {QString::fromStdString(folder.File("")),
                         QString::fromStdString(folder.File("VortEdit.ini"))});
  const TTexturePictures pictures = Pictures();
  TOverviewPicture followed;
  followed.Draw(map, pictures, 256);
  std::size_t changedCells = 0;
  QObject::connect(&document, &TMapDocument::MapChanged, [&](const TMapChange& change) {
    ASSERT_FALSE(change.Size);
    changedCells = change.ChangedCells.size();
    followed.Update(map, pictures, change.ChangedCells);
  });
  const auto expectAsRedrawn = [&](const char* step, std::size_t cells) {
    SCOPED_TRACE(step);
    EXPECT_EQ(changedCells, cells);
    TOverviewPicture whole;
    whole.Draw(map, pictures, 256);
    EXPECT_EQ(followed.Image(), whole.Image());
  };
  const std::int32_t middle = GetParam() / 2;
  document.PaintLine(TSymmetry::Off, {middle, middle}, {middle, middle}, 5, {"blau", 3},
                     document.BeginStroke());
  expectAsRedrawn("5 x 5 brush", 25);
  document.PlaceStartPoint(TSymmetry::Off, {3, 3}, 2);
  expectAsRedrawn("start point", 1);
  document.Undo();
  expectAsRedrawn("undo", 1);
  document.Undo();
  expectAsRedrawn("undo of the brush", 25);
}

INSTANTIATE_TEST_SUITE_P(MapSizes, OverviewFollowsEdits, ::testing::Values(21, 600));

// The footprint's points are ground points the view's edge sees, on the picture.
TEST(OverviewPicture, TheFootprintIsTheGroundTheViewsEdgeSees) {
  constexpr int kWidth = 320;
  constexpr int kHeight = 160;
  TOverviewPicture picture;
  picture.Draw(editortest::StartMap(21), Pictures(), 252);  // 12 pixels a cell
  const TViewCamera north{20, 60};
  const TViewCamera cameras[] = {
      north,
      TViewCamera{20, 60, 3, -2, 37},
      TViewCamera{.TopDown = true, .CellPixels = 16},
      TViewCamera{.Turn = 90, .TopDown = true, .CellPixels = 16},
  };
  for (const TViewCamera& camera : cameras) {
    SCOPED_TRACE(testing::Message() << "turn " << camera.Turn << " top-down " << camera.TopDown);
    const QPolygonF footprint = picture.Footprint(camera, kWidth, kHeight);
    ASSERT_EQ(footprint.size(), static_cast<qsizetype>(viewfit::kFootprintPoints));
    for (const QPointF pixel : footprint) {
      const viewfit::TGroundPoint ground = picture.GroundOf(pixel);
      const auto seen = viewfit::ProjectPoint(camera, 21, kWidth, kHeight, ground.X, 0, ground.Z);
      ASSERT_TRUE(seen);
      const bool onEdge = std::abs(seen->X) < 1e-6 || std::abs(seen->X - kWidth) < 1e-6 ||
                          std::abs(seen->Y) < 1e-6 || std::abs(seen->Y - kHeight) < 1e-6;
      EXPECT_TRUE(onEdge) << seen->X << "," << seen->Y;
    }
    // The ground in the middle of the view lies inside.
    const auto centre =
        viewfit::GroundPointAt(camera, 21, kWidth, kHeight, {kWidth / 2.0, kHeight / 2.0});
    ASSERT_TRUE(centre);
    EXPECT_TRUE(footprint.containsPoint(picture.PixelOf(*centre), Qt::OddEvenFill));
  }
  // From above the footprint is the view's rectangle: 20 x 10 cells round the map's middle at
  // north, 10 x 20 turned a quarter.
  const QRectF northBox = picture.Footprint(cameras[2], kWidth, kHeight).boundingRect();
  EXPECT_NEAR(northBox.width(), 20 * 12, 1e-6);
  EXPECT_NEAR(northBox.height(), 10 * 12, 1e-6);
  EXPECT_NEAR(northBox.center().x(), 10.5 * 12, 1e-6);
  const QRectF turnedBox = picture.Footprint(cameras[3], kWidth, kHeight).boundingRect();
  EXPECT_NEAR(turnedBox.width(), 10 * 12, 1e-6);
  EXPECT_NEAR(turnedBox.height(), 20 * 12, 1e-6);
  // Looking north from the south, the far edge (the top of the view) is the wider one.
  const QPolygonF perspective = picture.Footprint(north, kWidth, kHeight);
  const double farWidth = perspective[16].x() - perspective[0].x();
  const double nearWidth = perspective[32].x() - perspective[48].x();
  EXPECT_GT(farWidth, nearWidth);
  EXPECT_LT(perspective[0].y(), perspective[48].y());
}

}  // namespace
