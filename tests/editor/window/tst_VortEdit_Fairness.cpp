// "Fairness" in the real window: F8 shows each player's figures and the findings, which follow
// edits and the tools' symmetry; a click on a finding takes the view to its cell; T lays the
// territories over the view, and the picture is the old one again once the overlay is off.

#include "tests/editor/window/EditorTestSupport.h"
#include "tests/support/TestSupport.h"

#include "editor/document/MapDocument.h"
#include "editor/window/VortEdit_FairnessPanel.h"
#include "editor/window/VortEdit_ToolBar.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapFile.h"
#include "game/FusewickMapOps.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class VortEditFairness : public editortest::SharedEditorTest {
 protected:
  void SetUpCase() override {
    // The start points in the corners, numbered as the four-way symmetry numbers its quadrants.
    editortest::OpenStartPointsMap(editor(), sFolder.File("fair.vmp"),
                                   {{2, 2}, {18, 2}, {18, 18}, {2, 18}});
    Panel().hide();
    if (Panel().OverlayAction()->isChecked()) {
      Panel().OverlayAction()->trigger();
    }
  }

  static TFairnessPanel& Panel() { return *editor().FindPanel<TFairnessPanel>(); }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    editor().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor()));
    QTest::keyClick(view(), key, modifiers);
  }
  // Lets the coalesced analysis after an edit run.
  static void Settle() { ASSERT_TRUE(editortest::WaitFrames(editor(), 2)); }
  static QString Cell(const QAbstractItemModel& model, int row, int column) {
    return model.index(row, column).data().toString();
  }
  static QImage Picture() {
    EXPECT_TRUE(editortest::WaitFrames(editor(), 3));
    return view()->screen()->grabWindow(view()->winId()).toImage();
  }

 private:
  static inline testsupport::TempDir sFolder;
};

}  // namespace

TEST_F(VortEditFairness, F8ShowsThePlayersFiguresThatFollowEditsAndAClickGoesToAFinding) {
  TVortEditor& e = editor();
  TFairnessPanel& panel = Panel();
  EXPECT_TRUE(e.Karte1->actions().contains(panel.ShowAction()));
  Key(Qt::Key_F8);
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isVisible(); }));
  Settle();
  const QAbstractItemModel& players = *panel.PlayerView->model();
  ASSERT_EQ(players.rowCount(), 4);
  EXPECT_EQ(players.headerData(4, Qt::Horizontal).toString(), u"Gebiet"_s);
  EXPECT_EQ(Cell(players, 2, 1), u"18,18"_s);
  const QString territory = Cell(players, 0, 4);
  EXPECT_EQ(Cell(players, 3, 4), territory) << "the corners are alike";
  EXPECT_EQ(panel.FindingView->model()->rowCount(), 0);

  // Player 1 nearer the middle: a larger territory, the table follows the edit.
  e.Document().PlaceStartPoint(TSymmetry::Off, {5, 5}, 1);
  Settle();
  EXPECT_EQ(Cell(players, 0, 1), u"5,5"_s);
  EXPECT_GT(Cell(players, 0, 4).toInt(), territory.toInt());
  EXPECT_TRUE(panel.SummaryLabel->text().startsWith(u"4 Spieler, "_s));

  // Under the four-way symmetry the start point breaks it; a click takes the view there.
  Key(Qt::Key_3, Qt::AltModifier);
  Settle();
  QTreeView& list = *panel.FindingView;
  ASSERT_GE(list.model()->rowCount(), 1);
  int row = 0;
  while (row < list.model()->rowCount() && Cell(*list.model(), row, 1) != u"5, 5"_s) ++row;
  ASSERT_LT(row, list.model()->rowCount());
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    list.visualRect(list.model()->index(row, 2)).center());
  Settle();
  const QPoint middle(view()->width() / 2, view()->height() / 2);
  EXPECT_LE((CellCentre(5, 5) - middle).manhattanLength(), 2);

  e.SetLanguage(u"ENG"_s);
  EXPECT_EQ(players.headerData(4, Qt::Horizontal).toString(), u"territory"_s);
  EXPECT_TRUE(panel.SummaryLabel->text().startsWith(u"4 players, "_s));
  e.SetLanguage(u"GER"_s);
}

TEST_F(VortEditFairness, TerritoriesLieOverTheViewOnlyWhileTheOverlayIsOn) {
  TVortEditor& e = editor();
  QAction& overlay = *Panel().OverlayAction();
  EXPECT_TRUE(e.ToolBar().Menu->actions().contains(&overlay));
  EXPECT_EQ(overlay.text(), u"Gebiete"_s);
  QTest::mouseMove(view(), QPoint(2, 2));
  const QImage plain = Picture();

  Key(Qt::Key_T);
  ASSERT_TRUE(overlay.isChecked());
  EXPECT_FALSE(Panel().isVisible()) << "the overlay needs no panel";
  const QImage tinted = Picture();
  EXPECT_NE(tinted, plain);

  // Player 1's quarter in red, over the floor the plain picture shows there.
  const QPoint corner = CellCentre(8, 8) * view()->devicePixelRatio();
  const QColor before = plain.pixelColor(corner);
  const QColor after = tinted.pixelColor(corner);
  EXPECT_GT(after.red() - after.blue(), before.red() - before.blue() + 20)
      << before.name().toStdString() << " " << after.name().toStdString();

  // It follows edits: player 1 moves, the picture changes.
  e.Document().PlaceStartPoint(TSymmetry::Off, {9, 9}, 1);
  Settle();
  EXPECT_NE(Picture(), tinted);
  e.Document().Undo();
  Settle();
  EXPECT_EQ(Picture(), tinted);

  Key(Qt::Key_T);
  EXPECT_FALSE(overlay.isChecked());
  EXPECT_EQ(Picture(), plain);
}
