// The tools driven through the real view as a map maker uses them: quick clicks and fast drags,
// the rectangle, the bucket fill, the eyedropper, select, copy and paste, symmetry, the fit and
// the pointer zoom, the grid and the status bar. What each tool does to a map is tested without
// a window (tests/editor/document/tst_MapTools.cpp); here it is how the window reaches it.

#include "tests/editor/window/EditorTestSupport.h"

#include "editor/document/MapDocument.h"
#include "editor/document/MapTools.h"
#include "editor/tools/ToolManager.h"
#include "editor/window/VortEdit_StatusLine.h"
#include "editor/window/VortEdit_ToolBar.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapOps.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

using Access = TVortEditorTestAccess;

namespace {

class VortEditTools : public editortest::SharedEditorTest {
 protected:
  void SetUpCase() override {
    TVortEditor& e = editor();
    SetMapSize(Map, 0);
    SetMapSize(Map, 21);
    FillPlayfield(Map, e.TextureCaption(0), 0);
    FillBorder(Map, e.TextureCaption(1), 1);
    e.SetLanguage(QStringLiteral("GER"));
    // The paint: palette texture 2 (or 0) as water.
    texture = e.TextureListView->count() > 2 ? 2 : 0;
    e.TextureListView->setCurrentRow(texture);
    e.FieldTypeButtons->button(fieldtype::kWater)->setChecked(true);
  }

  static TFieldType& Cell(int x, int z) { return FieldAt(Map, x, z); }
  bool Painted(int x, int z) const {
    return Cell(x, z).FieldType == fieldtype::kWater &&
           Cell(x, z).Texture == editor().TextureCaption(texture);
  }
  static const TToolState& Tools() { return editor().Tools().State(); }
  static TToolBar& Bar() { return editor().ToolBar(); }
  static TStatusLine& Status() { return editor().StatusLine(); }
  // A shortcut pressed over the view; shortcuts reach only the active window.
  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    editor().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor()));
    QTest::keyClick(view(), static_cast<Qt::Key>(key), modifiers);
  }
  static void Click(int x, int z, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(view(), Qt::LeftButton, modifiers, CellCentre(x, z));
  }
  static void Drag(int fromX, int fromZ, int toX, int toZ) {
    QTest::mouseMove(view(), CellCentre(fromX, fromZ));
    QTest::mousePress(view(), Qt::LeftButton, {}, CellCentre(fromX, fromZ));
    QTest::mouseMove(view(), CellCentre(toX, toZ));
    QTest::mouseRelease(view(), Qt::LeftButton, {}, CellCentre(toX, toZ));
  }
  // The view as the screen shows it after a few frames.
  static QImage Picture() {
    EXPECT_TRUE(editortest::WaitFrames(editor(), 3));
    return view()->screen()->grabWindow(view()->winId()).toImage();
  }

  int texture = 0;
};

TEST_F(VortEditTools, BrushPaintsEveryClickAndEveryCellOfAFastDragWithoutWaitingForFrames) {
  const int steps = editor().Document().StepCount();
  // Quick clicks, no frame drawn between them: each paints its cell.
  const int clicks[][2] = {{2, 2},  {5, 2}, {8, 3},  {11, 4}, {14, 5},
                           {17, 6}, {3, 9}, {6, 12}, {9, 15}, {12, 18}};
  for (const auto& click : clicks) {
    Click(click[0], click[1]);
  }
  for (const auto& click : clicks) {
    EXPECT_TRUE(Painted(click[0], click[1])) << click[0] << "," << click[1];
  }
  EXPECT_EQ(editor().Document().StepCount(), steps + 10);

  // One sample across the map: every cell on the line between, one undo step.
  Drag(2, 16, 18, 11);
  for (const TCellPos cell : maptools::LineCells({2, 16}, {18, 11})) {
    EXPECT_TRUE(Painted(cell.X, cell.Z)) << cell.X << "," << cell.Z;
  }
  EXPECT_EQ(editor().Document().StepCount(), steps + 11);

  // Size 3 from its shortcut, in the corner: the part on the map.
  Key(Qt::Key_3);
  EXPECT_EQ(Tools().BrushSize, 3);
  Click(0, 0);
  EXPECT_TRUE(Painted(0, 0) && Painted(1, 1) && Painted(0, 1) && Painted(1, 0));
  EXPECT_FALSE(Painted(2, 0));
}

