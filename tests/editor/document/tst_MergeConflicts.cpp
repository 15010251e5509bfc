// Taking theirs for the cells of a merge's conflicts, read from the list the merge wrote.
#include "editor/document/MergeConflicts.h"

#include "editor/document/MapDocument.h"
#include "game/MapConflictsFile.h"
#include "platform/Exceptions.h"
#include "tests/editor/document/MapFixtures.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

QString Q(const std::string& path) { return QString::fromStdString(path); }

// Ours moved player 1 to 2,1 and painted 3,3; theirs moved player 1 to 1,3 and put a tree on 3,3.
class MergeConflictsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mBase = editortest::StartMap(6);
    mBase.Fields[1][1].Special = 1;
    mOurs = mBase;
    mOurs.Fields[1][1].Special = 0;
    mOurs.Fields[2][1].Special = 1;
    mOurs.Fields[3][3].Texture = "sand";
    mTheirs = mBase;
    mTheirs.Fields[1][1].Special = 0;
    mTheirs.Fields[1][3].Special = 1;
    mTheirs.Fields[3][3].Object = "tree.3ds";
    // Through the file, as the editor finds the conflicts beside the map.
    const std::string list = mFolder.File("arena.vmp.conflicts");
    WriteMapConflicts(list, MergeMaps(mBase, mOurs, mTheirs).Conflicts);
    mConflicts = ReadMapConflicts(list);
    ASSERT_EQ(mConflicts.Cells.size(), 3U);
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

}  // namespace
