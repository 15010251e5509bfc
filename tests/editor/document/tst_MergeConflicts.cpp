// Taking theirs for the cells of a merge's conflicts, read from the list the merge wrote, and the
// list as the editor walks it: the states follow the map, the save keeps what is still open.
#include "editor/document/MergeConflicts.h"

#include "editor/document/ConflictList.h"
#include "editor/document/MapDocument.h"
#include "game/MapConflictsFile.h"
#include "platform/Exceptions.h"
#include "tests/editor/document/MapFixtures.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

QString Q(const std::string& path) { return QString::fromStdString(path); }

// Ours moved player 1 to 2,1, painted 3,3 and named Anna the author; theirs moved player 1 to 1,3,
// put a tree on 3,3 and named Ben.
class MergeConflictsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mBase = editortest::StartMap(6);
    mBase.Fields[1][1].Special = 1;
    mOurs = mBase;
    mOurs.Fields[1][1].Special = 0;
    mOurs.Fields[2][1].Special = 1;
    mOurs.Fields[3][3].Texture = "sand";
    mOurs.Author = "Anna";
    mTheirs = mBase;
    mTheirs.Fields[1][1].Special = 0;
    mTheirs.Fields[1][3].Special = 1;
    mTheirs.Fields[3][3].Object = "tree.3ds";
    mTheirs.Author = "Ben";
    // Through the file, as the editor finds the conflicts beside the map.
    const std::string list = mFolder.File("arena.vmp.conflicts");
    WriteMapConflicts(list, MergeMaps(mBase, mOurs, mTheirs).Conflicts);
    mConflicts = ReadMapConflicts(list);
    ASSERT_EQ(mConflicts.Cells.size(), 3U);
    ASSERT_EQ(mConflicts.Ours.Properties.size(), 1U);
    std::filesystem::create_directory(mFolder.File("maps"));
    mMap = mOurs;
    mDocument = std::make_unique<TMapDocument>(
        mMap, mFileName,
        TMapDocument::Places{Q(mFolder.File("maps")), Q(mFolder.File("VortEdit.ini"))});
  }

  const TCellConflict& ConflictAt(std::int32_t x, std::int32_t z) const {
    for (const TCellConflict& conflict : mConflicts.Cells) {
      if (conflict.Ours.At == TCellPos{x, z}) return conflict;
    }
    throw std::logic_error("no conflict there");
  }

  testsupport::TempDir mFolder;
  TMap mBase;
  TMap mOurs;
  TMap mTheirs;
  TMapConflicts mConflicts;
  TMap mMap;
  QString mFileName;
  std::unique_ptr<TMapDocument> mDocument;
};

TEST_F(MergeConflictsTest, TakesTheirsForOneCellAsOneStep) {
  mergeconflicts::TakeTheirs(*mDocument, ConflictAt(3, 3));
  EXPECT_EQ(mMap.Fields[3][3], mTheirs.Fields[3][3]);
  EXPECT_EQ(mDocument->StepCount(), 1);
  EXPECT_TRUE(mDocument->Modified());
  TMap expected = mOurs;
  expected.Fields[3][3] = mTheirs.Fields[3][3];
  EXPECT_EQ(mMap, expected);
  mDocument->Undo();
  EXPECT_EQ(mMap, mOurs);
  EXPECT_FALSE(mDocument->Modified());
}

// Taking theirs' start point moves the player there: ours' start point of that player goes in
// the same step, so the player never has two.
TEST_F(MergeConflictsTest, TheirStartPointTakesThePlayersPlace) {
  mergeconflicts::TakeTheirs(*mDocument, ConflictAt(1, 3));
  EXPECT_EQ(mMap.Fields[1][3].Special, 1);
  EXPECT_EQ(mMap.Fields[2][1].Special, 0);
  EXPECT_EQ(mDocument->StepCount(), 1);
  // Theirs for the other cell of the same conflict changes nothing more.
  mergeconflicts::TakeTheirs(*mDocument, ConflictAt(2, 1));
  EXPECT_EQ(mDocument->StepCount(), 1);
  mDocument->Undo();
  EXPECT_EQ(mMap, mOurs);
}

TEST_F(MergeConflictsTest, ACellTheMapNoLongerHasChangesNothing) {
  mDocument->SetMapSize(3);
  const TMap resized = mMap;
  EXPECT_THROW(mergeconflicts::TakeTheirs(*mDocument, ConflictAt(3, 3)), platform::ERangeError);
  EXPECT_EQ(mMap, resized);
  EXPECT_EQ(mDocument->StepCount(), 1);
}

using State = TConflictList::TState;

// The rows by their place: "map", then the cells in file order (2,1  1,3  3,3 is not file order:
// x first, so 1,3  2,1  3,3).
std::vector<State> States(const TConflictList& list) {
  std::vector<State> states;
  for (int row = 0; row < list.rowCount(); ++row) states.push_back(list.StateAt(row));
  return states;
}