TEST_F(VortEditTools, RectangleIsShownWhileDraggedAndPaintedOnRelease) {
  Key(Qt::Key_U);
  ASSERT_STREQ(editor().Tools().Active().Info().Id, "ToolRectangle");
  // The cell under the pointer is marked: the pictures compared have it on the same cell.
  QTest::mouseMove(view(), CellCentre(9, 11));
  const QImage before = Picture();
  QTest::mouseMove(view(), CellCentre(12, 14));
  QTest::mousePress(view(), Qt::LeftButton, {}, CellCentre(12, 14));
  QTest::mouseMove(view(), CellCentre(9, 11));
  EXPECT_FALSE(Painted(10, 12));
  EXPECT_NE(Picture(), before);  // the outline
  QTest::mouseRelease(view(), Qt::LeftButton, {}, CellCentre(9, 11));
  for (int x = 8; x <= 13; ++x) {
    for (int z = 10; z <= 15; ++z) {
      EXPECT_EQ(Painted(x, z), x >= 9 && x <= 12 && z >= 11 && z <= 14) << x << "," << z;
    }
  }
  editor().Document().Undo();
  EXPECT_FALSE(Painted(12, 14));
  EXPECT_EQ(Picture(), before);
}

TEST_F(VortEditTools, BucketFillStopsAtOtherCellsAndAMatchingAreaIsNoStep) {
  for (int z = 1; z < 20; ++z) {
    Cell(10, z).FieldType = fieldtype::kBlock;  // a wall down the middle
  }
  Key(Qt::Key_K);
  Click(4, 7);
  EXPECT_TRUE(Painted(1, 1) && Painted(9, 19) && Painted(4, 7));
  EXPECT_FALSE(Painted(11, 5));
  EXPECT_FALSE(Painted(0, 0));
  const int steps = editor().Document().StepCount();
  Click(2, 2);
  EXPECT_EQ(editor().Document().StepCount(), steps);
}

TEST_F(VortEditTools, EyedropperAndAltClickTakeTheCellIntoThePalettes) {
  Key(Qt::Key_I);
  Click(0, 5);
  EXPECT_EQ(editor().SelectedTexture(), editor().TextureCaption(1));
  EXPECT_EQ(editor().SelectedFieldType(), fieldtype::kBlock);
  EXPECT_EQ(Cell(0, 5).FieldType, fieldtype::kBlock);

  // With the brush, Alt+click takes instead of painting.
  Key(Qt::Key_B);
  Click(6, 6, Qt::AltModifier);
  EXPECT_EQ(editor().SelectedTexture(), editor().TextureCaption(0));
  EXPECT_EQ(editor().SelectedFieldType(), fieldtype::kFloor);
  EXPECT_EQ(Cell(6, 6).FieldType, fieldtype::kFloor);
}

TEST_F(VortEditTools, SelectCopyRotateAndPasteWhereThePointerIs) {
  Cell(3, 2).Object = "baum.3ds";
  Cell(4, 2).FieldType = fieldtype::kBombable;
  Key(Qt::Key_A);
  Drag(2, 2, 4, 3);  // 3 x 2 cells
  ASSERT_TRUE(Tools().Selection);
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Tools().Clipboard.Width(), 3);

  Key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(Tools().Pasting);
  Key(Qt::Key_R);
  EXPECT_EQ(Tools().Clipboard.Width(), 2);
  QTest::mouseMove(view(), CellCentre(10, 10));
  const int steps = editor().Document().StepCount();
  Click(10, 10);
  EXPECT_EQ(editor().Document().StepCount(), steps + 1);
  // Turned clockwise around the pointer: the top row became the right column.
  EXPECT_EQ(Cell(10, 10).Object, "baum.3ds");
  EXPECT_EQ(Cell(10, 11).FieldType, fieldtype::kBombable);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Tools().Pasting);

  // Delete with a selection removes the objects in it and nothing else.
  Key(Qt::Key_A);
  Drag(9, 8, 11, 11);
  Key(Qt::Key_Delete);
  EXPECT_TRUE(Cell(10, 10).Object.empty());
  EXPECT_EQ(Cell(3, 2).Object, "baum.3ds");
  EXPECT_EQ(Cell(10, 11).FieldType, fieldtype::kBombable);
}

