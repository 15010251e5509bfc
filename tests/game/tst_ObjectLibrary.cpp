#include "game/ObjectLibrary.h"
#include "models3ds/Const3DS.h"
#include "models3ds/FusewickLoad3DS.h"
#include "models3ds/Utils3DS.h"
#include "models3ds/Writer3DS.h"
#include "tests/game/SceneTestSupport.h"
#include "tests/support/OpenGLRecorder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ObjectLibrary : public testing::Test {
 protected:
  void WriteModel(const std::string& name) {
    ASSERT_TRUE(scenetest::WriteTriangleModel(mDir.File(name)));
  }

  // The list the model drawn under `name` calls, or 0 when nothing is drawn.
  double DrawnList(const std::string& name) {
    // Drops the calls of loading and earlier draws, so that calls[0] belongs to this draw.
    mRecorder.Clear();
    DrawModel(name, false);
    const auto calls = mRecorder.CallsOf("glCallList");
    return calls.empty() ? 0 : calls[0].args[0];
  }

  scenetest::ModelListReset mModels;
  testsupport::TempDir mDir;
  render::GLRecorder mRecorder;
};

TEST_F(ObjectLibrary, RegistersFileNamesAsListedAndFindsThemWithoutCase) {
  WriteModel("Tree.3ds");
  WriteModel("bomb.3DS");
  WriteModel("readme.txt");
  // A folder named like a model loads nothing and must not shift the models after it.
  std::filesystem::create_directory(mDir.File("a.3ds"));
  LoadObjectFolder(mDir.Path());

  // Order ignores case: by bytes "Tree" (T is 0x54) would precede "bomb" (b is 0x62). readme.txt
  // holds a valid model too, so the extension alone keeps it out.
  EXPECT_EQ(ModelNames, (std::vector<std::string>{"bomb.3DS", "Tree.3ds"}));
  ASSERT_EQ(Models.size(), 2u);
  EXPECT_EQ(Models[1].Name, "Tree.3ds");
  EXPECT_EQ(DrawnList("tree"), Models[1].DisplayList);
  EXPECT_EQ(DrawnList("TREE.3DS"), Models[1].DisplayList);
  EXPECT_EQ(DrawnList("Bomb"), Models[0].DisplayList);
  // Unknown names draw nothing and are no error.
  EXPECT_EQ(DrawnList("crate"), 0);
  EXPECT_EQ(DrawnList("tree.obj"), 0);
}

TEST_F(ObjectLibrary, NamesDifferingInCaseFindTheFirstLoaded) {
  WriteModel("tree.3ds");
  WriteModel("TREE.3DS");
  LoadObjectFolder(mDir.Path());
  // Holds only where the file system tells case apart; elsewhere the second write replaces the
  // first.
  ASSERT_EQ(ModelNames.size(), 2u);
  EXPECT_EQ(DrawnList("Tree"), Models[0].DisplayList);
}

TEST_F(ObjectLibrary, EmptyOrMissingFolderLoadsNothing) {
  LoadObjectFolder(mDir.Path());
  LoadObjectFolder(mDir.File("missing"));
  EXPECT_TRUE(Models.empty());
  EXPECT_TRUE(ModelNames.empty());
}

// A bad model costs only itself: it is named with the reader's reason, once, and the models after
// it load; the lists stay parallel.
TEST_F(ObjectLibrary, AModelTheReaderRefusesIsSkippedWithItsNameAndReason) {
  WriteModel("a.3ds");
  testsupport::WriteFileBytes(mDir.File("b.3ds"), Chunk3DS(chunk3ds::kMain3DS).Raw("xyz").Bytes());
  WriteModel("c.3ds");
  testsupport::WriteFileBytes(mDir.File("d.3ds"), "MM\x10");
  WriteModel("e.3ds");
  testsupport::MessageRecorder messages;
  LoadObjectFolder(mDir.Path());
  EXPECT_EQ(ModelNames, (std::vector<std::string>{"a.3ds", "c.3ds", "e.3ds"}));
  ASSERT_EQ(Models.size(), 3u);
  EXPECT_EQ(DrawnList("e"), Models[2].DisplayList);
  std::vector<QString> shown;
  for (const platform::MessageRequest& message : messages.Shown()) {
    shown.push_back(message.text);
  }
  EXPECT_EQ(shown, (std::vector<QString>{
                       QStringLiteral("File skipped - %1: %2")
                           .arg(QString::fromStdString(mDir.File("b.3ds")),
                                QString::fromLatin1(messages3ds::kInvalidChunk)),
                       QStringLiteral("File skipped - %1: Stream-Lesefehler")
                           .arg(QString::fromStdString(mDir.File("d.3ds"))),
                   }));
}

}  // namespace
