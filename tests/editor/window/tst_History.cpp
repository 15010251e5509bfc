// Undo and redo through the real window: a drag stroke is one step walked with the shortcuts, the
// map page's controls follow what comes back, and views are no steps. Every kind of edit going
// back and forth is the document's own test.

#include "tests/editor/window/EditorTestSupport.h"
#include "tests/support/TestSupport.h"

#include "editor/document/MapDocument.h"
#include "editor/window/VortEdit_HistoryPanel.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapFile.h"
#include "game/FusewickMapOps.h"
#include "render/FusewickFX.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using editortest::Still;

namespace {

class VortEditHistory : public editortest::SharedEditorTest {
 protected:
  void SetUpCase() override {
    // Each case starts on a map opened from a file: a history of its own, the controls showing
    // that map, the camera as the window opened.
    TVortEditor& e = editor();
    TMap start = editortest::PaletteStartMap(e);
    start.Author = "Anna";
    SaveMap(start, sFolder.File("start.vmp"));
    e.Document().Open(QString::fromStdString(sFolder.File("start.vmp")));
    TVortEditorTestAccess::CameraDistance(e) = 40;
    TVortEditorTestAccess::ScrollX(e) = 0;
    TVortEditorTestAccess::ScrollZ(e) = 0;
  }

  // One press of the left button dragged along a row of cells.
  static void Stroke(int texture, int fieldType, int z, int fromX, int toX) {
    TVortEditor& e = editor();
    e.TextureListView->setCurrentRow(texture);
    e.FieldTypeButtons->button(fieldType)->setChecked(true);
    PointAt(fromX, z);
    QTest::mousePress(view(), Qt::LeftButton, {}, CellCentre(fromX, z));
    ASSERT_TRUE(editortest::WaitFrames(e, 2));
    for (int x = fromX; x <= toX; ++x) {
      QTest::mouseMove(view(), CellCentre(x, z));
      ASSERT_TRUE(editortest::WaitFrames(e, 2));
    }
    QTest::mouseRelease(view(), Qt::LeftButton, {}, CellCentre(toX, z));
    ASSERT_TRUE(editortest::WaitFrames(e, 1));
  }

  // A shortcut pressed over the view; shortcuts reach only the active window, which another
  // program on the same display may have taken meanwhile.
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    editor().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor()));
    QTest::keyClick(view(), key, modifiers);
  }

 private:
  static inline testsupport::TempDir sFolder;
};

}  // namespace

TEST_F(VortEditHistory, ADragStrokeIsOneStepAndTheKeysWalkTheHistory) {
  TVortEditor& e = editor();
  const TMap start = Still(Map);
  EXPECT_FALSE(e.UndoAction->isEnabled());
  EXPECT_FALSE(e.RedoAction->isEnabled());

  Stroke(2, fieldtype::kWater, 5, 3, 9);
  const TMap afterFirst = Still(Map);
  ASSERT_EQ(FieldAt(Map, 6, 5).Texture, e.TextureCaption(2));
  // The second stroke goes back over cells of the first.
  Stroke(3, fieldtype::kBombable, 5, 7, 12);
  const TMap afterSecond = Still(Map);
  EXPECT_EQ(e.Document().StepCount(), 2);
  EXPECT_TRUE(e.UndoAction->isEnabled());

  Key(Qt::Key_Z);
  EXPECT_EQ(Still(Map), afterFirst);
  Key(Qt::Key_Z);
  EXPECT_EQ(Still(Map), start);
  EXPECT_FALSE(e.UndoAction->isEnabled());
  EXPECT_TRUE(e.RedoAction->isEnabled());
  Key(Qt::Key_Y);
  EXPECT_EQ(Still(Map), afterFirst);
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Still(Map), afterSecond);
  EXPECT_FALSE(e.RedoAction->isEnabled());

  // A new change after an undo drops what could have been made again.
  Key(Qt::Key_Z);
  Stroke(1, fieldtype::kFloor, 9, 2, 4);
  EXPECT_EQ(e.Document().StepCount(), 2);
  EXPECT_FALSE(e.RedoAction->isEnabled());
}

TEST_F(VortEditHistory, TheHistoryPanelNamesTheStepsAndAClickGoesToOne) {
  TVortEditor& e = editor();
  const TMap start = Still(Map);
  Stroke(2, fieldtype::kWater, 5, 3, 6);
  const TMap afterStroke = Still(Map);
  e.Document().BucketFill(TSymmetry::Off, {9, 9}, {e.TextureCaption(3), fieldtype::kFloor});
  const TMap afterFill = Still(Map);

  Key(Qt::Key_F9, Qt::NoModifier);
  auto* panel = e.FindPanel<THistoryPanel>();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
  QListView& steps = *panel->StepView;
  const auto rows = [&steps] {
    QStringList texts;
    for (int row = 0; row < steps.model()->rowCount(); ++row) {
      texts << steps.model()->index(row, 0).data().toString();
    }
    return texts;
  };
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("Anfang"), QStringLiteral("Pinsel"),
                                 QString::fromUtf8("Füllen")}));
  const auto click = [&steps](int row) {
    QTest::mouseClick(steps.viewport(), Qt::LeftButton, {},
                      steps.visualRect(steps.model()->index(row, 0)).center());
  };
  click(1);
  EXPECT_EQ(Still(Map), afterStroke);
  click(0);
  EXPECT_EQ(Still(Map), start);
  click(2);
  EXPECT_EQ(Still(Map), afterFill);
  EXPECT_EQ(steps.currentIndex().row(), 2);
  click(1);
  EXPECT_TRUE(e.RedoAction->isEnabled()) << "the list goes back as undo does";

  e.English1->trigger();
  EXPECT_EQ(rows(), (QStringList{QStringLiteral("Beginning"), QStringLiteral("Brush"),
                                 QStringLiteral("Bucket fill")}));
  EXPECT_EQ(panel->windowTitle(), QStringLiteral("History"));
  e.Deutsch1->trigger();
  panel->hide();
}