TEST_F(VortEditTools, SymmetryRepeatsStrokesAndGivesEachQuadrantItsPlayer) {
  Key(Qt::Key_3, Qt::AltModifier);
  ASSERT_EQ(Tools().Symmetry, TSymmetry::FourWay);
  Click(3, 4);
  EXPECT_TRUE(Painted(3, 4) && Painted(17, 4) && Painted(3, 16) && Painted(17, 16));
  editor().Document().Undo();
  EXPECT_FALSE(Painted(17, 16));

  PointAt(2, 3);
  editor().Spieler11->trigger();
  EXPECT_EQ(Cell(2, 3).Special, 1);
  EXPECT_EQ(Cell(18, 3).Special, 2);
  EXPECT_EQ(Cell(18, 17).Special, 3);
  EXPECT_EQ(Cell(2, 17).Special, 4);
}

TEST_F(VortEditTools, ItemToolPutsItsItemOnEveryImageAndDeleteTakesItAgain) {
  // The menu offers the four items with their own textures as icons, and the eraser.
  ASSERT_EQ(Bar().ItemActions.size(), 5u);
  EXPECT_TRUE(Bar().Menu->actions().contains(Bar().ItemMenu->menuAction()));
  QList<QImage> icons;
  for (QAction* item : Bar().ItemActions) {
    icons << item->icon().pixmap(32).toImage();
    EXPECT_FALSE(icons.back().isNull());
    EXPECT_EQ(icons.count(icons.back()), 1) << item->text().toStdString();
  }
  Cell(3, 2).Special = 2;
  Cell(4, 2).FieldType = fieldtype::kBlock;
  Key(Qt::Key_3, Qt::AltModifier);
  Key(Qt::Key_P);
  EXPECT_STREQ(editor().Tools().Active().Info().Id, "ToolItem");
  Bar().ItemActions[1]->trigger();
  EXPECT_STREQ(editor().Tools().Active().Info().Id, "ToolItem");
  EXPECT_TRUE(Bar().ToolActions[5]->isChecked());
  EXPECT_TRUE(Status().ToolLabel->text().contains(QStringLiteral("Gegenstand: Extra Reichweite")))
      << Status().ToolLabel->text().toStdString();

  // A drag is one step: floor cells and their images take the item; the start point and the
  // block keep what they are, and their images, floor, take it.
  const int steps = editor().Document().StepCount();
  Drag(1, 2, 5, 2);
  EXPECT_EQ(editor().Document().StepCount(), steps + 1);
  for (const int x : {1, 2, 5}) {
    for (const TSymmetricCell at : SymmetricCells(TSymmetry::FourWay, 21, {x, 2})) {
      EXPECT_EQ(Cell(at.At.X, at.At.Z).Special, special::kItemRange) << at.At.X << "," << at.At.Z;
    }
  }
  EXPECT_EQ(Cell(3, 2).Special, 2);
  EXPECT_EQ(Cell(4, 2).Special, special::kNone);
  EXPECT_EQ(Cell(17, 2).Special, special::kItemRange);
  EXPECT_EQ(Cell(16, 2).Special, special::kItemRange);

  // Delete on the marked cell takes its item and its images' items.
  PointAt(2, 2);
  Key(Qt::Key_Delete);
  EXPECT_EQ(Cell(2, 2).Special, special::kNone);
  EXPECT_EQ(Cell(18, 18).Special, special::kNone);
  EXPECT_EQ(Cell(1, 2).Special, special::kItemRange);
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Cell(1, 2).Special, special::kNone);
  EXPECT_EQ(Cell(3, 2).Special, 2);

  editor().SetLanguage(QStringLiteral("ENG"));
  EXPECT_EQ(Bar().ItemMenu->title(), QStringLiteral("Items"));
  EXPECT_TRUE(Status().ToolLabel->text().contains(QStringLiteral("Item: range item")));
  editor().SetLanguage(QStringLiteral("GER"));
}

