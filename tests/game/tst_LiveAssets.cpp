// A pack and a user's folder beside it, loaded as the editor loads them; then the user adds,
// changes and removes textures and models, and the registry and the object library follow as a
// fresh start would resolve the names, with the pack's entries where they were.
#include "game/LiveAssets.h"

#include "game/ObjectLibrary.h"
#include "game/SceneAssets.h"
#include "models3ds/FusewickLoad3DS.h"
#include "render/FusewickTextureManager.h"
#include "render/ImageWriters.h"
#include "tests/game/SceneTestSupport.h"
#include "tests/support/OpenGLRecorder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace {

class LiveAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteTexture(mPack, "textures/floor.jpg", 4);
    WriteTexture(mPack, "textures/wall.jpg", 4);
    WriteTexture(mPack, "textures/objekte/thing.jpg", 4);
    WriteModel(mPack, "3ds/objekte/box.3ds");
    std::filesystem::create_directories(mUser.File("textures"));
    ASSERT_TRUE(LoadSceneAssets(Folders(), false));
    mLive.Note();
    mPackNames = render::TextureManager->Names();
  }

  std::vector<std::string> Folders() const { return {mPack.Path(), mUser.Path()}; }

  // A picture of `side` x `side` pixels; written anew, the file gets a new stamp.
  static void WriteTexture(const testsupport::TempDir& dir, const std::string& relative,
                           std::uint16_t side) {
    render::PixelBuffer image;
    image.width = side;
    image.height = side;
    image.pixels.assign(std::size_t{3} * side * side, 90);
    Write(dir, relative, render::EncodeJpeg(image));
  }

  static void Write(const testsupport::TempDir& dir, const std::string& relative,
                    const std::string& bytes) {
    const std::filesystem::path path = dir.File(relative);
    std::filesystem::create_directories(path.parent_path());
    testsupport::WriteFileBytes(path.string(), bytes);
    Touched(path);
  }

  static void WriteModel(const testsupport::TempDir& dir, const std::string& relative) {
    std::filesystem::create_directories(std::filesystem::path(dir.File(relative)).parent_path());
    ASSERT_TRUE(scenetest::WriteTriangleModel(dir.File(relative)));
    Touched(dir.File(relative));
  }

  // File times move in steps of a few milliseconds: each write gets a time of its own, as a
  // user's changes, seconds apart, have.
  static void Touched(const std::filesystem::path& path) {
    static int writes = 0;
    std::filesystem::last_write_time(
        path, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(++writes));
  }

  static std::optional<std::size_t> Entry(std::string_view name) {
    return render::TextureManager->Find(name);
  }

  // The pack's entries are where they were, under their names.
  void ExpectPackInPlace() const {
    const std::vector<std::string>& names = render::TextureManager->Names();
    ASSERT_GE(names.size(), mPackNames.size());
    EXPECT_EQ(std::vector<std::string>(
                  names.begin(), names.begin() + static_cast<std::ptrdiff_t>(mPackNames.size())),
              mPackNames);
    EXPECT_EQ(Entry("floor"), 0u);
  }

  scenetest::ModelListReset mModels;
  render::GLRecorder mRecorder;
  scenetest::SceneGlobals mGlobals;
  testsupport::MessageRecorder mMessages;
  testsupport::TempDir mPack;
  testsupport::TempDir mUser;
  TLiveAssets mLive{Folders()};
  std::vector<std::string> mPackNames;
};

