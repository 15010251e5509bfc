/*
 * Checks how a texture manager behaves when a folder of TGA files is added without making the
 * pictures at once. Names and texture ids exist from the start, while a picture is uploaded when a
 * lookup needs it or when LoadPending catches up. The fixture writes files into a temporary
 * folder, hands their listing to the manager and reads the uploads back from the recorded GL
 * calls. The last test swaps the recorder for a headless context and checks a drawn pixel.
 */
#include "render/FusewickTextureManager.h"

#include "render/ImageWriters.h"
#include "tests/render/HeadlessGL.h"
#include "tests/render/TextureFixtures.h"
#include "tests/support/OpenGLRecorder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string_view>

using namespace render;

namespace {

const std::string kTga = EncodeTga(rendertest::MakePicture(8, 8));

// Members are built in this order and destroyed in reverse, so both recorders exist before the
// manager and outlive it.
struct Deferred : ::testing::Test {
  GLRecorder recorder;
  testsupport::MessageRecorder messages;
  testsupport::TempDir dir;
  TTextureManager manager;

  void Make(const std::string& name, const std::string& bytes) {
    testsupport::WriteFileBytes(dir.File(name), bytes);
  }
  // The folder is listed here, so a test writes its files before this call.
  void Defer() {
    manager.AddDeferred(std::make_unique<TDecodedTextures>(ListTextureFolder(dir.Path(), "*.tga")),
                        false);
  }
  // The textures gluBuild2DMipmaps built, in order.
  std::vector<GLuint> Built() const {
    // The upload call carries no texture name, so the latest bind tells which texture it filled: a
    // bind of 2 followed by an upload adds 2 to the result.
    std::vector<GLuint> built;
    GLuint bound = 0;
    for (const GLCall& call : recorder.Calls()) {
      if (std::string_view(call.name) == "glBindTexture") {
        bound = static_cast<GLuint>(call.args[1]);
      } else if (std::string_view(call.name) == "gluBuild2DMipmaps") {
        built.push_back(bound);
      }
    }
    return built;
  }
};

}  // namespace

