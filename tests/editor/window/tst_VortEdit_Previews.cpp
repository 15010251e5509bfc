// What the tools show before the click, through the real window, one case per kind of preview:
// the map stays as it is until the click, the view shows the change on exactly the cells the click
// then changes, the symmetric ones included. Seen from above, so that every cell shows its centre.

#include "tests/editor/window/EditorTestSupport.h"

#include "editor/document/CellSelection.h"
#include "editor/document/MapDocument.h"
#include "editor/tools/ToolManager.h"
#include "editor/window/VortEdit_ToolBar.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapOps.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using Cells = std::set<std::pair<int, int>>;

class VortEditPreviews : public editortest::SharedEditorTest {
 protected:
  void SetUpCase() override {
    TVortEditor& e = editor();
    Map.Mirror = false;
    Game.Shadows = false;
    SetMapSize(Map, 0);
    SetMapSize(Map, 15);
    FillPlayfield(Map, e.TextureCaption(0), 0);
    FillBorder(Map, e.TextureCaption(1), 1);
    e.TextureListView->setCurrentRow(e.TextureListView->count() > 4 ? 4 : 1);
    e.FieldTypeButtons->button(fieldtype::kBlock)->setChecked(true);
    e.SetTopDown(true);
    e.TurnView(0);
    QTest::keyClick(view(), Qt::Key_Home);  // the map's centre in the middle
  }

  static QImage Picture() {
    EXPECT_TRUE(editortest::WaitFrames(editor(), 3));
    return view()->screen()->grabWindow(view()->winId()).toImage();
  }
  // The cells that look different in the two pictures somewhere on their diagonal, short of
  // their neighbours' outlines: a model shows on every other pixel, a removed start point only
  // by the outline.
  static Cells LookDifferent(const QImage& a, const QImage& b) {
    Cells cells;
    const qreal ratio = view()->devicePixelRatio();
    for (int x = 0; x < 15; ++x) {
      for (int z = 0; z < 15; ++z) {
        for (double d = -0.4; d <= 0.4; d += 0.02) {
          const QPoint at =
              (editortest::ProjectGroundPoint(editor(), static_cast<float>(x + 0.5 + d),
                                              static_cast<float>(z + 0.5 + d)) *
               ratio)
                  .toPoint();
          if (a.pixel(at) != b.pixel(at)) {
            cells.insert({x, z});
            break;
          }
        }
      }
    }
    return cells;
  }
  static Cells Changed(const TMap& before) {
    Cells cells;
    for (int x = 0; x < 15; ++x) {
      for (int z = 0; z < 15; ++z) {
        if (!(FieldAt(Map, x, z) == FieldAt(before, x, z))) {
          cells.insert({x, z});
        }
      }
    }
    return cells;
  }
  // The pointer on (x, z) without a preview (the eyedropper shows none), then with the tool
  // `choose` makes ready: the map untouched, and the picture changed only on the cells that
  // `act` then changes.
  template <typename Choose, typename Act>
  static void ExpectPreviewed(int x, int z, std::size_t cells, Choose choose, Act act) {
    TToolBar& bar = editor().ToolBar();
    bar.ToolActions[3]->trigger();  // the eyedropper
    PointAt(x, z);
    const QImage plain = Picture();
    choose();
    const TMap before = Map;
    const QImage previewed = Picture();
    EXPECT_EQ(Map.Fields, before.Fields) << "nothing changes before the click";
    const Cells shown = LookDifferent(plain, previewed);
    act();
    EXPECT_EQ(Changed(before), shown);
    EXPECT_EQ(shown.size(), cells);
  }
};

TEST_F(VortEditPreviews, BrushWithItsSymmetricCells) {
  editor().ToolBar().SymmetryActions[3]->trigger();  // four quadrants
  ExpectPreviewed(
      4, 5, std::size_t{4} * 9,
      [] {
        editor().ToolBar().ToolActions[0]->trigger();
        editor().ToolBar().SizeActions[1]->trigger();
      },
      [] { QTest::mouseClick(view(), Qt::LeftButton, {}, CellCentre(4, 5)); });
}

TEST_F(VortEditPreviews, RectangleWhileDragged) {
  ExpectPreviewed(
      3, 3, std::size_t{4} * 3,
      [] {
        editor().ToolBar().ToolActions[1]->trigger();
        QTest::mousePress(view(), Qt::LeftButton, {}, CellCentre(3, 3));
        QTest::mouseMove(view(), CellCentre(6, 5));
        QTest::mouseMove(view(), CellCentre(6, 5));
      },
      [] { QTest::mouseRelease(view(), Qt::LeftButton, {}, CellCentre(6, 5)); });
}