TEST_F(MergeConflictsTest, TheListsStatesFollowTheMapAndASaveKeepsWhatIsOpen) {
  const QString mapFile = Q(mFolder.File("arena.vmp"));
  TConflictList list(mMap);
  ASSERT_TRUE(list.Load(mapFile));
  ASSERT_EQ(list.rowCount(), 4);
  EXPECT_TRUE(list.Mismatch().isEmpty());
  EXPECT_EQ(list.index(0, TConflictList::PlaceColumn).data().toString(), QStringLiteral("Karte"));
  EXPECT_EQ(list.index(0, TConflictList::OursColumn).data().toString(),
            QStringLiteral("author none → Anna"));
  EXPECT_EQ(list.index(3, TConflictList::PlaceColumn).data().toString(), QStringLiteral("3, 3"));
  EXPECT_EQ(list.index(3, TConflictList::TheirsColumn).data().toString(),
            QStringLiteral("object none → tree.3ds"));
  EXPECT_EQ(list.index(3, TConflictList::StateColumn).data(Qt::ToolTipRole).toString(),
            QStringLiteral("unsere: texture boden → sand\nihre: object none → tree.3ds"));
  EXPECT_EQ(list.CellAt(3), (TCellPos{3, 3}));
  EXPECT_EQ(list.CellAt(0), std::nullopt);
  EXPECT_EQ(list.Summary(), QStringLiteral("4 von 4 Konflikten offen"));

  // Theirs for the map's values and for 3,3, each one step; ours kept for nothing else yet.
  list.TakeTheirs(*mDocument, 0);
  EXPECT_EQ(mMap.Author, "Ben");
  list.TakeTheirs(*mDocument, 3);
  EXPECT_EQ(mDocument->StepCount(), 2);
  EXPECT_EQ(States(list), (std::vector{State::Theirs, State::Open, State::Open, State::Theirs}));
  EXPECT_TRUE(list.index(3, TConflictList::TakeColumn).data().isNull()) << "nothing to take";
  // Undo opens it again; "keep ours" settles it, painting over it by hand too.
  mDocument->Undo();
  list.KeepOurs(3);
  EXPECT_EQ(list.StateAt(3), State::KeptOurs);
  mDocument->PaintLine(TSymmetry::Off, {3, 3}, {3, 3}, 1, {"lava", fieldtype::kWater},
                       mDocument->BeginStroke());
  EXPECT_EQ(list.StateAt(3), State::ByHand);
  // Theirs' start point settles both cells of the player's move.
  list.TakeTheirs(*mDocument, 1);
  EXPECT_EQ(States(list),
            (std::vector{State::Theirs, State::Theirs, State::Theirs, State::ByHand}));
  list.SetLanguage(platform::TLanguage::English);
  EXPECT_EQ(list.Summary(), QStringLiteral("0 of 4 conflicts open"));

  // Saved with the move undone: the list keeps its two cells; a save elsewhere leaves it alone.
  mDocument->Undo();
  list.MapSaved(mapFile);
  const std::string listFile = mFolder.File("arena.vmp.conflicts");
  TMapConflicts kept = ReadMapConflicts(listFile);
  EXPECT_TRUE(kept.Ours.Properties.empty());
  ASSERT_EQ(kept.Cells.size(), 2U);
  EXPECT_EQ(kept.Cells[0].Ours.At, (TCellPos{1, 3}));
  list.TakeTheirs(*mDocument, 1);
  list.MapSaved(Q(mFolder.File("other.vmp")));
  EXPECT_TRUE(std::filesystem::exists(listFile));
  // No conflict left: the list goes with the save.
  list.MapSaved(mapFile);
  EXPECT_FALSE(std::filesystem::exists(listFile));
  EXPECT_TRUE(list.Empty());
  EXPECT_FALSE(list.Load(mapFile));
}

TEST_F(MergeConflictsTest, AListThatDoesNotMatchTheMapSettlesNothing) {
  const QString mapFile = Q(mFolder.File("arena.vmp"));
  const std::string listFile = mFolder.File("arena.vmp.conflicts");
  TConflictList list(mMap);
  // The map changed since the merge: 3,3 is neither side's.
  mMap.Fields[3][3].Texture = "eis";
  ASSERT_TRUE(list.Load(mapFile));
  EXPECT_TRUE(list.Mismatch().contains(QStringLiteral("3,3"))) << list.Mismatch().toStdString();
  list.TakeTheirs(*mDocument, 1);
  list.KeepOurs(1);
  EXPECT_EQ(mDocument->StepCount(), 0);
  EXPECT_EQ(list.StateAt(1), State::Open);
  list.MapSaved(mapFile);
  EXPECT_EQ(ReadMapConflicts(listFile).Cells.size(), 3U) << "left as it was";
  // A map without the listed cells at all.
  mMap = editortest::StartMap(3);
  ASSERT_TRUE(list.Load(mapFile));
  EXPECT_FALSE(list.Mismatch().isEmpty());
  // A list that cannot be read raises, and leaves no list.
  testsupport::WriteFileBytes(listFile, "3,3: ours: texture a → b\n");
  EXPECT_THROW(list.Load(mapFile), platform::EConvertError);
  EXPECT_TRUE(list.Empty());
}

}  // namespace