TEST_F(Deferred, EntriesAndNamesAreThoseOfLoadingOneByOneAndAPictureIsMadeWhenFirstLookedUp) {
  // Written out of order on purpose: the entries still come out as a, b, c with ids 1, 2, 3.
  for (const char* name : {"c.tga", "a.tga", "b.tga"}) {
    Make(name, kTga);
  }
  Defer();
  EXPECT_EQ(manager.Names(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(manager.TextureIds(), (std::vector<GLuint>{1, 2, 3}));
  EXPECT_TRUE(manager.HasPending());
  EXPECT_TRUE(Built().empty());

  // The lookup ignores case: "B" finds b, whose id is 2.
  manager.BindTexture("B");
  EXPECT_EQ(Built(), (std::vector<GLuint>{2}));
  // The pass reads the others and keeps no picture nothing looked up.
  EXPECT_FALSE(manager.LoadPending(std::chrono::steady_clock::duration::zero()));
  // One call with a duration of zero is enough to leave nothing pending.
  EXPECT_FALSE(manager.HasPending());
  EXPECT_EQ(Built(), (std::vector<GLuint>{2}));
  // Looked up later, a picture is read again into the name it had from the start.
  EXPECT_EQ(manager.TextureOf("c"), 3u);
  EXPECT_EQ(Built(), (std::vector<GLuint>{2, 3}));
  manager.BindTexture("c");
  EXPECT_EQ(Built(), (std::vector<GLuint>{2, 3}));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(Deferred, ALookupWhileAListIsCompiledIsMadeByTheNextPass) {
  Make("a.tga", kTga);
  Make("b.tga", kTga);
  Defer();
  // GL reports a nonzero list index while a display list is being compiled, and 0 otherwise.
  recorder.SetIntegers(GL_LIST_INDEX, {7});
  manager.BindTexture("b");
  EXPECT_TRUE(Built().empty());  // a list would record the upload
  // The bind itself still goes out, so the list records the right name.
  EXPECT_EQ(recorder.CallsOf("glBindTexture").back().args[1], 2);
  recorder.SetIntegers(GL_LIST_INDEX, {0});
  EXPECT_TRUE(manager.LoadPending(std::chrono::steady_clock::duration::zero()));
  // Only b was looked up, so the pass uploads 2 and leaves a without a picture.
  EXPECT_EQ(Built(), (std::vector<GLuint>{2}));
}

TEST_F(Deferred, AFileThatCannotBeATextureLosesItsTextureAndIsNamedWhenAsked) {
  Make("a.tga", kTga);
  // Forty bytes are enough for the 18-byte header, so the refusal comes from the image type read
  // there and not from a short file.
  Make("broken.tga", std::string(40, '\x01'));
  Make("c.tga", kTga);
  Defer();
  const std::uint64_t revision = manager.Revision();
  manager.LoadPending(std::chrono::steady_clock::duration::zero());
  // The broken entry keeps its place, so the indices of the others do not shift; only its id
  // becomes 0.
  EXPECT_EQ(manager.Names(), (std::vector<std::string>{"a", "broken", "c"}));
  EXPECT_EQ(manager.TextureIds()[1], 0u);
  EXPECT_NE(manager.Revision(), revision);  // what holds its name hears of it
  EXPECT_TRUE(messages.Shown().empty());    // a frame may be under way
  ASSERT_TRUE(manager.HoldsMessages());
  manager.ShowHeldMessages();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text.toStdString(),
            "Couldn't load \"broken.tga\". Only 24 and 32bit TGA supported.");
  EXPECT_FALSE(manager.HoldsMessages());
}

TEST_F(Deferred, AFileChangedBeforeItsPictureWasMadeKeepsWhatTheChangeMade) {
  Make("a.tga", kTga);
  Defer();
  manager.Reload(0, false);
  // Reload has already made the picture, so neither the pass nor the lookup below may add a second
  // upload.
  const std::vector<GLuint> reloaded = Built();
  ASSERT_EQ(reloaded.size(), 1u);
  manager.LoadPending(std::chrono::steady_clock::duration::zero());
  manager.BindTexture("a");
  EXPECT_EQ(Built(), reloaded);
}

// The map's cells are compiled into lists before their pictures are made: the list holds the
// texture's name, and draws the picture once the pass has made it.
TEST(DeferredOnAContext, AListCompiledBeforeThePictureDrawsIt) {
  rendertest::HeadlessGL gl(16, 16);
  testsupport::TempDir dir;
  PixelBuffer green;
  green.width = green.height = 8;
  green.format = GL_RGB;
  for (int i = 0; i < 64; ++i) {
    green.pixels.insert(green.pixels.end(), {0, 255, 0});
  }
  testsupport::WriteFileBytes(dir.File("green.tga"), EncodeTga(green));
  TTextureManager manager;
  manager.AddDeferred(std::make_unique<TDecodedTextures>(ListTextureFolder(dir.Path(), "*.tga")),
                      false);

  const GLuint list = GL().glGenLists(1);
  GL().glNewList(list, GL_COMPILE);
  manager.BindTexture("green");
  rendertest::DrawTexturedQuad();
  GL().glEndList();
  EXPECT_TRUE(manager.LoadPending(std::chrono::steady_clock::duration::zero()));

  GL().glViewport(0, 0, 16, 16);
  // Blue background, green texture: a green pixel in the middle can only come from the list's
  // quad.
  GL().glClearColor(0, 0, 1, 1);
  GL().glClear(GL_COLOR_BUFFER_BIT);
  GL().glCallList(list);
  std::uint8_t rgba[4] = {};
  GL().glReadPixels(8, 8, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  EXPECT_EQ((std::vector<int>{rgba[0], rgba[1], rgba[2]}), (std::vector<int>{0, 255, 0}));
  GL().glDeleteLists(list, 1);
}
