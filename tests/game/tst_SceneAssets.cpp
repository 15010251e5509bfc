// An asset folder as made on the machines the maps come from, loaded as the editor loads it.
#include "game/SceneAssets.h"

#include "game/FusewickMapFile.h"
#include "game/FusewickMapOps.h"
#include "models3ds/FusewickLoad3DS.h"
#include "platform/Directory.h"
#include "platform/GameFolder.h"
#include "render/FusewickTextureManager.h"
#include "render/ImageWriters.h"
#include "tests/game/SceneTestSupport.h"
#include "tests/support/BadAssets.h"
#include "tests/support/OpenGLRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// Each test writes files under mDir, loads that folder, then checks what the load left in shared
// program state: the texture manager's entries, ModelNames and the recorded messages. Members are
// destroyed in reverse order of declaration, so the folder goes first and the model list's guard
// last.
class SceneAssets : public testing::Test {
 protected:
  // A file under the asset folder; `relative` is as the file system names it (UTF-8).
  void Write(const std::string& relative, const std::string& bytes) {
    // Names may lie several folders deep, so the parents are created first; create_directories
    // accepts folders that already exist.
    const std::filesystem::path path = mDir.File(relative);
    std::filesystem::create_directories(path.parent_path());
    testsupport::WriteFileBytes(path.string(), bytes);
  }

  void WriteTexture(const std::string& relative) {
    render::PixelBuffer image;
    image.width = 4;
    image.height = 4;
    image.pixels.assign(std::size_t{48}, 90);  // 4 x 4 pixels of RGB
    Write(relative, render::EncodeJpeg(image));
  }

  void WriteModel(const std::string& relative) {
    std::filesystem::create_directories(std::filesystem::path(mDir.File(relative)).parent_path());
    // A failed ASSERT leaves only this helper, which must return void for it; the calling test is
    // marked failed but runs on.
    ASSERT_TRUE(scenetest::WriteTriangleModel(mDir.File(relative)));
  }

  // Keeps only the texts, in the order shown, so comparing with a whole vector checks the number
  // and order of messages too.
  std::vector<QString> Messages() const {
    std::vector<QString> texts;
    for (const platform::MessageRequest& request : mMessages.Shown()) {
      texts.push_back(request.text);
    }
    return texts;
  }

  scenetest::ModelListReset mModels;
  render::GLRecorder mRecorder;
  scenetest::SceneGlobals mGlobals;
  testsupport::MessageRecorder mMessages;
  testsupport::TempDir mDir;
};

TEST_F(SceneAssets, AccentedFileNamesMeetTheWindows1252NamesOfAMap) {
  WriteTexture("textures/Geb\xC3\xA4ude.jpg");  // "Gebäude.jpg" in UTF-8
  WriteTexture("textures/w\xC3\xBCrfel.jpg");
  WriteModel("3ds/objekte/T\xC3\xBCr.3ds");
  ASSERT_TRUE(LoadSceneAssets({mDir.Path()}, false));
  // Textures register without their extension, models with it, and each accented letter has become
  // a single byte.
  EXPECT_EQ(render::TextureManager->Names(), (std::vector<std::string>{"Geb\xE4ude", "w\xFCrfel"}));
  EXPECT_EQ(ModelNames, (std::vector<std::string>{"T\xFCr.3ds"}));
  EXPECT_TRUE(Messages().empty());

  // A map made on Windows names them in Windows-1252, in any letter case.
  TMap written;
  SetMapSize(written, 2);
  written.Fields[0][0].Texture = "geb\xE4ude";
  // 0xDC is the capital of 0xFC, so this name matches only if letter case is ignored beyond ASCII
  // as well.
  written.Fields[0][1].Texture = "W\xDCRFEL";
  // The map names the model without ".3ds", yet must find the entry "T\xFCr.3ds".
  written.Fields[1][0].Object = "t\xFCr";
  // The names go through a saved file, so the lookups below use what LoadMap returns and not the
  // literals above.
  SaveMap(written, mDir.File("map.vmp"));
  TMap read;
  LoadMap(read, mDir.File("map.vmp"));
  EXPECT_EQ(render::TextureManager->Find(read.Fields[0][0].Texture), 0u);
  EXPECT_EQ(render::TextureManager->Find(read.Fields[0][1].Texture), 1u);
  EXPECT_EQ(FindModel(read.Fields[1][0].Object), 0);
}