TEST_F(VortEditTools, FitShowsABigMapAndCtrlWheelZoomsTowardsThePointer) {
  SetMapSize(Map, 150);
  Key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_GT(Access::CameraDistance(editor()), 100);
  for (const float corner : {0.0f, 150.0f}) {
    const QPointF seen = editortest::ProjectGroundPoint(editor(), corner, corner);
    EXPECT_TRUE(seen.x() > 0 && seen.x() < view()->width() && seen.y() > 0 &&
                seen.y() < view()->height());
  }
  // Ctrl+wheel up brings the cell under the pointer nearer and keeps it there.
  const QPoint pointer = CellCentre(30, 100);
  const int distance = Access::CameraDistance(editor());
  QWheelEvent wheel(pointer, view()->mapToGlobal(pointer), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view(), &wheel);
  EXPECT_LT(Access::CameraDistance(editor()), distance);
  EXPECT_LE((CellCentre(30, 100) - pointer).manhattanLength(), 2);
}

TEST_F(VortEditTools, StatusBarGridAndObjectModeSpeakTheWindowsLanguage) {
  Cell(3, 4).Object = "fass.3ds";
  Cell(3, 4).Special = 2;
  QTest::mouseMove(view(), CellCentre(3, 4));
  const QString german = Status().CellLabel->text();
  EXPECT_TRUE(german.startsWith(QStringLiteral("Feld 3, 4: Textur "))) << german.toStdString();
  EXPECT_TRUE(german.contains(QStringLiteral("Boden, Objekt fass.3ds, Startpunkt Spieler 2")))
      << german.toStdString();
  EXPECT_TRUE(Status().ToolLabel->text().contains(QStringLiteral("Karte 21 × 21")));
  EXPECT_TRUE(Status().ToolLabel->text().contains(QStringLiteral("Pinsel 1 × 1")));

  editor().SetLanguage(QStringLiteral("ENG"));
  EXPECT_EQ(Bar().Menu->title(), QStringLiteral("Tools"));
  EXPECT_TRUE(Status().CellLabel->text().contains(QStringLiteral("Floor, object fass.3ds")));
  EXPECT_TRUE(Bar().ToolActions[0]->toolTip().contains(QStringLiteral("(B)")));
  QTest::mouseClick(editor().Button1, Qt::LeftButton);
  EXPECT_TRUE(editor().Button1->isChecked());
  EXPECT_TRUE(Status().ToolLabel->text().contains(QStringLiteral("Object mode")));
  QTest::mouseClick(editor().Button1, Qt::LeftButton);
  EXPECT_FALSE(editor().Button1->isChecked());
  editor().SetLanguage(QStringLiteral("GER"));
  EXPECT_EQ(Bar().Menu->title(), QStringLiteral("Werkzeuge"));

  // The grid is drawn over the map while on, and the picture is the same as before once off.
  QTest::mouseMove(view(), QPoint(2, 2));
  const QImage plain = Picture();
  Key(Qt::Key_G);
  EXPECT_NE(Picture(), plain);
  Key(Qt::Key_G);
  EXPECT_EQ(Picture(), plain);
  EXPECT_EQ(Map.Fields.size(), 21u);
}

TEST_F(VortEditTools, ADoubleClickLeavesTheCellAsItWasAndItsStartPointIsOneStep) {
  // The brush holds a block: the double click's clicks must not put it on the cell.
  editor().FieldTypeButtons->button(fieldtype::kBlock)->setChecked(true);
  const TFieldType before = Cell(6, 7);
  const int steps = editor().Document().StepCount();
  PointAt(6, 7);
  QTest::mouseDClick(view(), Qt::LeftButton, {}, CellCentre(6, 7));
  ASSERT_TRUE(QTest::qWaitFor([] { return editor().MapPopUp->isVisible(); }, 5000));
  EXPECT_EQ(Cell(6, 7), before);
  editor().Spieler11->trigger();
  editor().MapPopUp->close();
  QTest::mouseRelease(view(), Qt::LeftButton, {}, CellCentre(6, 7));
  TFieldType started = before;
  started.Special = 1;
  EXPECT_EQ(Cell(6, 7), started);
  EXPECT_EQ(editor().Document().StepCount(), steps + 1);
  editor().UndoAction->trigger();
  EXPECT_EQ(Cell(6, 7), before);
}