TEST_F(LiveAssetsTest, TexturesAndModelsComeChangeAndGoAsTheFoldersRulesSay) {
  ASSERT_EQ(mPackNames, (std::vector<std::string>{"floor", "wall", "thing"}));
  ASSERT_EQ(FindModel("box"), 0);
  EXPECT_FALSE(mLive.Refresh(false).Any());

  // Added: a texture of its own, one of the pack's name, and a model; the user's file wins.
  WriteTexture(mUser, "textures/moss.jpg", 4);
  WriteTexture(mUser, "textures/WALL.jpg", 4);
  WriteModel(mUser, "3ds/objekte/tree.3ds");
  TLiveAssets::TChanges changes = mLive.Refresh(false);
  EXPECT_TRUE(changes.Palette);
  EXPECT_TRUE(changes.Models);
  ExpectPackInPlace();
  const std::optional<std::size_t> moss = Entry("moss");
  const std::optional<std::size_t> wall = Entry("wall");
  ASSERT_TRUE(moss && wall);
  EXPECT_GE(*moss, mPackNames.size());
  EXPECT_GE(*wall, mPackNames.size());
  EXPECT_EQ(render::TextureManager->FileOf(*wall), mUser.File("textures/WALL.jpg"));
  EXPECT_NE(render::TextureManager->TextureIds()[*moss], 0u);
  const int tree = FindModel("tree");
  ASSERT_GE(tree, 0);

  // Changed: the same entries and places, made again from the files.
  const GLuint wallTexture = render::TextureManager->TextureIds()[*wall];
  WriteTexture(mUser, "textures/WALL.jpg", 8);
  WriteModel(mUser, "3ds/objekte/tree.3ds");
  mRecorder.Clear();
  changes = mLive.Refresh(false);
  EXPECT_TRUE(changes.Palette);
  EXPECT_TRUE(changes.Models);
  EXPECT_EQ(Entry("wall"), wall);
  EXPECT_EQ(mRecorder.CallsOf("glDeleteTextures").size(), 1u);
  EXPECT_EQ(mRecorder.CallsOf("glDeleteLists").size(), 2u);
  EXPECT_NE(render::TextureManager->TextureIds()[*wall], 0u);
  EXPECT_NE(render::TextureManager->TextureIds()[*wall], wallTexture);
  EXPECT_EQ(FindModel("tree"), tree);
  EXPECT_EQ(std::count(ModelNames.begin(), ModelNames.end(), "tree.3ds"), 1);

  // A model of the pack's name takes its place, and gives it back when it goes.
  WriteModel(mUser, "3ds/objekte/BOX.3ds");
  EXPECT_TRUE(mLive.Refresh(false).Models);
  EXPECT_EQ(FindModel("box"), 0);
  EXPECT_EQ(ModelNames[0], "BOX.3ds");

  // Removed: the pack's wall is found again; moss and the models are gone.
  std::filesystem::remove(mUser.File("textures/WALL.jpg"));
  std::filesystem::remove(mUser.File("textures/moss.jpg"));
  std::filesystem::remove(mUser.File("3ds/objekte/tree.3ds"));
  std::filesystem::remove(mUser.File("3ds/objekte/BOX.3ds"));
  changes = mLive.Refresh(false);
  EXPECT_TRUE(changes.Palette);
  ExpectPackInPlace();
  EXPECT_EQ(Entry("wall"), 1u);
  EXPECT_EQ(Entry("moss"), std::nullopt);
  EXPECT_TRUE(render::TextureManager->Retired(*moss));
  EXPECT_EQ(render::TextureManager->LookupNames(), mPackNames);
  EXPECT_EQ(FindModel("tree"), -1);
  EXPECT_EQ(ModelNames, (std::vector<std::string>{"box.3ds"}));
  EXPECT_EQ(Models.size(), ModelNames.size());
  EXPECT_TRUE(mMessages.Shown().empty());

  // An object texture's folder is not the palette's.
  WriteTexture(mUser, "textures/objekte/gear.jpg", 4);
  changes = mLive.Refresh(false);
  EXPECT_TRUE(changes.Textures);
  EXPECT_FALSE(changes.Palette);
  EXPECT_TRUE(Entry("gear"));
}

TEST_F(LiveAssetsTest, AFileThatCannotBeReadIsNamedOnceForEachOfItsStates) {
  Write(mUser, "textures/bad.jpg", "not a JPEG");
  Write(mUser, "3ds/objekte/bad.3ds", "MM");
  mLive.Refresh(false);
  ASSERT_EQ(mMessages.Shown().size(), 2u);
  EXPECT_TRUE(Entry("bad"));  // registered without a texture, as at start
  EXPECT_EQ(FindModel("bad"), -1);
  mLive.Refresh(false);
  EXPECT_EQ(mMessages.Shown().size(), 2u);
  Write(mUser, "textures/bad.jpg", "still not a JPEG");
  mLive.Refresh(false);
  EXPECT_EQ(mMessages.Shown().size(), 3u);
}

}  // namespace