TEST_F(SceneAssets, NamesThatWindows1252CannotHoldAreSkippedWithOneMessage) {
  WriteTexture("textures/\xCE\xA9mega.jpg");  // "Ωmega.jpg": no Windows-1252 letter for Ω
  // The literal is split because a hex escape takes in every hex digit after it: "b" and "e" would
  // otherwise join \xFC.
  WriteTexture(
      "textures/\xFC"
      "ber.jpg");  // Windows-1252 bytes on disk: not a UTF-8 name
  WriteTexture("textures/plain.jpg");
  WriteModel("3ds/objekte/\xE2\x82\xAC.3ds");  // "€.3ds" can be held: € is 0x80
  ASSERT_TRUE(LoadSceneAssets({mDir.Path()}, false));
  EXPECT_EQ(render::TextureManager->Names(), (std::vector<std::string>{"plain"}));
  EXPECT_EQ(ModelNames, (std::vector<std::string>{"\x80.3ds"}));
  const QString folder = QString::fromStdString(mDir.File("textures"));
  // Both textures share one message under their folder's name. The lone byte 0xFC is shown as
  // U+FFFD, and the euro model adds no message.
  EXPECT_EQ(
      Messages(),
      (std::vector<QString>{QStringLiteral("Files skipped in %1 - their names hold characters "
                                           "that Windows-1252 cannot hold:\n"
                                           "\u03A9mega.jpg\n\uFFFDber.jpg")
                                .arg(folder)}));
}

TEST_F(SceneAssets, FoldersThatCannotBeReadAreSkippedWithOneMessageEach) {
  WriteTexture("textures/plain.jpg");
  WriteTexture("textures/special/caustics/caust0.jpg");
  const std::string objects = mDir.File("textures/objekte");
  const std::string models = mDir.File("3ds/objekte");
  {
    // The objects folder is scanned once for each of its three masks.
    const testsupport::UnreadableFolder lockedTextures(objects);
    const testsupport::UnreadableFolder lockedModels(models);
    // Two unreadable folders do not make the load as a whole fail.
    ASSERT_TRUE(LoadSceneAssets({mDir.Path()}, false));
  }
  EXPECT_EQ(render::TextureManager->Names(), (std::vector<std::string>{"plain", "caust0"}));
  EXPECT_TRUE(ModelNames.empty());
  // Repeated scans of the objects folder must add no further messages, and the texture folder is
  // reported before the model folder.
  EXPECT_EQ(Messages(), (std::vector<QString>{
                            QStringLiteral("Folder skipped - %1: Zugriff verweigert")
                                .arg(QString::fromStdString(objects)),
                            QStringLiteral("Folder skipped - %1: Zugriff verweigert")
                                .arg(QString::fromStdString(models)),
                        }));
}

// A file whose reader raises costs only itself: it is named with the reader's reason, and every
// file after it loads, in its order.
TEST_F(SceneAssets, ABadTextureOrModelIsNamedAndTheFilesAfterItLoad) {
  // The prefixes sort the bad files ahead of "floor" and "box", so the good ones are reached only
  // if loading goes on after a failure.
  const testsupport::BadAsset bad[] = {
      testsupport::JpegOfTooManyScans("textures/a_scans.jpg"),
      testsupport::JpegWithoutItsData("textures/b_nodata.jpg"),
      testsupport::TruncatedModel("3ds/objekte/a_short.3ds"),
  };
  for (const testsupport::BadAsset& asset : bad) {
    Write(asset.name, asset.bytes);
  }
  WriteTexture("textures/floor.jpg");
  Write("textures/objekte/c_short.tga", "TGA");
  WriteTexture("textures/objekte/thing.jpg");
  WriteModel("3ds/objekte/box.3ds");
  ASSERT_TRUE(LoadSceneAssets({mDir.Path()}, false));

  // A texture that fails keeps its entry, so the positions of those after it do not depend on
  // whether it could be read.
  EXPECT_EQ(render::TextureManager->Names(),
            (std::vector<std::string>{"a_scans", "b_nodata", "floor", "c_short", "thing"}));
  std::vector<bool> built;
  for (const GLuint id : render::TextureManager->TextureIds()) {
    // Only zero or not is compared, as the id itself is the GL's choice; zero marks an entry
    // without a texture.
    built.push_back(id != 0);
  }
  EXPECT_EQ(built, (std::vector<bool>{false, false, true, false, true}));
  // Unlike a texture, a model that fails leaves no entry.
  EXPECT_EQ(ModelNames, (std::vector<std::string>{"box.3ds"}));
  const auto skipped = [this](const std::string& relative, const std::string& reason) {
    return QString::fromStdString("File skipped - " + mDir.File(relative) + ": " + reason);
  };
  // Messages follow loading order: the textures folder, its objekte folder, then the models.
  EXPECT_EQ(Messages(), (std::vector<QString>{
                            skipped(bad[0].name, bad[0].reason),
                            skipped(bad[1].name, bad[1].reason),
                            skipped("textures/objekte/c_short.tga", "E/A-Fehler 100"),
                            skipped(bad[2].name, bad[2].reason),
                        }));
}

