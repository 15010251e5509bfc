// "Konflikte" in the real window: a map with a merge's list of conflicts beside it opens with the
// list shown; a double click goes to a cell, a click takes theirs as one step or keeps ours, and
// the save that leaves no conflict open removes the list.

#include "tests/editor/window/EditorTestSupport.h"
#include "tests/support/TestSupport.h"

#include "editor/document/MapDocument.h"
#include "editor/window/VortEdit_ConflictPanel.h"
#include "game/FusewickMapFile.h"
#include "game/MapConflictsFile.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <filesystem>

using namespace Qt::StringLiterals;

namespace {

class VortEditConflicts : public editortest::SharedEditorTest {};

TEST_F(VortEditConflicts, OpeningAMapShowsItsConflictsAndTheSaveWithNoneLeftRemovesThem) {
  TVortEditor& e = editor();
  testsupport::TempDir folder;
  // Ours painted 5,5 and 7,7 with the palette's second texture; theirs put a tree on them.
  TMap base = editortest::PaletteStartMap(e);
  base.Fields[2][2].Special = 1;
  TMap ours = base;
  TMap theirs = base;
  for (const std::size_t at : {5u, 7u}) {
    ours.Fields[at][at].Texture = e.TextureCaption(1);
    theirs.Fields[at][at].Object = "tree.3ds";
  }
  const std::string mapFile = folder.File("merged.vmp");
  SaveMap(ours, mapFile);
  WriteMapConflicts(ConflictsFileOf(mapFile), MergeMaps(base, ours, theirs).Conflicts);

  TConflictPanel& panel = *e.FindPanel<TConflictPanel>();
  e.Document().Open(QString::fromStdString(mapFile));
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isVisible(); }));
  ASSERT_TRUE(editortest::WaitFrames(e, 2));
  QTreeView& list = *panel.ConflictView;
  ASSERT_EQ(list.model()->rowCount(), 2);
  EXPECT_EQ(panel.SummaryLabel->text(), u"2 von 2 Konflikten offen"_s);
  const auto at = [&](int row, int column) {
    return list.visualRect(list.model()->index(row, column)).center();
  };

  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at(1, TConflictList::PlaceColumn));
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at(1, TConflictList::PlaceColumn));
  ASSERT_TRUE(editortest::WaitFrames(e, 2));
  const QPoint middle(view()->width() / 2, view()->height() / 2);
  EXPECT_LE((CellCentre(7, 7) - middle).manhattanLength(), 2);

  const int steps = e.Document().StepCount();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at(0, TConflictList::TakeColumn));
  EXPECT_EQ(FieldAt(Map, 5, 5).Object, "tree.3ds");
  EXPECT_EQ(FieldAt(Map, 5, 5).Texture, base.Fields[5][5].Texture);
  EXPECT_EQ(e.Document().StepCount(), steps + 1);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at(1, TConflictList::KeepColumn));
  EXPECT_EQ(panel.SummaryLabel->text(), u"0 von 2 Konflikten offen"_s);

  e.Speichern1->trigger();
  EXPECT_FALSE(std::filesystem::exists(ConflictsFileOf(mapFile)));
  EXPECT_EQ(panel.SummaryLabel->text(), u"Keine Konflikte"_s);
  EXPECT_EQ(list.model()->rowCount(), 0);
}

}  // namespace