TEST_F(VortEditPreviews, PasteTurnedAndFlippedAsRAndFSay) {
  // An L of three cells: a block with a start point, a bombable block and a hole.
  FieldAt(Map, 2, 2) = TFieldType{editor().TextureCaption(1), "", 0, 0, 0, fieldtype::kBlock, 3};
  FieldAt(Map, 3, 2).FieldType = fieldtype::kBombable;
  FieldAt(Map, 2, 4).FieldType = fieldtype::kEmpty;
  TToolBar& bar = editor().ToolBar();
  bar.ToolActions[4]->trigger();  // select the 2 x 3 cells round the L
  QTest::mousePress(view(), Qt::LeftButton, {}, CellCentre(2, 2));
  QTest::mouseMove(view(), CellCentre(3, 4));
  QTest::mouseRelease(view(), Qt::LeftButton, {}, CellCentre(3, 4));
  bar.CopyAction->trigger();
  ExpectPreviewed(
      9, 9, 4,
      [&] {
        bar.PasteAction->trigger();
        bar.RotateAction->trigger();
        bar.FlipAction->trigger();
      },
      [] { QTest::mouseClick(view(), Qt::LeftButton, {}, CellCentre(9, 9)); });
  // Turned a quarter clockwise, then mirrored, round the pointer's cell: the block top left with
  // the bombable block below it, the hole top right; the start point left its old cell.
  EXPECT_EQ(FieldAt(Map, 8, 8).FieldType, fieldtype::kBlock);
  EXPECT_EQ(FieldAt(Map, 8, 8).Special, 3);
  EXPECT_EQ(FieldAt(Map, 8, 9).FieldType, fieldtype::kBombable);
  EXPECT_EQ(FieldAt(Map, 10, 8).FieldType, fieldtype::kEmpty);
  EXPECT_EQ(FieldAt(Map, 2, 2).Special, 0);
}

TEST_F(VortEditPreviews, PasteOfASetLeavesItsHolesAlone) {
  // Two cells on a diagonal; the other texture beside them is a hole of the copy.
  FieldAt(Map, 2, 2).FieldType = fieldtype::kBlock;
  FieldAt(Map, 3, 3).FieldType = fieldtype::kBombable;
  FieldAt(Map, 3, 2).Texture = editor().TextureCaption(1);
  editor().Tools().SelectCells(TCellSelection::OfCells({{2, 2}, {3, 3}}));
  TToolBar& bar = editor().ToolBar();
  bar.CopyAction->trigger();
  ExpectPreviewed(
      9, 9, 2, [&] { bar.PasteAction->trigger(); },
      [] { QTest::mouseClick(view(), Qt::LeftButton, {}, CellCentre(9, 9)); });
  EXPECT_EQ(FieldAt(Map, 8, 8).FieldType, fieldtype::kBlock);
  EXPECT_EQ(FieldAt(Map, 9, 9).FieldType, fieldtype::kBombable);
  EXPECT_NE(FieldAt(Map, 9, 8).Texture, editor().TextureCaption(1));
}

TEST_F(VortEditPreviews, ObjectAsTheModelItselfOnEverySymmetricCell) {
  ASSERT_GT(editor().ObjectList->count(), 0);
  editor().ToolBar().SymmetryActions[4]->trigger();  // the half turn
  ExpectPreviewed(
      4, 6, 2,
      [] {
        editor().ObjectList->setCurrentRow(editor().ObjectList->count() - 1);
        editor().Tools().SetObjectMode(true);
      },
      [] { QTest::mouseClick(view(), Qt::LeftButton, {}, CellCentre(4, 6)); });
  EXPECT_FALSE(FieldAt(Map, 10, 8).Object.empty());
}

TEST_F(VortEditPreviews, StartPointsOfTheQuadrantsFromThePopUpsPlayer) {
  editor().ToolBar().SymmetryActions[5]->trigger();  // quarter turns: a player each
  TToolBar& bar = editor().ToolBar();
  bar.ToolActions[3]->trigger();
  PointAt(3, 4);
  const QImage plain = Picture();
  const TMap before = Map;
  QTest::mouseDClick(view(), Qt::LeftButton, {}, CellCentre(3, 4));
  QMenu* players = editor().Startpunktplatzieren1;
  ASSERT_TRUE(QTest::qWaitFor([] { return editor().MapPopUp->isVisible(); }));
  editor().MapPopUp->setActiveAction(players->menuAction());
  players->popup(editor().MapPopUp->pos());
  ASSERT_TRUE(QTest::qWaitFor([&] { return players->isVisible(); }));
  players->setActiveAction(editor().Spieler21);
  const QImage previewed = Picture();
  EXPECT_EQ(Map.Fields, before.Fields);
  const Cells shown = LookDifferent(plain, previewed);
  editor().Spieler21->trigger();
  editor().MapPopUp->hide();
  EXPECT_EQ(Changed(before), shown);
  EXPECT_EQ(shown.size(), 4u);
  EXPECT_EQ(FieldAt(Map, 3, 4).Special, 2);
}

}  // namespace
