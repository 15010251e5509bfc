// A step in the making: whatever cells, settings or size an operation changes through the edit,
// the step holds exactly that and takes it back to the identical map.

#include "editor/document/MapEdit.h"

#include "tests/editor/document/MapFixtures.h"

#include "game/FusewickMapOps.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

using editortest::ExpectRoundTrip;
using editortest::StartMap;

TEST(MapEdit, HoldsTheCellsThatChangedInAnyOrder) {
  const TMap before = StartMap(9);
  TMap map = before;
  TMapEdit edit(map);
  // Out of order, one cell changed twice and back again, one only looked at, one set to what it
  // already holds.
  edit.Cell(7, 2).Texture = "gras";
  edit.Cell(1, 5).Object = "baum.3ds";
  edit.Cell(3, 3).Texture = "sand";
  edit.Cell(3, 3).Texture = "boden";
  (void)edit.Cell(4, 4);
  edit.Cell(0, 0).FieldType = fieldtype::kBlock;
  edit.Cell(8, 8).Special = 2;
  EXPECT_THROW(edit.Cell(9, 0), platform::ERangeError);

  const TMapDelta step = edit.Delta();
  EXPECT_EQ(step.CellCount(), 3u);
  EXPECT_FALSE(step.SizeChanged());
  EXPECT_FALSE(step.PropertiesChanged());
  ExpectRoundTrip(before, map, step);
  EXPECT_TRUE(TMapEdit(map).Delta().Empty());
}

TEST(MapEdit, TheWholeMapTakenLateStillKnowsWhatCameBefore) {
  const TMap before = StartMap(9);
  TMap map = before;
  TMapEdit edit(map);
  edit.Cell(2, 2).Texture = "gras";
  edit.Settings().Snow = true;
  edit.Settings().Author = "Anna";
  SetMapSize(edit.WholeMap(), 12);
  edit.Cell(10, 10).Texture = "sand";
  edit.Settings().Background = "nacht";

  const TMapDelta step = edit.Delta();
  EXPECT_TRUE(step.SizeChanged());
  EXPECT_TRUE(step.PropertiesChanged());
  ExpectRoundTrip(before, map, step);
}
