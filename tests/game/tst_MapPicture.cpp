// The map seen from above, as the generator dialog shows it: each cell's texture under its field
// type's tint, start points and items marked, and a map bigger than the picture averaged.

#include "game/MapPicture.h"

#include "game/FusewickMapOps.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// One even colour, so scaling or sampling the texture anywhere gives the same value and the
// expected colours can be exact.
QImage Solid(QColor colour) {
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TTexturePictures RedAndBlue() {
  TTexturePictures pictures;
  // The cells below also ask for "ROT", which must find this picture despite its case, and
  // "fehlt", which is not added and gets a grey.
  pictures.Add("rot", Solid(QColor(255, 0, 0)));
  pictures.Add("blau", Solid(QColor(0, 0, 200)));
  return pictures;
}

TEST(MapPicture, CellsShowTheirTextureFieldTypeStartPointAndItem) {
  TMap map;
  SetMapSize(map, 3);
  const struct {
    int x, z;
    TFieldType cell;
    // A start point or item covers the middle of its cell: (1, 1) is red floor but expects the
    // mark's colour, not 185, 0, 0.
    QRgb centre;
  } cells[] = {
      {0, 0, {"rot", "", 0, 0, 0, fieldtype::kBlock, 0}, qRgb(255, 0, 0)},
      {1, 0, {"rot", "", 0, 0, 0, fieldtype::kFloor, 0}, qRgb(185, 0, 0)},
      {2, 0, {"rot", "", 0, 0, 0, fieldtype::kWater, 0}, qRgb(131, 44, 110)},
      {0, 1, {"rot", "", 0, 0, 0, fieldtype::kEmpty, 0}, qRgb(32, 32, 32)},
      {1, 1, {"rot", "", 0, 0, 0, fieldtype::kFloor, 2}, qRgb(40, 90, 230)},
      {2, 1, {"blau", "", 0, 0, 0, fieldtype::kBombable, special::kItemRange}, qRgb(240, 120, 20)},
      {0, 2, {"fehlt", "", 0, 0, 0, fieldtype::kFloor, 0}, qRgb(92, 92, 92)},
      {1, 2, {"ROT", "", 0, 0, 0, fieldtype::kBombable, 0}, qRgb(255, 0, 0)},
  };
  for (const auto& c : cells) {
    FieldAt(map, c.x, c.z) = c.cell;
  }
  const QImage picture = DrawMapPicture(map, RedAndBlue(), 30);
  ASSERT_EQ(picture.size(), QSize(30, 30));
  for (const auto& c : cells) {
    // 30 pixels for 3 cells give 10 each, so cell (2, 1) is read at (25, 15), its middle.
    EXPECT_EQ(QColor(picture.pixel(c.x * 10 + 5, c.z * 10 + 5)).name(), QColor(c.centre).name())
        << c.x << "," << c.z;
  }
}

TEST(MapPicture, AMapBiggerThanThePictureIsAveragedAndAnEmptyOneBlank) {
  TMap map;
  SetMapSize(map, 100);
  FillPlayfield(map, "rot", fieldtype::kFloor);
  FillBorder(map, "rot", fieldtype::kFloor);
  // Every second column becomes block. At 10 pixels for 100 cells, pixel (5, 5) stands for columns
  // 50 to 59, five of each type: (255 + 185) / 2 = 220.
  for (int x = 0; x < 100; x += 2) {
    for (int z = 0; z < 100; ++z) {
      FieldAt(map, x, z).FieldType = fieldtype::kBlock;
    }
  }
  const QImage picture = DrawMapPicture(map, RedAndBlue(), 10);
  ASSERT_EQ(picture.size(), QSize(10, 10));
  // Half blocks (255), half floor (185).
  EXPECT_EQ(QColor(picture.pixel(5, 5)).name(), QColor(220, 0, 0).name());

  // A map without cells must still give a picture, in the same dark grey as an empty cell.
  const QImage blank = DrawMapPicture(TMap(), RedAndBlue(), 8);
  EXPECT_EQ(QColor(blank.pixel(4, 4)).name(), QColor(32, 32, 32).name());
}

}  // namespace
