// The recorded steps of the undo history, without the window: a step taken back and made again
// gives exactly the maps before and after it, whatever kind of change it was.

#include "editor/document/MapDelta.h"

#include "tests/editor/document/MapFixtures.h"

#include "game/FusewickMapOps.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Hides the shared helper of the same name within this file. The author is filled in so that
// changes to it start from a real name, which the typing test later returns to.
TMap StartMap() {
  TMap map = editortest::StartMap(9);
  map.Author = "Anna";
  return map;
}

}  // namespace

using editortest::ExpectRoundTrip;

// Each case changes a copy of the same 9 by 9 map. The delta comes from comparing the two maps, so
// it does not know which operation made the change.
TEST(MapDelta, EveryKindOfChangeGoesBackAndForth) {
  const struct {
    const char* name;
    std::function<void(TMap&)> change;
    // Cells that differ or exist in only one of the maps. The border of 9 by 9 has 4 * 9 - 4 = 32;
    // growing to 12 adds 144 - 81 = 63, and shrinking to 4 drops 81 - 16 = 65.
    std::size_t cells;
  } cases[] = {
      {"paint",
       [](TMap& m) {
         m.Fields[3][4].Texture = "wasser";
         m.Fields[3][4].FieldType = fieldtype::kWater;
       },
       1},
      {"object and start point",
       [](TMap& m) {
         m.Fields[2][2].Object = "baum.3ds";
         m.Fields[5][6].Special = 3;
       },
       2},
      {"fill border", [](TMap& m) { FillBorder(m, "gras", fieldtype::kBombable); }, 32},
      {"grow", [](TMap& m) { SetMapSize(m, 12); }, 12 * 12 - 9 * 9},
      {"shrink", [](TMap& m) { SetMapSize(m, 4); }, 9 * 9 - 4 * 4},
      {"shrink to nothing", [](TMap& m) { SetMapSize(m, 0); }, 81},
      {"grow and paint the new cells",
       [](TMap& m) {
         SetMapSize(m, 11);
         // The near edges already are "rand" blocks, so filling them changes nothing there. Only
         // the 121 - 81 = 40 added cells count, although many are both added and painted.
         FillBorder(m, "rand", fieldtype::kBlock);
       },
       11 * 11 - 9 * 9},
      {"effects, background and author",
       [](TMap& m) {
         m.Snow = true;
         m.UnderWater = true;
         m.Background = "nacht";
         // The name ends in a single byte beyond ASCII, which has to come back unchanged. This
         // case touches no cell, so the delta must be non-empty with a cell count of 0.
         m.Author = "Bert \xE4";
       },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TMap before = StartMap();
    TMap after = before;
    c.change(after);
    const TMapDelta delta = TMapDelta::Between(before, after);
    EXPECT_FALSE(delta.Empty());
    EXPECT_EQ(delta.CellCount(), c.cells);
    ExpectRoundTrip(before, after, delta);
  }
  // Two maps built separately but equal in content give no step.
  EXPECT_TRUE(TMapDelta::Between(StartMap(), StartMap()).Empty());
}

TEST(MapDelta, AnimationAndViewStateAreNeitherRecordedNorTouched) {
  const TMap before = StartMap();
  TMap after = before;
  // These four values differ between the maps, yet none of them may produce a step.
  after.Fields[0][0].Explosion = 7;
  after.Mirror = true;
  after.WaterPhase = 90;
  after.CausticFrame = 3;
  EXPECT_TRUE(TMapDelta::Between(before, after).Empty());

  // Changes a recorded field in the very cell whose Explosion was set, so the delta now has an
  // entry for that cell.
  after.Fields[0][0].Texture = "gras";
  const TMapDelta delta = TMapDelta::Between(before, after);
  TMap map = after;
  delta.Apply(map, TMapDelta::Direction::Undo);
  EXPECT_EQ(map.Fields[0][0].Texture, "rand");
  // Undo brings back the texture but must not write the whole old cell, or Explosion would fall
  // back from 7.
  EXPECT_EQ(map.Fields[0][0].Explosion, 7);
  EXPECT_TRUE(map.Mirror);
  EXPECT_EQ(map.WaterPhase, 90);
}

TEST(MapDelta, MergedStepsKeepEachCellsFirstBefore) {
  // A stroke that passes one cell twice with different textures, as later frames of one press do.
  const TMap before = StartMap();
  TMap map = before;
  TMapDelta stroke;
  const auto paint = [&](int x, int z, const char* texture) {
    TMapDelta step;
    TFieldType& cell = map.Fields[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)];
    // A copy, taken before the texture is written; cell is a reference and would already show the
    // new value.
    const TFieldType old = cell;
    cell.Texture = texture;
    step.RecordCell(x, z, old, cell);
    stroke.Merge(step);
  };
  paint(3, 3, "gras");
  paint(4, 3, "gras");
  // The second visit to this cell records "gras" as its old texture. The merge must keep the one
  // from the first visit and take only the new "sand", so four paints leave three cells.
  paint(3, 3, "sand");
  paint(2, 7, "sand");
  EXPECT_EQ(stroke.CellCount(), 3u);
  ExpectRoundTrip(before, map, stroke);

  // Typing merges the same way; typing back to the old name leaves nothing to undo.
  TMapDelta typing;
  // Moves along with the typing, so each key records the step from the previous name: Anna to An,
  // An to Ann, Ann to Anna.
  TMapProperties text = TMapProperties::Of(before);
  for (const char* author : {"An", "Ann", "Anna"}) {
    TMapProperties next = text;
    next.Author = author;
    TMapDelta key;
    key.RecordProperties(text, next);
    typing.Merge(key);
    text = next;
  }
  // The first old name and the last new name are equal, so the merged properties cancel out.
  EXPECT_TRUE(typing.Empty());
  text.Author = "Anna B";
  TMapDelta more;
  more.RecordProperties(TMapProperties::Of(before), text);
  // A delta that has cancelled itself out must still accept further merges, here Anna to Anna B.
  typing.Merge(more);
  EXPECT_FALSE(typing.Empty());
  TMap typed = before;
  typed.Author = "Anna B";
  ExpectRoundTrip(before, typed, typing);
}
