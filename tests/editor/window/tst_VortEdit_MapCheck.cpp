// "Karte prüfen" in the real window: F7 shows the findings beside the view, the list follows
// edits, undo and the language, and a double click takes the view to a finding's cell and marks it.

#include "tests/editor/window/EditorTestSupport.h"
#include "tests/support/TestSupport.h"

#include "editor/document/MapDocument.h"
#include "editor/window/VortEdit_MapCheckPanel.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapFile.h"
#include "game/FusewickMapOps.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class VortEditMapCheck : public editortest::SharedEditorTest {
 protected:
  void SetUpCase() override {
    // A map without findings, opened from its file: every player has a start point.
    editortest::OpenStartPointsMap(editor(), sFolder.File("clean.vmp"),
                                   {{2, 2}, {18, 2}, {2, 18}, {18, 18}});
    editor().FindPanel<TMapCheckPanel>()->hide();
  }

  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    editor().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor()));
    QTest::keyClick(view(), key, modifiers);
  }

  // The rows as shown: kind, cell, message.
  static QStringList Rows() {
    const QAbstractItemModel& model = *editor().FindPanel<TMapCheckPanel>()->FindingView->model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
      QStringList columns;
      for (int column = 0; column < model.columnCount(); ++column) {
        columns << model.index(row, column).data().toString();
      }
      rows << columns.join(u" | "_s);
    }
    return rows;
  }

  // Lets the coalesced check after an edit run.
  static void Settle() { ASSERT_TRUE(editortest::WaitFrames(editor(), 2)); }

  static QString Summary() { return editor().FindPanel<TMapCheckPanel>()->SummaryLabel->text(); }

 private:
  static inline testsupport::TempDir sFolder;
};

TEST_F(VortEditMapCheck, AMessageWrapsInANarrowPanelInsteadOfEndingInDots) {
  TVortEditor& e = editor();
  TMapCheckPanel& panel = *e.FindPanel<TMapCheckPanel>();
  e.Document().PaintLine(TSymmetry::Off, {0, 5}, {0, 5}, 1,
                         {e.TextureCaption(0), fieldtype::kFloor}, e.Document().BeginStroke());
  Key(Qt::Key_F7);
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isVisible(); }));
  e.resizeDocks({&panel}, {220}, Qt::Horizontal);
  Settle();
  ASSERT_TRUE(editortest::WaitFrames(e, 2));
  ASSERT_GE(panel.FindingView->model()->rowCount(), 1);
  const QModelIndex message = panel.FindingView->model()->index(0, 2);
  const int line = panel.FindingView->fontMetrics().lineSpacing();
  EXPECT_GT(panel.FindingView->visualRect(message).height(), line * 3 / 2);
}

}  // namespace

