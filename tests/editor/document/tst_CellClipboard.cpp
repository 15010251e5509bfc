// Rectangles of cells between two corners, clipped to the map, and the clipboard taken from them.

#include "editor/document/CellClipboard.h"

#include "tests/editor/document/MapFixtures.h"

#include <gtest/gtest.h>

using editortest::StartMap;

TEST(CellClipboard, RectanglesClipToTheMapAndCopyWhatLiesOnIt) {
  const TMap map = StartMap(5);
  // Both corners belong to the rectangle and may come in any order. Corners (-2, 4) and (1, 9)
  // span columns -2 to 1 and rows 4 to 9; cut to 0..4 that leaves two cells of row 4.
  const struct {
    TCellPos a;
    TCellPos b;
    TCellRect clipped;  // on the 5 x 5 map
  } cases[] = {
      {{1, 1}, {3, 2}, {1, 1, 3, 2}},
      {{3, 2}, {1, 1}, {1, 1, 3, 2}},
      {{-2, 4}, {1, 9}, {0, 4, 1, 4}},
      {{4, 4}, {4, 4}, {4, 4, 4, 4}},
      {{5, 0}, {9, 3}, {}},
      {{-3, -3}, {-1, -1}, {}},
  };
  for (const auto& c : cases) {
    const TCellRect clipped = TCellRect::Between(c.a, c.b).ClippedTo(5);
    EXPECT_EQ(clipped, c.clipped) << c.a.X << "," << c.a.Z;
    const TCellClipboard clipboard = TCellClipboard::Copy(map, TCellRect::Between(c.a, c.b));
    EXPECT_EQ(clipboard.Width(), clipped.Width());
    EXPECT_EQ(clipboard.Height(), clipped.Height());
    EXPECT_EQ(clipboard.Empty(), clipped.Empty());
    // An empty clipboard has no cell (0, 0) to read.
    if (!clipboard.Empty()) {
      EXPECT_EQ(
          clipboard.At(0, 0).Texture,
          map.Fields[static_cast<std::size_t>(clipped.Left)][static_cast<std::size_t>(clipped.Top)]
              .Texture);
    }
  }
  EXPECT_TRUE(TCellClipboard::Copy(TMap{}, {0, 0, 3, 3}).Empty());
}

TEST(CellClipboard, ItsCentreCellLandsOnThePointerHoweverItIsTurned) {
  TMap map = StartMap(6);
  map.Fields[2][1].Object = "mitte.3ds";  // the centre cell of the 4 x 3 rectangle below
  TCellClipboard clipboard = TCellClipboard::Copy(map, {0, 0, 3, 2});
  // The centre of 4 x 3 is cell (4 / 2, 3 / 2) = (2, 1), so the left edge is 10 - 2 = 8 and the
  // top is 10 - 1 = 9.
  EXPECT_EQ(clipboard.PlacedAt({10, 10}), (TCellRect{8, 9, 11, 11}));
  EXPECT_EQ(clipboard.At(2, 1).Object, "mitte.3ds");
  clipboard.Rotate();
  EXPECT_EQ(clipboard.Width(), 3);
  EXPECT_EQ(clipboard.Height(), 4);
  EXPECT_EQ(clipboard.PlacedAt({10, 10}), (TCellRect{9, 8, 11, 11}));
  // A clockwise turn takes (x, z) to (height - 1 - z, x), so (2, 1) becomes (1, 2), which is again
  // the centre of 3 x 4.
  EXPECT_EQ(clipboard.At(1, 2).Object, "mitte.3ds");
  EXPECT_TRUE(TCellClipboard().PlacedAt({1, 1}).Empty());
}
