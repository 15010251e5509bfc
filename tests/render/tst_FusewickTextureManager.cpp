/*
 * Checks the texture registry: how files become entries, how names find them, and what binding
 * sends to OpenGL. Most tests run against a recorder that logs GL calls as text, so texture ids
 * and call order can be compared exactly; the last one draws on a real headless context and reads
 * pixels back. An entry's index is its position in Names() and TextureIds(), and tests rely on
 * both lists staying parallel. Files are written to a temporary folder first, then registered,
 * then looked up or bound.
 */
#include "render/FusewickTextureManager.h"

#include "platform/Exceptions.h"
#include "render/ImageWriters.h"
#include "tests/render/HeadlessGL.h"
#include "tests/render/TextureFixtures.h"
#include "tests/support/OpenGLRecorder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

using namespace render;

namespace {

// Encoded during static initialisation, before any fixture exists. The pictures use the default
// GL_RGB format, which is why uncompressed uploads of them are expected with 3 components.
const std::string kJpeg = EncodeJpeg(rendertest::MakePicture(8, 8));
const std::string kTga = EncodeTga(rendertest::MakePicture(8, 8));

// Members are destroyed in reverse order, so the manager must stay last: its destructor deletes
// textures, and those calls need the recorder still alive.
struct Registry : ::testing::Test {
  GLRecorder recorder;
  testsupport::MessageRecorder messages;
  testsupport::TempDir dir;
  TTextureManager manager;

  std::string Make(const std::string& relative, const std::string& bytes) {
    std::string path = dir.File(relative);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    testsupport::WriteFileBytes(path, bytes);
    return path;
  }
  // What BindTexture did, one call a line.
  std::string Bind(std::string_view name) {
    // Drops the uploads made while registering, so the transcript holds this bind alone.
    recorder.Clear();
    manager.BindTexture(name);
    return recorder.Transcript();
  }
  // The full transcript of a successful bind; calls in another order or an extra call fail the
  // comparison. 3553 is GL_TEXTURE_2D, 3008 GL_ALPHA_TEST and 516 GL_GREATER, and 0.100000001 is
  // the float 0.1 printed to nine digits.
  std::string BoundTo(GLuint texture) {
    return "glBindTexture(3553, " + std::to_string(texture) +
           ")\nglEnable(3008)\nglAlphaFunc(516, 0.100000001)\nglEnable(3553)\n";
  }
};

}  // namespace

TEST_F(Registry, AFolderScanRegistersMatchingFilesByShortName) {
  Make("tex/wall.jpg", kJpeg);
  // Covers two rules at once: the pattern matches whatever the case of the extension, and the
  // short name ends at the first dot, giving "stone" rather than "stone.old".
  Make("tex/stone.old.JPG", kJpeg);
  Make("tex/notes.txt", "x");
  // A directory whose name fits the pattern must not become an entry.
  std::filesystem::create_directories(dir.File("tex/folder.jpg"));
  const auto cwd = std::filesystem::current_path();
  manager.AddTextureFolder(dir.File("tex"), "*.jpg", false);
  EXPECT_EQ(std::filesystem::current_path(), cwd);
  // Name order, although wall.jpg was written first; the texture ids follow the same order.
  EXPECT_EQ(manager.Names(), (std::vector<std::string>{"stone", "wall"}));
  EXPECT_EQ(manager.TextureIds(), (std::vector<GLuint>{1, 2}));
  EXPECT_TRUE(messages.Shown().empty());

  manager.AddTextureFolder(dir.File("tex"), "*.bmp", false);  // nothing matches
  EXPECT_EQ(manager.Count(), 2u);
}

TEST_F(Registry, AMissingFolderRaisesAndRegistersNothing) {
  // Unlike a pattern that matches nothing, a folder that does not exist is an error.
  EXPECT_THROW(manager.AddTextureFolder(dir.File("nowhere"), "*.jpg", false),
               platform::EInOutError);
  EXPECT_EQ(manager.Count(), 0u);
}

TEST_F(Registry, TheLastRegisteredOfEqualNamesWinsWhateverTheCase) {
  manager.AddTextureFolder(dir.Path(), "*.jpg", false);  // nothing yet
  Make("a/wall.jpg", kJpeg);
  Make("b/WALL.tga", kTga);
  manager.AddTextureFolder(dir.File("a"), "*.jpg", false);
  // This bind makes the manager look the name up before the second folder is added, so a stale
  // index would show below as texture 1.
  EXPECT_EQ(Bind("Wall"), BoundTo(1));
  manager.AddTextureFolder(dir.File("b"), "*.tga", false);
  EXPECT_EQ(manager.Names(), (std::vector<std::string>{"wall", "WALL"}));
  EXPECT_EQ(Bind("Wall"), BoundTo(2));  // the index is rebuilt after the change
}

