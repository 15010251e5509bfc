// A step in the making: whatever cells, settings or size an operation changes through the edit,
// the step holds exactly that and takes it back to the identical map.

#include "editor/document/MapEdit.h"
#include "editor/document/MapTools.h"

#include "tests/editor/document/MapFixtures.h"

#include "game/FusewickMapOps.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

// A trial runs a tool's rule on the map without changing it, and names exactly the cells the rule
// changes when it runs for real, each as the rule leaves it: start points that move away, the
// symmetric cells and a large area (which a real run notes as the whole map) included.
TEST(MapEdit, ATrialShowsWhatTheRuleWouldDoAndChangesNothing) {
  TMap start = StartMap(15);
  FieldAt(start, 2, 2).Special = 1;  // player 1 stands here until a rule moves him
  FieldAt(start, 12, 12).Special = 3;
  FieldAt(start, 5, 5).Object = "baum.3ds";
  const TCellClipboard clipboard = TCellClipboard::Copy(start, {1, 1, 3, 3});
  const TMap untouched = start;
  const maptools::TPaint paint{"sand", fieldtype::kWater};
  const struct {
    const char* what;
    std::function<void(TMapEdit&)> rule;
  } rules[] = {
      {"brush",
       [&](TMapEdit& e) {
         maptools::PaintLine(e, TSymmetry::FourWay, {3, 4}, {6, 4}, 3, paint);
       }},
      {"large rectangle",
       [&](TMapEdit& e) {
         maptools::PaintRectangle(e, TSymmetry::Rotate180, {0, 0, 13, 9}, paint);
       }},
      {"fill",
       [&](TMapEdit& e) {
         maptools::BucketFill(e, TSymmetry::Off, {7, 7}, paint);
       }},
      {"paste onto a start point",
       [&](TMapEdit& e) {
         maptools::Paste(e, TSymmetry::MirrorLeftRight, clipboard, {12, 11});
       }},
      {"object",
       [&](TMapEdit& e) {
         maptools::PlaceObject(e, TSymmetry::Rotate90, {5, 5}, "fels.3ds");
       }},
      {"start point",
       [&](TMapEdit& e) {
         maptools::PlaceStartPoint(e, TSymmetry::Rotate90, {4, 2}, 1);
       }},
      {"beside the map",
       [&](TMapEdit& e) {
         maptools::PlaceObject(e, TSymmetry::Off, {15, 2}, "x");
       }},
  };
  for (const auto& rule : rules) {
    TMapEdit trial(start, TMapEdit::TTrial{});
    bool refused = false;
    try {
      rule.rule(trial);
    } catch (const platform::ERangeError&) {
      refused = true;
    }
    const std::vector<TCellPreview> shown = trial.TrialChanges();
    EXPECT_EQ(start.Fields, untouched.Fields) << rule.what;

    TMap map = start;
    {
      TMapEdit edit(map);
      try {
        rule.rule(edit);
      } catch (const platform::ERangeError&) {
        EXPECT_TRUE(refused) << rule.what;
      }
    }
    std::vector<TCellPreview> changed;
    for (std::int32_t x = 0; x < 15; ++x) {
      for (std::int32_t z = 0; z < 15; ++z) {
        if (!(FieldAt(map, x, z) == FieldAt(start, x, z))) {
          changed.push_back({{x, z}, FieldAt(start, x, z), FieldAt(map, x, z)});
        }
      }
    }
    ASSERT_EQ(shown.size(), changed.size()) << rule.what;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].At, changed[i].At) << rule.what;
      EXPECT_EQ(shown[i].Before, changed[i].Before) << rule.what;
      EXPECT_EQ(shown[i].After, changed[i].After) << rule.what;
    }
    EXPECT_EQ(changed.empty(), refused) << rule.what;
  }
  // A trial changes no settings and no size.
  TMapEdit trial(start, TMapEdit::TTrial{});
  EXPECT_THROW(trial.Settings(), platform::ERangeError);
  EXPECT_THROW(trial.WholeMap(), platform::ERangeError);
}
