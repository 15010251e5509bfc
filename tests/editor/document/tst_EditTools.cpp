// The rules of the editing tools, without the window.

#include "editor/document/EditTools.h"

#include "tests/editor/document/MapFixtures.h"

#include "game/FusewickMapOps.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

using namespace edittools;
using editortest::StartMap;

namespace {

// Hands out a reference, so a test can change a cell in place. Fields is indexed by x first and z
// second, and neither index is checked, so callers have to stay inside the map.
TFieldType& Cell(TMap& map, std::size_t x, std::size_t z) { return map.Fields[x][z]; }

}  // namespace

// One start point of one player is enough for the check to pass; it does not ask for a full set of
// players.
TEST(EditTools, AnyOnePlayerPassesTheStartPointCheck) {
  TMap map = StartMap();
  EXPECT_FALSE(HasStartPoint(map));
  // Specials that are no start point do not count.
  Cell(map, 4, 4).Special = special::kItemBomb;
  EXPECT_FALSE(HasStartPoint(map));
  // Player 3 alone is placed, so a check that looked for player 1 only would fail here.
  Cell(map, 5, 5).Special = 3;
  EXPECT_TRUE(HasStartPoint(map));
}

// Growing from 21 to 25 must leave the old cells at their indexes and add the new ones at the high
// ends of x and z. The untouched copy in before is what the old cells are compared with.
TEST(EditTools, ResizeKeepsCellsAndGivesNewOnesTheFirstInnerTexture) {
  const TMap before = StartMap();
  TMap map = before;
  ResizeMap(map, 25);
  ASSERT_EQ(map.Fields.size(), 25u);
  for (std::size_t x = 0; x < 25; ++x) {
    ASSERT_EQ(map.Fields[x].size(), 25u);
    for (std::size_t z = 0; z < 25; ++z) {
      if (x < 21 && z < 21) {
        EXPECT_EQ(map.Fields[x][z], before.Fields[x][z]) << x << "," << z;
      } else {
        // A new cell takes only the texture of [1][1], here "boden". It is plain floor without
        // object or special even at the new outer edge, as resizing builds no border there.
        EXPECT_EQ(map.Fields[x][z], (TFieldType{"boden", "", 0, 0, 0, fieldtype::kFloor, 0}))
            << x << "," << z;
      }
    }
  }
  // The old far border now runs inside the map.
  EXPECT_EQ(map.Fields[20][10].FieldType, fieldtype::kBlock);

  // Starts again from the 21 map, so that shrinking is tested without the cells added above.
  map = before;
  ResizeMap(map, 15);
  ASSERT_EQ(map.Fields.size(), 15u);
  for (std::size_t x = 0; x < 15; ++x) {
    for (std::size_t z = 0; z < 15; ++z) {
      EXPECT_EQ(map.Fields[x][z], before.Fields[x][z]);
      // Shrinking cuts off the far sides. Index 14 was an inner cell of the 21 map, so only the
      // two near edges are still blocks and no far wall is made.
      EXPECT_EQ(map.Fields[x][z].FieldType == fieldtype::kBlock, x == 0 || z == 0);
    }
  }
}

// The sizes 0, 1 and 3 are applied to the same map in turn, so each step starts from what the one
// before left behind.
TEST(EditTools, ResizeEdgeSizes) {
  TMap map = StartMap();
  ResizeMap(map, 0);
  EXPECT_TRUE(map.Fields.empty());
  // Below 2 there is no inner cell to copy from: the new cell stays without texture.
  ResizeMap(map, 1);
  ASSERT_EQ(map.Fields.size(), 1u);
  EXPECT_EQ(map.Fields[0][0], TFieldType{});
  // Growing again: the one cell without texture and every new cell copy the new [1][1], which is
  // itself empty, so nothing gains a texture.
  ResizeMap(map, 3);
  EXPECT_TRUE(map.Fields[1][1].Texture.empty());

  map = StartMap();
  const TMap before = map;
  // The size has to be refused before any cell is touched, or the comparison with before would
  // fail.
  EXPECT_THROW(ResizeMap(map, -1), platform::ERangeError);
  EXPECT_EQ(map, before);
}

TEST(EditTools, MapSizeText) {
  const struct {
    const char16_t* text;
    // The lowest value is written as -2147483647 - 1 in the rows because 2147483648 does not fit a
    // 32-bit int and the minus sign is not part of the literal.
    std::int32_t value;
  } good[] = {{u"21", 21},
              {u"  25", 25},
              {u"+7", 7},
              {u"-3", -3},
              {u"0", 0},
              {u"$10", 16},
              {u"-$1f", -31},
              {u"2147483647", 2147483647},
              {u"-2147483648", -2147483647 - 1},
              {u"$7FFFFFFF", 2147483647},
              {u"-$80000000", -2147483647 - 1}};
  for (const auto& c : good) {
    EXPECT_EQ(ParseMapSize(QString::fromUtf16(c.text)), c.value)
        << QString::fromUtf16(c.text).toStdString();
  }
  // Leading blanks pass but trailing ones and a tab do not, and a sign must stand before the $.
  // Hex is read as a magnitude, not as a bit pattern: $80000000 is 2147483648, one too many, while
  // -$80000000 just fits.
  const char16_t* bad[] = {u"",
                           u" ",
                           u"-",
                           u"abc",
                           u"21 ",
                           u"2x",
                           u"1.5",
                           u"$",
                           u"$g",
                           u"2147483648",
                           u"99999999999999999999",
                           u"$80000000",
                           u"-$FFFFFFFF",
                           u"0x10",
                           u"$0x10",
                           u"+-5",
                           u"$-5",
                           u"\t5",
                           u"\uff15"};
  for (const char16_t* text : bad) {
    // Caught by hand because the message is checked too. ADD_FAILURE does not end the test, so the
    // remaining texts are still tried.
    try {
      ParseMapSize(QString::fromUtf16(text));
      ADD_FAILURE() << "accepted: " << QString::fromUtf16(text).toStdString();
    } catch (const platform::EConvertError& error) {
      // The message quotes the text as typed, blanks included: "21 " gives '21 ' with its trailing
      // blank.
      EXPECT_EQ(error.Message(),
                QStringLiteral("'%1' ist kein gültiger Integerwert").arg(QString::fromUtf16(text)));
    }
  }
}

TEST(EditTools, ClearMapKeepsSizeBackgroundAndEffects) {
  TMap map = StartMap(9);
  // One inner cell differs in texture, object, type and special, and one border cell carries an
  // object, so a clear that skipped a field or the border would show.
  map.Fields[3][3] = {"wasser", "baum.3ds", 0, 0, 0, fieldtype::kWater, 4};
  map.Fields[0][4].Object = "fass.3ds";
  map.Snow = true;
  map.Author = "ich";
  ClearMap(map, "gras");
  ASSERT_EQ(map.Fields.size(), 9u);
  for (std::size_t x = 0; x < 9; ++x) {
    for (std::size_t z = 0; z < 9; ++z) {
      // For size 9 the edge is index 0 or 8, which makes 32 block cells around 49 floor cells.
      const bool edge = x == 0 || z == 0 || x == 8 || z == 8;
      EXPECT_EQ(map.Fields[x][z],
                (TFieldType{"gras", "", 0, 0, 0, edge ? fieldtype::kBlock : fieldtype::kFloor, 0}));
    }
  }
  EXPECT_EQ(map.Background, "himmel");
  EXPECT_TRUE(map.Snow);
  // The author stays as well, so clearing resets cells and nothing else that is checked here.
  EXPECT_EQ(map.Author, "ich");
}