TEST_F(Registry, BindingCutsAnUnknownNameAtItsFirstDot) {
  manager.AddTexture(Make("snow.tga", kTga), "snow", false);
  manager.AddTexture(Make("odd.tga", kTga), "odd.name", false);
  // "snow.x.y" is not registered as a whole, so it is cut to "snow" and finds texture 1. The whole
  // name has to be tried first: cutting "odd.name" straight away would search for "odd" and find
  // nothing.
  for (const char* name : {"snow", "SNOW", "snow.tga", "snow.bmp", "snow.x.y"}) {
    EXPECT_EQ(Bind(name), BoundTo(1)) << name;
  }
  EXPECT_EQ(Bind("odd.name"), BoundTo(2));  // a registered dotted name is found as it is
  EXPECT_EQ(Bind("rain"), "glDisable(3553)\n");
  EXPECT_EQ(Bind(""), "glDisable(3553)\n");
}

TEST_F(Registry, CaseIsIgnoredForAccentedLettersToo) {
  manager.AddTexture(Make("e.tga", kTga), "\xE9t\xE9", false);  // "été" in Windows-1252
  // The two spellings differ in bytes above 127, which ASCII-only case folding would leave
  // unequal.
  EXPECT_EQ(Bind("\xC9T\xC9"), BoundTo(1));
}

TEST_F(Registry, FilesThatCannotBeReadAreRegisteredWithoutATexture) {
  manager.AddTexture(dir.File("missing.tga"), "missing", false);
  EXPECT_EQ(manager.Count(), 0u);  // a missing file: no entry, no message
  EXPECT_TRUE(messages.Shown().empty());

  // Long enough to hold a TGA header, but its depth byte reads 1 bit per pixel, hence the message
  // about 24 and 32 bits.
  Make("tex/broken.tga", std::string(40, '\x01'));
  Make("tex/picture.png", "png");
  manager.AddTextureFolder(dir.File("tex"), "*.*", false);
  EXPECT_EQ(manager.Names(), (std::vector<std::string>{"broken", "picture"}));
  EXPECT_EQ(manager.TextureIds(), (std::vector<GLuint>{0, 0}));
  // One message for two entries without a texture: the PNG is registered silently. The check is
  // fatal because the next one reads element 0.
  ASSERT_EQ(messages.Shown().size(), 1u);
  // The message quotes the entry's name as found in the folder.
  EXPECT_EQ(messages.Shown()[0].text.toStdString(),
            "Couldn't load \"broken.tga\". Only 24 and 32bit TGA supported.");
  // A found entry without a texture binds texture 0 and still enables texturing.
  EXPECT_EQ(Bind("broken"), BoundTo(0));
}

TEST_F(Registry, CompressionOnlyWhereTheContextOffersIt) {
  // The extension string changes between additions to the same manager, so support must be looked
  // up when a texture is loaded, not once at construction.
  recorder.SetString(GL_EXTENSIONS, "GL_ARB_multitexture");
  manager.AddTexture(Make("a.tga", kTga), "a", true);
  recorder.SetString(GL_EXTENSIONS, "GL_ARB_multitexture GL_ARB_texture_compression");
  manager.AddTexture(Make("b.tga", kTga), "b", true);
  manager.AddTexture(Make("c.tga", kTga), "c", false);
  const std::vector<GLCall> builds = recorder.CallsOf("gluBuild2DMipmaps");
  ASSERT_EQ(builds.size(), 3u);
  // Argument 1 of gluBuild2DMipmaps is the internal format. Compression needs both the extension
  // and the caller's request: a lacks the first, c the second.
  EXPECT_EQ(builds[0].args[1], 3);
  EXPECT_EQ(builds[1].args[1], GL_COMPRESSED_RGB_ARB);
  EXPECT_EQ(builds[2].args[1], 3);
}