// What loading registered, the messages it showed and what it raised.
struct Registered {
  std::vector<std::string> names;
  std::vector<bool> built;  // a texture was made for the entry
  std::vector<QString> messages;
  // Stays empty when nothing was raised.
  std::string error;
};

// Loads the same folder twice, scan by scan on the texture manager and then through
// LoadSceneAssets, and expects equal results even where a file is bad.
TEST_F(SceneAssets, TexturesDecodedOnWorkersRegisterAsLoadedOneByOne) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> extra;  // given the case's folder, relative
  };
  const Case cases[] = {
      {"readable files", [](const std::string&) {}},
      {"a JPEG with a bad header",
       [&](const std::string& root) { Write(root + "/textures/objekte/bad.jpg", "not a JPEG"); }},
      {"a TGA shorter than its header",
       [&](const std::string& root) { Write(root + "/textures/special/short.tga", "TGA"); }},
  };
  int number = 0;
  for (const Case& c : cases) {
    // Each case has its own root, so one case's bad file is not met by the next.
    const std::string root = "case" + std::to_string(number++);
    for (int i = 0; i < 5; ++i) {
      WriteTexture(root + "/textures/floor" + std::to_string(i) + ".jpg");
      WriteTexture(root + "/textures/objekte/thing" + std::to_string(i) + ".jpg");
    }
    WriteTexture(root + "/textures/special/caustics/caust0.jpg");
    c.extra(root);
    // Starts from a new manager and an empty message list, so the second run cannot inherit from
    // the first. Names and ids are read after the catch, so a load that raises still shows what it
    // had registered.
    const auto load = [&](const std::function<void()>& how) {
      render::TextureManager = std::make_unique<render::TTextureManager>();
      mMessages.Clear();
      Registered registered;
      try {
        how();
      } catch (const platform::Exception& e) {
        registered.error = e.Message().toStdString();
      }
      registered.names = render::TextureManager->Names();
      for (const GLuint id : render::TextureManager->TextureIds()) {
        registered.built.push_back(id != 0);
      }
      registered.messages = Messages();
      return registered;
    };
    const std::string folder = mDir.File(root);
    const Registered oneByOne = load([&] {
      // The order of kTextureScans sets the order of names that the other way must reproduce.
      for (const platform::TextureScan& scan : platform::kTextureScans) {
        const std::string path = platform::JoinPath(folder, scan.folder);
        if (platform::DirectoryExists(path)) {
          render::TextureManager->AddTextureFolder(path, scan.mask, false);
        }
      }
    });
    const Registered onWorkers = load([&] { LoadSceneAssets({folder}, false); });
    // Two empty results would also be equal. Five floors, five things and one caustic make 11 good
    // files, so at least 10 names must be there.
    EXPECT_GE(oneByOne.names.size(), 10u) << c.what;
    EXPECT_EQ(onWorkers.names, oneByOne.names) << c.what;
    EXPECT_EQ(onWorkers.built, oneByOne.built) << c.what;
    EXPECT_EQ(onWorkers.messages, oneByOne.messages) << c.what;
    EXPECT_EQ(onWorkers.error, oneByOne.error) << c.what;
  }
  // With no folder to load from, the result is false.
  EXPECT_FALSE(LoadSceneAssets({mDir.File("none")}, false));
}

}  // namespace
