// The tools behind the view, without a window: the tool manager gets the view's press, drag and
// release as the window gives them and the document edits the map, as in the program.

#include "editor/tools/ToolManager.h"

#include "tests/editor/document/MapPictures.h"
#include "tests/support/TestSupport.h"

#include "editor/document/MapDocument.h"
#include "editor/tools/ScatterTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using editortest::MapOf;
using editortest::Picture;
using maptools::TPaint;
using platform::TLanguage;

namespace {

const std::vector<std::string> kStart7 = {
    "#######", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#######",
};

// The palettes as the window lends them: lava water and a tree selected.
class Palettes final : public TToolHost {
 public:
  TPaint SelectedPaint() const override { return paint; }
  std::string SelectedObject() const override { return object; }
  void TakePaint(const TPaint& taken) override { paint = taken; }

  TPaint paint{"lava", fieldtype::kWater};
  std::string object = "baum.3ds";
};

class ToolManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    palettes = Palettes();
    map = MapOf(kStart7);
    document = std::make_unique<TMapDocument>(
        map, fileName,
        TMapDocument::Places{QString::fromStdString(folder.File("maps")),
                             QString::fromStdString(folder.File("e.ini"))});
    tools = std::make_unique<TToolManager>(*document, palettes);
  }

  void Choose(const char* id) {
    const auto& bar = tools->BarTools();
    const auto tool = std::find_if(bar.begin(), bar.end(),
                                   [id](const auto& t) { return std::string(t->Info().Id) == id; });
    ASSERT_NE(tool, bar.end()) << id;
    tools->Choose(**tool);
  }

  // A press on `from`, the pointer through `way`, and the release, as the view reports them.
  void Drag(TCellPos from, const std::vector<TCellPos>& way = {},
            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    tools->Press(from, modifiers);
    for (const TCellPos cell : way) {
      tools->Move(cell, true);
    }
    tools->Release(true);
  }

  testsupport::TempDir folder;
  TMap map;
  QString fileName;
  Palettes palettes;
  std::unique_ptr<TMapDocument> document;
  std::unique_ptr<TToolManager> tools;
};

