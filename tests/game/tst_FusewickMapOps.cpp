/*
 * Checks resizing, filling and cell access on maps held in memory. NumberedMap gives each cell a
 * texture that names its position, so the tests can compare cells before and after a call and see
 * which were kept, moved or overwritten. Bad sizes and indexes must raise platform errors, and a
 * refused resize must leave the map equal to its copy.
 */
#include "game/FusewickMapOps.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// A map whose every cell tells where it stands, so moved or lost cells show.
TMap NumberedMap(std::int32_t n) {
  TMap map;
  SetMapSize(map, n);
  for (std::int32_t x = 0; x < n; ++x) {
    for (std::int32_t z = 0; z < n; ++z) {
      TFieldType& cell = FieldAt(map, x, z);
      cell.Texture = "t" + std::to_string(x) + "_" + std::to_string(z);
      cell.Object = "o.3ds";
      cell.FieldType = 1;
      // The sum must fit a byte; at size 21, the largest used here, it reaches 20 + 20 = 40.
      cell.Special = static_cast<std::uint8_t>(x + z);
      cell.Explosion = 3;
    }
  }
  return map;
}

void ExpectSquare(const TMap& map, std::size_t n) {
  // Checked for each column as well, since a grid is a vector of separate vectors and may be
  // ragged.
  ASSERT_EQ(map.Fields.size(), n);
  for (const auto& column : map.Fields) {
    ASSERT_EQ(column.size(), n);
  }
}

TEST(SetMapSizeTest, GrowingKeepsOldCellsAndAddsZeroedOnes) {
  const TMap before = NumberedMap(21);
  TMap map = before;
  SetMapSize(map, 25);
  ExpectSquare(map, 25);
  for (std::int32_t x = 0; x < 25; ++x) {
    for (std::int32_t z = 0; z < 25; ++z) {
      // From 21 to 25, cell (20,20) is the last old one; (21,0) and (0,21) are both new.
      if (x < 21 && z < 21) {
        EXPECT_EQ(FieldAt(map, x, z), FieldAt(before, x, z));
      } else {
        EXPECT_EQ(FieldAt(map, x, z), TFieldType{}) << x << "," << z;
      }
    }
  }
}

TEST(SetMapSizeTest, ShrinkingKeepsCellsBelowNewSize) {
  const TMap before = NumberedMap(21);
  TMap map = before;
  SetMapSize(map, 10);
  ExpectSquare(map, 10);
  for (std::int32_t x = 0; x < 10; ++x) {
    for (std::int32_t z = 0; z < 10; ++z) {
      EXPECT_EQ(FieldAt(map, x, z), FieldAt(before, x, z));
    }
  }
  SetMapSize(map, 0);
  EXPECT_TRUE(map.Fields.empty());
}

TEST(SetMapSizeTest, RejectsNegativeAndHugeSizesBeforeChangingAnything) {
  TMap map = NumberedMap(3);
  const TMap before = map;
  try {
    SetMapSize(map, -1);
    ADD_FAILURE();
  } catch (const platform::ERangeError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Fehler bei Bereichsprüfung"));
  }
  // The size is refused before any storage is requested, so the test needs no large amount of
  // memory.
  EXPECT_THROW(SetMapSize(map, kMaxMapSize + 1), platform::EOutOfMemory);
  EXPECT_EQ(map, before);
}

TEST(SetMapSizeTest, ResizingTheEditedMapForgetsTheSelectedCell) {
  SetMapSize(Map, 4);
  // Cell (3,3) does not survive the cut to 2, so a kept pointer would lead to freed storage.
  SelectedField = &Map.Fields[3][3];
  SetMapSize(Map, 2);
  EXPECT_EQ(SelectedField, nullptr);
  SetMapSize(Map, 0);
}

TEST(FillTest, BorderAndPlayfieldSplitTheGrid) {
  TMap map = NumberedMap(5);
  FillBorder(map, "wall", 1);
  // 0x104 is 260, and its low byte is 4.
  FillPlayfield(map, "floor", 0x100 + 4);  // only the low byte is stored
  for (std::int32_t x = 0; x < 5; ++x) {
    for (std::int32_t z = 0; z < 5; ++z) {
      const TFieldType& cell = FieldAt(map, x, z);
      const bool border = x == 0 || z == 0 || x == 4 || z == 4;
      EXPECT_EQ(cell.Texture, border ? "wall" : "floor") << x << "," << z;
      EXPECT_EQ(cell.FieldType, border ? 1 : 4);
      // Objects and start points survive every fill.
      EXPECT_EQ(cell.Object, "o.3ds");
      EXPECT_EQ(cell.Special, x + z);
    }
  }
}

TEST(FillTest, TinyMapsAreAllBorder) {
  // With one or two cells a side, each cell lies on an edge, so FillPlayfield has nothing to fill
  // and FillBorder reaches all of them.
  for (const std::int32_t n : {0, 1, 2}) {
    TMap map = NumberedMap(n);
    FillPlayfield(map, "floor", 0);
    for (const auto& column : map.Fields) {
      for (const TFieldType& cell : column) {
        EXPECT_NE(cell.Texture, "floor") << n;
      }
    }
    FillBorder(map, "wall", 2);
    for (const auto& column : map.Fields) {
      for (const TFieldType& cell : column) {
        EXPECT_EQ(cell.Texture, "wall") << n;
        EXPECT_EQ(cell.FieldType, 2);
      }
    }
  }
}

TEST(FillTest, BorderOfAGridThatIsNotSquareIsARangeError) {
  TMap map = NumberedMap(3);
  // The lost cell (0,2) belongs to the border, so the fill has to meet the gap.
  map.Fields[0].pop_back();
  EXPECT_THROW(FillBorder(map, "wall", 1), platform::ERangeError);
  EXPECT_THROW(FieldAt(map, 3, 0), platform::ERangeError);
  EXPECT_THROW(FieldAt(map, 0, -1), platform::ERangeError);
}

}  // namespace