TEST_F(VortEditHistory, TheMapPagesControlsFollowWhatComesBack) {
  TVortEditor& e = editor();
  const struct {
    const char* name;
    std::function<void()> command;
  } commands[] = {
      {"grow",
       [&] {
         e.MapSizeEdit->setText(QStringLiteral("26"));
         e.Button4->click();
       }},
      {"shrink",
       [&] {
         e.MapSizeEdit->setText(QStringLiteral("12"));
         e.Button4->click();
       }},
      {"water", [&] { QTest::mouseClick(e.WaterPlaneCheckBox, Qt::LeftButton); }},
      {"snow", [&] { QTest::mouseClick(e.SnowCheckBox, Qt::LeftButton); }},
      {"rain", [&] { QTest::mouseClick(e.RainCheckBox, Qt::LeftButton); }},
      {"under water", [&] { QTest::mouseClick(e.UnderWaterCheckBox, Qt::LeftButton); }},
      {"author",
       [&] {
         e.MapAuthor->selectAll();
         QTest::keyClicks(e.MapAuthor, QStringLiteral("Bert Neu"));
       }},
  };
  // What the controls of the map page must show for a map.
  const auto expectControls = [&e] {
    EXPECT_EQ(e.MapSizeEdit->text(), QString::number(Map.Fields.size()));
    EXPECT_EQ(e.WaterPlaneCheckBox->isChecked(), Map.WaterPlane);
    EXPECT_EQ(e.SnowCheckBox->isChecked(), Map.Snow);
    EXPECT_EQ(e.RainCheckBox->isChecked(), Map.Rain);
    EXPECT_EQ(e.UnderWaterCheckBox->isChecked(), Map.UnderWater);
    EXPECT_EQ(e.MapAuthor->text().toStdString(), Map.Author);
  };

  const TMap start = Still(Map);
  for (const auto& c : commands) {
    SCOPED_TRACE(c.name);
    const TMap before = Still(Map);
    const int steps = e.Document().StepCount();
    c.command();
    const TMap after = Still(Map);
    ASSERT_NE(after, before);
    ASSERT_EQ(e.Document().StepCount(), steps + 1);

    e.UndoAction->trigger();
    EXPECT_EQ(Still(Map), before);
    expectControls();
    e.RedoAction->trigger();
    EXPECT_EQ(Still(Map), after);
    expectControls();
    ASSERT_TRUE(editortest::WaitFrames(e, 1));
  }
  // The weather follows the boxes when they come back.
  ASSERT_TRUE(ParticleSystem);
  EXPECT_EQ(ParticleSystem->Particles.front().ParticleKind, particlekind::kRain);

  // All the way back in one go.
  while (e.UndoAction->isEnabled()) {
    e.UndoAction->trigger();
  }
  EXPECT_EQ(Still(Map), start);
  expectControls();
  ASSERT_TRUE(editortest::WaitFrames(e, 2));
}

TEST_F(VortEditHistory, ViewChangesAndNoOpsAreNoSteps) {
  TVortEditor& e = editor();
  const TMap start = Still(Map);
  PointAt(5, 5);
  for (const char key : {'m', 'o', 's', 's', 'o', 'm'}) {
    QTest::keyClick(view(), key);
  }
  QTest::keyClick(view(), Qt::Key_PageDown);
  QTest::keyClick(view(), Qt::Key_Home);
  e.Button1->click();
  e.Button1->click();
  e.Button2->click();
  e.Button2->click();
  // Tools that leave the map as it was: painting a cell with what it holds, deleting nothing.
  e.TextureListView->setCurrentRow(0);
  e.FieldTypeButtons->button(FieldAt(Map, 5, 5).FieldType)->setChecked(true);
  e.TextureListView->setCurrentRow(e.TextureListView->row(
      e.TextureListView
          ->findItems(QString::fromStdString(FieldAt(Map, 5, 5).Texture), Qt::MatchExactly)
          .value(0)));
  QTest::mousePress(view(), Qt::LeftButton, {}, CellCentre(5, 5));
  ASSERT_TRUE(editortest::WaitFrames(e, 2));
  QTest::mouseRelease(view(), Qt::LeftButton, {}, CellCentre(5, 5));
  QTest::keyClick(view(), Qt::Key_Delete);
  ASSERT_TRUE(editortest::WaitFrames(e, 2));

  EXPECT_FALSE(e.Document().CanUndo());
  EXPECT_FALSE(e.Document().Modified());
  EXPECT_EQ(Still(Map).Fields, start.Fields);
}