TEST_F(VortEditTools, PaintThatChangesNothingIsNoStepAndAStrokeJoinsOnlyCellsOverTheMap) {
  // The cell's own texture and field type: nothing changes, nothing is modified.
  editor().TextureListView->setCurrentRow(0);
  editor().FieldTypeButtons->button(fieldtype::kFloor)->setChecked(true);
  const int steps = editor().Document().StepCount();
  const bool modified = editor().Document().Modified();
  const QString caption = editor().windowTitle();
  Click(5, 5);
  Drag(5, 6, 9, 6);
  EXPECT_EQ(editor().Document().StepCount(), steps);
  EXPECT_EQ(editor().Document().Modified(), modified);
  EXPECT_EQ(editor().windowTitle(), caption);

  // Pressed at 3,5, dragged to 1,5, off the map and back at 1,15: the cells between were never
  // under the pointer.
  editor().TextureListView->setCurrentRow(texture);
  editor().FieldTypeButtons->button(fieldtype::kWater)->setChecked(true);
  QTest::mouseMove(view(), CellCentre(3, 5));
  QTest::mousePress(view(), Qt::LeftButton, {}, CellCentre(3, 5));
  QTest::mouseMove(view(), CellCentre(1, 5));
  QTest::mouseMove(view(), QPoint(2, 2));
  ASSERT_FALSE(editor().Tools().Hover());
  QTest::mouseMove(view(), CellCentre(1, 15));
  QTest::mouseRelease(view(), Qt::LeftButton, {}, CellCentre(1, 15));
  EXPECT_TRUE(Painted(3, 5) && Painted(2, 5) && Painted(1, 5) && Painted(1, 15));
  for (int z = 6; z <= 14; ++z) {
    EXPECT_FALSE(Painted(1, z)) << "1," << z;
  }
  EXPECT_EQ(editor().Document().StepCount(), steps + 1);
}

TEST_F(VortEditTools, StatusBarShowsWhatHidesThings) {
  const QLabel& shown = *Status().ViewLabel;
  QTest::mouseMove(view(), CellCentre(4, 4));
  ASSERT_TRUE(Game.Shadows && ShowObjects && !Map.Mirror && !Map.UnderWater);
  EXPECT_EQ(shown.text(), QStringLiteral("Schatten (S)"));
  // Each switch as the user reaches it, and what the status bar says then.
  const struct {
    std::function<void()> flip;
    const char* says;
  } switches[] = {
      {[] { Key(Qt::Key_M); }, "Spiegelung (M)"},
      {[] { Key(Qt::Key_O); }, "Objekte ausgeblendet (O)"},
      {[] { QTest::mouseClick(editor().UnderWaterCheckBox, Qt::LeftButton); }, "Unterwasser"},
  };
  for (const auto& viewSwitch : switches) {
    viewSwitch.flip();
    EXPECT_TRUE(shown.text().contains(QString::fromUtf8(viewSwitch.says))) << viewSwitch.says;
  }
  Key(Qt::Key_S);
  EXPECT_EQ(shown.text(),
            QStringLiteral("Spiegelung (M)  |  Objekte ausgeblendet (O)  |  Unterwasser"));
  editor().SetLanguage(QStringLiteral("ENG"));
  EXPECT_EQ(shown.text(), QStringLiteral("Mirror (M)  |  Objects hidden (O)  |  Under water"));
  for (const auto& viewSwitch : switches) {
    viewSwitch.flip();
  }
  Key(Qt::Key_S);
  EXPECT_EQ(shown.text(), QStringLiteral("Shadows (S)"));
  editor().SetLanguage(QStringLiteral("GER"));
}

}  // namespace