TEST_F(ToolManagerTest, EachToolOfTheBarActsOnItsPressDragAndRelease) {
  const struct {
    const char* tool;
    TCellPos from;
    std::vector<TCellPos> way;
    std::vector<std::string> expected;
  } cases[] = {
      {"ToolBrush",
       {1, 1},
       {{3, 2}},
       {"#######", "#PP...#", "#.PP..#", "#.....#", "#.....#", "#.....#", "#######"}},
      {"ToolRectangle",
       {1, 1},
       {{4, 2}, {2, 3}},
       {"#######", "#PP...#", "#PP...#", "#PP...#", "#.....#", "#.....#", "#######"}},
      {"ToolBucketFill",
       {3, 3},
       {},
       {"#######", "#PPPPP#", "#PPPPP#", "#PPPPP#", "#PPPPP#", "#PPPPP#", "#######"}},
      {"ToolEyedropper", {0, 3}, {{2, 2}}, kStart7},
      {"ToolSelect", {2, 2}, {{4, 1}}, kStart7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    SetUp();
    Choose(c.tool);
    Drag(c.from, c.way);
    EXPECT_EQ(Picture(map), c.expected);
    // One press, one step; undone, the map is as it was.
    EXPECT_EQ(document->StepCount(), c.expected == kStart7 ? 0 : 1);
  }
  // What the eyedropper took and the selection made, by the last two cases' own tools.
  Choose("ToolEyedropper");
  Drag({0, 3});
  EXPECT_EQ(palettes.paint, (TPaint{"rand", fieldtype::kBlock}));
  Choose("ToolSelect");
  Drag({2, 2}, {{4, 1}});
  EXPECT_EQ(tools->State().Selection, (TCellRect{2, 1, 4, 2}));
}

TEST_F(ToolManagerTest, APressLetGoOtherwisePaintsNoMore) {
  // An undo in the middle of a stroke lets the press go: later moves and the release do nothing.
  for (const char* tool : {"ToolBrush", "ToolRectangle"}) {
    SCOPED_TRACE(tool);
    SetUp();
    Choose(tool);
    tools->Press(TCellPos{1, 1}, Qt::NoModifier);
    document->Undo();
    const TMap before = map;
    tools->Move(TCellPos{3, 3}, false);
    tools->Release(false);
    EXPECT_EQ(map, before);
  }
}

TEST_F(ToolManagerTest, ModesLieOverTheChosenToolAndAltBorrowsTheEyedropper) {
  // Alt+click takes the paint whatever is chosen, and paints nothing.
  tools->SetObjectMode(true);
  Drag({0, 3}, {}, Qt::AltModifier);
  EXPECT_EQ(palettes.paint, (TPaint{"rand", fieldtype::kBlock}));
  EXPECT_EQ(Picture(map), kStart7);
  EXPECT_TRUE(map.Fields[0][3].Object.empty());

  // Object mode: one object per press, on the first cell the press reaches.
  tools->Press(std::nullopt, Qt::NoModifier);
  tools->Move(TCellPos{2, 2}, true);
  tools->Move(TCellPos{3, 2}, true);
  tools->Release(true);
  EXPECT_EQ(map.Fields[2][2].Object, "baum.3ds");
  EXPECT_TRUE(map.Fields[3][2].Object.empty());
  EXPECT_EQ(tools->Active().StatusName(tools->State(), TLanguage::German),
            QStringLiteral("Objektmodus: Klick platziert das Objekt"));

  // The paste starts only with something copied, ends object mode and lasts until Escape.
  Choose("ToolSelect");
  Drag({2, 2}, {{3, 2}});
  tools->StartPaste();
  EXPECT_FALSE(tools->State().Pasting) << "nothing copied yet";
  tools->Copy();
  tools->SetObjectMode(true);
  tools->StartPaste();
  EXPECT_FALSE(tools->State().ObjectMode);
  EXPECT_FALSE(tools->State().Selection);
  EXPECT_EQ(tools->Active().StatusName(tools->State(), TLanguage::English),
            QStringLiteral("Paste"));
  // Each click puts the copy down with its centre on the cell.
  Drag({4, 4});
  Drag({4, 5});
  EXPECT_EQ(map.Fields[3][4].Object, "baum.3ds");
  EXPECT_EQ(map.Fields[3][5].Object, "baum.3ds");
  tools->Cancel();
  EXPECT_STREQ(tools->Active().Info().Id, "ToolSelect");
  EXPECT_EQ(document->StepCount(), 3);

  // Choosing a tool of the bar ends object mode; the brush's words name its size.
  tools->SetObjectMode(true);
  Choose("ToolBrush");
  tools->SetBrushSize(3);
  EXPECT_STREQ(tools->Active().Info().Id, "ToolBrush");
  EXPECT_EQ(tools->Active().StatusName(tools->State(), TLanguage::German),
            QStringLiteral("Pinsel 3 × 3"));
}

TEST_F(ToolManagerTest, TheItemToolPutsItsItemAlongThePressAndDeleteTakesItems) {
  map.Fields[2][2].Object = "fass.3ds";
  tools->ChooseItem(special::kItemSpeed);
  EXPECT_STREQ(tools->Active().Info().Id, "ToolItem");
  EXPECT_EQ(tools->Active().StatusName(tools->State(), TLanguage::German),
            QStringLiteral("Gegenstand: Extra Tempo"));
  Drag({1, 1}, {{3, 2}});
  for (const TCellPos at : maptools::LineCells({1, 1}, {3, 2})) {
    EXPECT_EQ(map.Fields[static_cast<std::size_t>(at.X)][static_cast<std::size_t>(at.Z)].Special,
              special::kItemSpeed);
  }
  EXPECT_EQ(document->StepCount(), 1);
  EXPECT_EQ(Picture(map), kStart7);

  // With the item tool in use, Delete takes the item and leaves the object.
  tools->Delete(TCellPos{2, 2});
  EXPECT_EQ(map.Fields[2][2].Special, special::kNone);
  EXPECT_EQ(map.Fields[2][2].Object, "fass.3ds");

  tools->ChooseItem(special::kNone);
  EXPECT_EQ(tools->Active().StatusName(tools->State(), TLanguage::English),
            QStringLiteral("Item: eraser"));
  Drag({1, 1}, {{2, 1}});
  EXPECT_EQ(map.Fields[1][1].Special, special::kNone);
  EXPECT_EQ(map.Fields[2][1].Special, special::kNone);
  EXPECT_EQ(map.Fields[3][2].Special, special::kItemSpeed);
}

TEST_F(ToolManagerTest, AStrokeJoinsOnlySamplesOverTheMapAndADoubleClickTakesItsClicksBack) {
  for (const char* tool : {"ToolBrush", "ToolItem"}) {
    SCOPED_TRACE(tool);
    SetUp();
    Choose(tool);
    const TMap before = map;
    // The second press of a double click takes back what the first one did.
    tools->Press(TCellPos{3, 3}, Qt::NoModifier);
    tools->Release(true);
    tools->Press(TCellPos{3, 3}, Qt::NoModifier);
    tools->DoubleClick();
    EXPECT_EQ(map, before);
    EXPECT_EQ(document->StepCount(), 0);

    // Out beside the map and back elsewhere: the two cells, not the way between them.
    tools->Press(TCellPos{1, 1}, Qt::NoModifier);
    tools->Move(std::nullopt, true);
    tools->Move(TCellPos{5, 5}, true);
    tools->Release(true);
    int changed = 0;
    for (std::size_t x = 0; x < map.Fields.size(); ++x) {
      for (std::size_t z = 0; z < map.Fields[x].size(); ++z) {
        changed += map.Fields[x][z] == before.Fields[x][z] ? 0 : 1;
      }
    }
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(document->StepCount(), 1);
  }
}

TEST_F(ToolManagerTest, CommandsOnTheSelectionAndTheMarkedCell) {
  map.Fields[2][2].Object = "fass.3ds";
  map.Fields[3][2].Object = "fass.3ds";
  map.Fields[2][3].Special = 2;
  Choose("ToolSelect");
  Drag({2, 2}, {{3, 3}});
  tools->Cut();
  EXPECT_EQ(Picture(map)[2], "#.__..#");
  EXPECT_EQ(map.Fields[2][3].Special, 0);
  EXPECT_EQ(tools->State().Clipboard.Width(), 2);

  // A palette's selection of single cells: cut and Delete reach exactly those.
  map = MapOf(kStart7);
  for (const int x : {1, 2, 3}) {
    map.Fields[static_cast<std::size_t>(x)][1].Object = "fass.3ds";
  }
  Choose("ToolBrush");
  tools->SelectCells(TCellSelection::OfCells({{1, 1}, {3, 1}, {2, 2}}));
  EXPECT_EQ(tools->Chosen().Info().Id, std::string("ToolSelect"));
  tools->Delete(TCellPos{5, 5});
  EXPECT_TRUE(map.Fields[1][1].Object.empty());
  EXPECT_EQ(map.Fields[2][1].Object, "fass.3ds");
  tools->Cut();
  EXPECT_EQ(Picture(map)[1], "#_._..#");
  EXPECT_EQ(Picture(map)[2], "#._...#");
  EXPECT_EQ(tools->State().Clipboard.Width(), 3);
  EXPECT_FALSE(tools->State().Clipboard.Has(1, 0));
  tools->SelectCells({});
  EXPECT_FALSE(tools->State().Selection);

  // Delete: the objects of the selection, or else of the marked cell.
  map.Fields[5][5].Object = "fass.3ds";
  tools->Cancel();
  tools->Delete(TCellPos{5, 5});
  EXPECT_TRUE(map.Fields[5][5].Object.empty());

  // The pop-up's start points, repeated in every quadrant.
  tools->SetSymmetry(TSymmetry::FourWay);
  tools->PlaceStartPoint(1, {1, 1});
  EXPECT_EQ(map.Fields[1][1].Special, 1);
  EXPECT_EQ(map.Fields[5][5].Special, 3);
}

TEST_F(ToolManagerTest, ScatterFillsTheSelectionItKeepsOrElseThePlayfieldAndAgainReplacesIt) {
  map.Fields[2][2].Special = 1;  // a start point, kept free with its safe cells
  TScatterChoice choice;
  choice.Shares.Density = 1;
  choice.Shares.Items = 0;
  choice.Shares.SafeSteps = 1;
  choice.Texture = "boden";  // bombable "boden" is '+'
  tools->SetScatterChoice(choice);
  Choose("ToolSelect");
  Drag({4, 1}, {{5, 3}});
  Choose("ToolScatter");
  EXPECT_EQ(tools->State().Selection, (TCellRect{4, 1, 5, 3}));
  Drag({1, 5});
  EXPECT_EQ(Picture(map), (std::vector<std::string>{"#######", "#...++#", "#...++#", "#...++#",
                                                    "#.....#", "#.....#", "#######"}));

  // Nothing selected: the playfield, under the symmetry, and the palette's texture when the
  // choice names none.
  tools->Cancel();
  tools->SetSymmetry(TSymmetry::MirrorLeftRight);
  choice.Texture.clear();
  tools->SetScatterChoice(choice);
  Drag({3, 3});
  for (const TCellPos cell : {TCellPos{1, 5}, TCellPos{5, 5}, TCellPos{4, 4}}) {
    EXPECT_EQ(FieldAt(map, cell.X, cell.Z).Texture, "lava");
    EXPECT_EQ(FieldAt(map, cell.X, cell.Z).FieldType, fieldtype::kBombable);
  }
  EXPECT_EQ(map.Fields[2][3].FieldType, fieldtype::kFloor);  // next to the start point
  EXPECT_EQ(document->StepCount(), 2);

  // Again: a new seed, the result in the place of the last one.
  document->Undo();
  choice.Shares.Density = 0.5;
  tools->SetScatterChoice(choice);
  tools->Scatter();
  const TMap first = map;
  const int steps = document->StepCount();
  tools->ScatterAgain(77);
  EXPECT_EQ(tools->State().Scatter.Seed, 77u);
  EXPECT_EQ(document->StepCount(), steps);
  document->Undo();
  TMap expected = map;
  ApplyScatter(expected, PlanScatter(map, ScatterSettingsOf(tools->State(), "lava")));
  document->Redo();
  EXPECT_EQ(map, expected);
  EXPECT_NE(map, first);

  // Another tool ends the selection, as it always did.
  Choose("ToolSelect");
  Drag({1, 1}, {{2, 2}});
  Choose("ToolBrush");
  EXPECT_FALSE(tools->State().Selection);
}

}  // namespace