// Files that change while the editor runs: entries keep their indices, new files come last,
// removed ones retire, and lookups follow the order given.
TEST_F(Registry, EntriesOfChangingFilesKeepTheirPlaces) {
  Make("tex/a.tga", kTga);
  Make("tex/b.tga", kTga);
  manager.AddTextureFolder(dir.File("tex"), "*.tga", false);
  std::uint64_t revision = manager.Revision();
  const auto changed = [&] { return std::exchange(revision, manager.Revision()) != revision; };
  EXPECT_EQ(manager.FileOf(1), dir.File("tex/b.tga"));

  recorder.Clear();
  manager.Reload(0, false);
  EXPECT_EQ(recorder.CallsOf("glDeleteTextures").size(), 1u);
  // The reloaded picture gets a fresh id, 3, but stays at index 0, so indices held elsewhere
  // remain valid while texture ids do not.
  EXPECT_EQ(manager.TextureIds(), (std::vector<GLuint>{3, 2}));
  EXPECT_TRUE(changed());

  // Another folder's "A" comes: the last of equal names wins, until the order says otherwise.
  const std::optional<std::size_t> added =
      manager.Append({Make("own/A.tga", kTga), "A.tga", "A"}, false);
  EXPECT_EQ(added, 2u);
  EXPECT_EQ(manager.Append({dir.File("own/none.tga"), "none.tga", "none"}, false), std::nullopt);
  EXPECT_EQ(manager.Find("a"), 2u);
  // Later positions in the order win among equal names: index 0 now comes after index 2, so "a"
  // beats "A".
  manager.SetLookupOrder({2, 0, 1});
  EXPECT_EQ(manager.Find("a"), 0u);
  EXPECT_EQ(manager.LookupNames(), (std::vector<std::string>{"A", "a", "b"}));
  EXPECT_TRUE(changed());

  // Retired: no texture, found by no name, its index kept.
  manager.Retire(0);
  EXPECT_TRUE(manager.Retired(0));
  // Names() still lists the retired entry to keep the indices aligned, whereas LookupNames()
  // leaves it out.
  EXPECT_EQ(manager.Names(), (std::vector<std::string>{"a", "b", "A"}));
  EXPECT_EQ(manager.TextureIds()[0], 0u);
  EXPECT_EQ(manager.Find("a"), 2u);
  EXPECT_EQ(Bind("a"), BoundTo(manager.TextureIds()[2]));
  EXPECT_EQ(manager.LookupNames(), (std::vector<std::string>{"A", "b"}));
  manager.Retire(2);
  EXPECT_EQ(Bind("a"), "glDisable(3553)\n");
  EXPECT_TRUE(changed());
}

TEST_F(Registry, DestructionDeletesEveryTextureInOrder) {
  // A registry of its own, so that it can be destroyed while the recorder is still there to be
  // read.
  auto registry = std::make_unique<TTextureManager>();
  registry->AddTexture(Make("a.tga", kTga), "a", false);
  registry->AddTexture(Make("b.tga", kTga), "b", false);
  recorder.Clear();
  registry.reset();
  EXPECT_EQ(recorder.Transcript(), "glDeleteTextures(1, 0) [1]\nglDeleteTextures(1, 0) [2]\n");
}

TEST(TextureManagerOnAContext, BindingSwitchesTexturingAndTheAlphaTest) {
  // Declared before the manager so that it is destroyed after it; the textures are then deleted
  // while the context is still current.
  rendertest::HeadlessGL gl(32, 32);
  testsupport::TempDir dir;
  // Left half opaque green, right half transparent.
  PixelBuffer picture;
  picture.width = 32;
  picture.height = 32;
  picture.format = GL_RGBA;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      picture.pixels.insert(picture.pixels.end(),
                            {0, 255, 0, static_cast<std::uint8_t>(x < 16 ? 255 : 0)});
    }
  }
  TgaOptions options;
  // 32 bits keep the alpha channel, on which the right half of the picture depends.
  options.bitsPerPixel = 32;
  testsupport::WriteFileBytes(dir.File("half.tga"), EncodeTga(picture, options));
  TTextureManager manager;
  manager.AddTexture(dir.File("half.tga"), "half", false);

  const auto drawQuad = [] {
    GL().glClearColor(0, 0, 1, 1);
    GL().glClear(GL_COLOR_BUFFER_BIT);
    rendertest::DrawTexturedQuad();
  };
  const auto pixel = [](int x, int y) {
    std::uint8_t rgba[4] = {};
    GL().glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return std::vector<int>{rgba[0], rgba[1], rgba[2]};
  };
  GL().glViewport(0, 0, 32, 32);
  manager.BindTexture("HALF");
  EXPECT_TRUE(GL().glIsEnabled(GL_TEXTURE_2D));
  EXPECT_TRUE(GL().glIsEnabled(GL_ALPHA_TEST));
  drawQuad();
  // Both sample points lie well away from the edge at x = 16, so texture filtering cannot mix the
  // halves. Column 28 samples alpha 0, which is not greater than 0.1, and the blue clear colour
  // stays.
  EXPECT_EQ(pixel(4, 16), (std::vector<int>{0, 255, 0}));   // textured
  EXPECT_EQ(pixel(28, 16), (std::vector<int>{0, 0, 255}));  // alpha 0 discarded: background

  manager.BindTexture("unknown");
  EXPECT_FALSE(GL().glIsEnabled(GL_TEXTURE_2D));
  EXPECT_TRUE(GL().glIsEnabled(GL_ALPHA_TEST));  // left as it was
  drawQuad();
  // The alpha test is still on, but the untextured quad has alpha 1 and passes it.
  EXPECT_EQ(pixel(28, 16), (std::vector<int>{255, 255, 255}));  // untextured white
}