TEST_F(VortEditMapCheck, F7ListsTheFindingsThatFollowEditsUndoAndTheLanguage) {
  TVortEditor& e = editor();
  TMapCheckPanel& panel = *e.FindPanel<TMapCheckPanel>();
  QAction* item = panel.CheckAction();
  const QList<QAction*> items = e.Karte1->actions();
  // After the existing items and a separator, the first of the panels' items, before Quit.
  const qsizetype at = items.indexOf(item);
  ASSERT_GE(at, 1);
  EXPECT_TRUE(items[at - 1]->isSeparator());
  EXPECT_GT(at, items.indexOf(e.Speichernunter1));
  EXPECT_LT(at, items.indexOf(e.QuitSeparator));
  EXPECT_EQ(items.back(), e.Programmbeenden1);
  EXPECT_EQ(item->text(), u"Karte &prüfen"_s);
  ASSERT_FALSE(panel.isVisible());

  Key(Qt::Key_F7);
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isVisible(); }));
  EXPECT_EQ(e.dockWidgetArea(&panel), Qt::LeftDockWidgetArea);
  EXPECT_EQ(panel.windowTitle(), u"Karte prüfen"_s);
  EXPECT_EQ(Rows(), QStringList());
  EXPECT_EQ(Summary(), u"Keine Fehler und keine Warnungen"_s);

  // A floor cell in the border lets players walk off. Edits in a row are checked once, after the
  // last.
  int checks = 0;
  const QObject counter;  // the count goes with the test
  QObject::connect(panel.FindingView->model(), &QAbstractItemModel::modelReset, &counter,
                   [&checks] { ++checks; });
  e.Document().PaintLine(TSymmetry::Off, {0, 5}, {0, 5}, 1,
                         {e.TextureCaption(0), fieldtype::kFloor}, e.Document().BeginStroke());
  e.Document().PlaceStartPoint(TSymmetry::Off, {18, 18}, 1);
  Settle();
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(Rows(),
            (QStringList{u"Fehler | 0, 5 | der äußere Ring ist offen: Spieler können hier die "
                         u"Karte verlassen"_s,
                         u"Warnung |  | Spieler 4 hat keinen Startpunkt"_s,
                         u"Warnung |  | die Gebiete sind ungleich groß (Zellen): Spieler 3 hat "
                         u"126, Spieler 1 nur 81"_s}))
      << Rows().join(u"\n"_s).toStdString();
  EXPECT_EQ(Summary(), u"1 Fehler, 2 Warnungen"_s);

  e.English1->trigger();
  EXPECT_EQ(item->text(), u"&Check map"_s);
  EXPECT_EQ(panel.windowTitle(), u"Check map"_s);
  EXPECT_EQ(panel.FindingView->model()->headerData(2, Qt::Horizontal).toString(), u"Message"_s);
  EXPECT_EQ(Rows().value(1), u"Warning |  | player 4 has no start point"_s);
  EXPECT_EQ(Summary(), u"1 error, 2 warnings"_s);

  Key(Qt::Key_Z, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(Rows().size(), 1) << "the start point came back";
  Key(Qt::Key_Z, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(Rows(), QStringList());
  EXPECT_EQ(Summary(), u"No errors and no warnings"_s);

  // A closed list does no work; shown again, it checks what changed meanwhile.
  panel.hide();
  e.Document().PlaceStartPoint(TSymmetry::Off, {2, 2}, 2);
  Settle();
  EXPECT_EQ(Rows(), QStringList());
  item->trigger();
  EXPECT_EQ(Rows().size(), 2) << "player 1 has no start point; player 3's corner is the smallest";
}

TEST_F(VortEditMapCheck, DoubleClickTakesTheViewToTheCellAndMarksItUntilUndoFixesIt) {
  TVortEditor& e = editor();
  TMapCheckPanel& panel = *e.FindPanel<TMapCheckPanel>();
  const int distance = TVortEditorTestAccess::CameraDistance(e);
  e.Document().PaintLine(TSymmetry::Off, {20, 13}, {20, 13}, 1,
                         {e.TextureCaption(0), fieldtype::kWater}, e.Document().BeginStroke());
  panel.CheckAction()->trigger();
  // The view has become narrower; the pick needs a frame drawn at the new size.
  Settle();
  ASSERT_EQ(Rows().size(), 1);
  EXPECT_EQ(panel.MarkedCell(), std::nullopt);

  QTreeView& list = *panel.FindingView;
  const QRect row = list.visualRect(list.model()->index(0, 2));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(panel.MarkedCell(), (TMapCell{20, 13}));
  // The pick in the middle of the view finds the cell.
  const QPoint middle(view()->width() / 2, view()->height() / 2);
  EXPECT_LE((CellCentre(20, 13) - middle).manhattanLength(), 2);
  QTest::mouseMove(view(), middle);
  ASSERT_TRUE(editortest::WaitFrames(e, 2));
  EXPECT_EQ(SelectedField, &FieldAt(Map, 20, 13));
  EXPECT_EQ(TVortEditorTestAccess::CameraDistance(e), distance);

  // Other edits keep the mark; undoing the water fixes the finding and the mark goes with it.
  e.Document().SetAuthor("Bert");
  Settle();
  EXPECT_EQ(panel.MarkedCell(), (TMapCell{20, 13}));
  e.Document().Undo();
  Settle();
  EXPECT_EQ(panel.MarkedCell(), (TMapCell{20, 13}));
  e.UndoAction->trigger();
  Settle();
  EXPECT_EQ(Rows(), QStringList());
  EXPECT_EQ(panel.MarkedCell(), std::nullopt);
}

TEST_F(VortEditMapCheck, ChecksUnderTheSymmetryChosenForTheTools) {
  TVortEditor& e = editor();
  e.FindPanel<TMapCheckPanel>()->CheckAction()->trigger();
  ASSERT_EQ(Rows(), QStringList());
  // The map numbers its bottom corners 3 and 4 the other way round from the four-way symmetry's
  // quadrants; mirrored left and right, each start point's image is a start point.
  Key(Qt::Key_1, Qt::AltModifier);
  Settle();
  EXPECT_EQ(Rows(), QStringList());
  Key(Qt::Key_3, Qt::AltModifier);
  Settle();
  ASSERT_EQ(Rows().size(), 4) << Rows().join(u"\n"_s).toStdString();
  EXPECT_EQ(Rows()[0].toStdString(),
            u"Warnung | 2, 2 | nicht symmetrisch: das Gegenstück 18,18 des Startpunkts von Spieler "
            u"1 ist nicht der Startpunkt von Spieler 3"_s.toStdString());
  Key(Qt::Key_0, Qt::AltModifier);
  Settle();
  EXPECT_EQ(Rows(), QStringList());
}
