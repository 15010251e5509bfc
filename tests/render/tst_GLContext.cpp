/*
 * Checks the rules of GL contexts and of the entry-point table behind GL(). Activations are
 * counted per thread, and a nested one leaves the outermost context current, so tests that need a
 * real switch release the previous context first. The library tests unload and reload the
 * entry-point table, which later contexts depend on, and therefore undo what they hide. Extension
 * and renderer checks run on recorded strings where exact input matters, and on a headless context
 * where the driver's answer does.
 */
#include "render/EOpenGLException.h"
#include "render/GLContext.h"
#include "render/GLLibraries.h"
#include "render/OpenGL.h"
#include "tests/render/HeadlessGL.h"
#include "tests/support/OpenGLRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

using namespace render;
using rendertest::CreateEditorContext;

namespace {

// Gives the text of a raised EOpenGLException, or "no error" when the action returns. Other
// exception types pass through and fail the test.
std::string Message(const std::function<void()>& action) {
  try {
    action();
  } catch (const EOpenGLException& error) {
    return error.what();
  }
  return "no error";
}

// With no context current glGetString returns null, which becomes an empty string here because a
// std::string must not be built from null.
std::string CurrentString(GLenum name) {
  const GLubyte* text = GL().glGetString(name);
  return text != nullptr ? reinterpret_cast<const char*>(text) : std::string();
}

// Two contexts on one device that share nothing. The device is declared first, so it is destroyed
// after both contexts.
struct TwoContexts : ::testing::Test {
  std::unique_ptr<GLDevice> device = GLDevice::Headless(16, 16);
  std::unique_ptr<GLContext> a = CreateEditorContext(*device);
  std::unique_ptr<GLContext> b = CreateEditorContext(*device);
  ~TwoContexts() override {
    // Runs before the members are destroyed, so no context is still current when it goes, even if
    // a test stopped halfway.
    while (ActivationCount() > 0) {
      DeactivateGLContext();
    }
  }
};

}  // namespace

TEST_F(TwoContexts, ActivationsNestAndOnlyTheOutermostSwitches) {
  ActivateGLContext(*device, *a);
  EXPECT_EQ(ActivationCount(), 1);
  EXPECT_EQ(CurrentGLContext(), a.get());
  ActivateGLContext(*device, *b);  // inner: counted, B does not become current
  EXPECT_EQ(ActivationCount(), 2);
  EXPECT_EQ(CurrentGLContext(), a.get());
  EXPECT_FALSE(IsGLContextActive(*b));
  // Takes the count from 2 to 1; A stays current until the count reaches 0.
  DeactivateGLContext();
  EXPECT_EQ(CurrentGLContext(), a.get());
  EXPECT_TRUE(IsGLContextActive(*a));
  EXPECT_FALSE(CurrentString(GL_VERSION).empty());
  DeactivateGLContext();
  EXPECT_EQ(ActivationCount(), 0);
  EXPECT_EQ(CurrentGLContext(), nullptr);
  EXPECT_FALSE(IsGLContextActive(*a));
  EXPECT_EQ(GL().glGetString(GL_VERSION), nullptr);  // no context current any more
  DeactivateGLContext();                             // nothing outstanding: no effect, no error
  EXPECT_EQ(ActivationCount(), 0);
}

TEST_F(TwoContexts, AContextHeldByAnotherThreadIsRefused) {
  std::string message;
  // A count is never negative here, so -1 would show that the thread did not get as far as setting
  // it.
  int countOnThread = -1;
  ActivateGLContext(*device, *a);
  std::thread other([&] {
    message = Message([&] { ActivateGLContext(*device, *a); });
    countOnThread = ActivationCount();
  });
  // The join comes before the checks: only then are the two variables written by the thread
  // settled. A stays active on this thread all the while.
  other.join();
  EXPECT_EQ(message, "Rendering context already active in another thread.");
  EXPECT_EQ(countOnThread, 0);
}

TEST_F(TwoContexts, DeletingACurrentContextIsRefusedUntilItIsReleased) {
  ActivateGLContext(*device, *a);
  // The calling thread's own activation is enough for the refusal, and the pointer is left as it
  // was.
  EXPECT_EQ(Message([&] { DeleteGLContext(a); }),
            "Cannot delete rendering context. It is still in use by another thread.");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(CurrentGLContext(), a.get());
  DeactivateGLContext();
  // On success the caller's pointer is reset to null.
  DeleteGLContext(a);
  EXPECT_EQ(a, nullptr);
}

TEST(GLContext, ASurfaceKeepsItsFirstPixelFormat) {
  auto device = GLDevice::Headless(8, 8);
  // The format reads 0 until the first context is created on the surface.
  EXPECT_EQ(device->PixelFormat(), 0);
  auto first = CreateEditorContext(*device);
  const int format = device->PixelFormat();
  EXPECT_GT(format, 0);
  auto second = CreateEditorContext(*device);  // same request: fine
  EXPECT_EQ(device->PixelFormat(), format);
  // These three requests check only that an error is raised, not its wording.
  EXPECT_NE(Message([&] { CreateGLContext(*device, {}, 32, 16, 0, 0, 0, 0); }), "no error");
  EXPECT_NE(Message([&] { CreateGLContext(*device, {}, 32, 24, 8, 0, 0, 1); }), "no error");
  EXPECT_NE(Message([&] { CreateGLContext(*device, {}, 300, 24, 8, 0, 0, 0); }), "no error");
}

TEST(GLContext, TheEditorsContextHasACompatibilityProfileAndAStencilBuffer) {
  rendertest::HeadlessGL gl;
  GLint stencil = 0;
  GL().glGetIntegerv(GL_STENCIL_BITS, &stencil);
  EXPECT_EQ(stencil, 8);
  // Immediate mode and display lists work: a compatibility context.
  const GLuint list = GL().glGenLists(1);
  GL().glNewList(list, GL_COMPILE);
  GL().glBegin(GL_QUADS);
  GL().glEnd();
  GL().glEndList();
  EXPECT_EQ(GL().glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_TRUE(MissingGLEntryPoints().empty());
  // Raises when something is missing, so simply returning is the check.
  RequireGLEntryPoints();
}

TEST(GLContext, ListsAndTexturesAreSharedWithTheContextNamedAtCreation) {
  auto device = GLDevice::Headless(8, 8);
  auto main = CreateEditorContext(*device);
  // Only preview names main as its partner; alone is the control that must not see main's objects.
  auto preview = CreateEditorContext(*device, main.get());
  auto alone = CreateEditorContext(*device);
  ActivateGLContext(*device, *main);
  const GLuint list = GL().glGenLists(1);
  GL().glNewList(list, GL_COMPILE);
  GL().glEndList();
  GLuint texture = 0;
  GL().glGenTextures(1, &texture);
  // A generated texture name counts as a texture only once it has been bound, so glIsTexture would
  // say no without this.
  GL().glBindTexture(GL_TEXTURE_2D, texture);
  // Main has to be released first: a nested activation would leave it current, and the queries
  // below would ask the wrong context.
  DeactivateGLContext();

  ActivateGLContext(*device, *preview);
  EXPECT_EQ(GL().glIsList(list), GL_TRUE);
  EXPECT_EQ(GL().glIsTexture(texture), GL_TRUE);
  DeactivateGLContext();
  ActivateGLContext(*device, *alone);
  EXPECT_EQ(GL().glIsList(list), GL_FALSE);
  EXPECT_EQ(GL().glIsTexture(texture), GL_FALSE);
  DeactivateGLContext();
}

TEST(ExtensionSupported, MatchesWholeWordsIgnoringCaseOnARealContext) {
  rendertest::HeadlessGL gl;
  const std::string list = CurrentString(GL_EXTENSIONS);
  // The blank in the search makes sure the name itself is listed, not just a longer one that
  // begins with it.
  ASSERT_NE(list.find("GL_ARB_texture_compression "), std::string::npos);
  EXPECT_TRUE(ExtensionSupported("gl_arb_texture_compression"));
  EXPECT_TRUE(ExtensionSupported("GL_ARB_multitexture"));
  // The start of a listed name is not a match.
  EXPECT_FALSE(ExtensionSupported("GL_ARB_texture"));
  EXPECT_FALSE(ExtensionSupported("GL_no_such_extension"));
  // The last word counts, whether or not a blank follows it.
  std::string last = list.substr(0, list.find_last_not_of(' ') + 1);
  // When the list holds a single word, rfind gives npos, and npos + 1 wraps to 0, so the whole
  // word is kept.
  last = last.substr(last.rfind(' ') + 1);
  EXPECT_TRUE(ExtensionSupported(last.c_str())) << last;
}

TEST(ExtensionSupported, SplitsAtEveryBlank) {
  struct Case {
    const char* list;
    const char* name;
    bool expected;
  };
  // The rows cover a name at the end without a blank, one at the start with a blank after the
  // list, a longer name that merely begins with the one asked for, two blanks in a row, and an
  // empty list.
  const Case cases[] = {
      {"GL_A GL_ARB_texture_compression", "gl_arb_texture_compression", true},
      {"GL_ARB_texture_compression GL_B ", "GL_ARB_TEXTURE_COMPRESSION", true},
      {"GL_ARB_texture_compression_bptc", "GL_ARB_texture_compression", false},
      {"GL_A  GL_B", "GL_B", true},
      {"", "GL_A", false},
  };
  GLRecorder recorder;
  for (const Case& c : cases) {
    recorder.SetString(GL_EXTENSIONS, c.list);
    EXPECT_EQ(ExtensionSupported(c.name), c.expected) << '"' << c.list << "\" " << c.name;
  }
}

TEST(GLLibraries, AMissingEntryPointIsReportedInsteadOfCalled) {
  // An activation left over from before would turn later ones into nested ones, which switch
  // nothing.
  ASSERT_EQ(ActivationCount(), 0);
  UnloadGLLibraries();
  const std::vector<std::string> missing = MissingGLEntryPoints(GLEntryGroup::Libraries);
  // A sample from both the GL and the GLU library.
  for (const char* name : {"glBegin", "glSelectBuffer", "gluBuild2DMipmaps", "gluPickMatrix"}) {
    EXPECT_NE(std::find(missing.begin(), missing.end(), name), missing.end()) << name;
  }
  // An unloaded entry raises an error with its name when called, so a null pointer is never jumped
  // through.
  EXPECT_EQ(Message([] { GL().glBegin(GL_QUADS); }), "OpenGL entry point glBegin is not available");
  EXPECT_NE(Message([] { RequireGLEntryPoints(); }).find("OpenGL entry points missing: glBegin, "),
            std::string::npos);

  ASSERT_TRUE(LoadGLLibraries());
  EXPECT_TRUE(MissingGLEntryPoints(GLEntryGroup::Libraries).empty());
  // The next activation looks the extension entry points up again, whatever the format.
  rendertest::HeadlessGL gl;
  EXPECT_TRUE(MissingGLEntryPoints().empty());
  GL().glActiveTextureARB(GL_TEXTURE0_ARB);
  EXPECT_EQ(GL().glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GLLibraries, TheFirstContextStopsOnceWithEveryMissingEntryPointNamed) {
  ASSERT_EQ(ActivationCount(), 0);
  UnloadGLLibraries();  // the next context is the first one of a fresh load
  HideGLExtensionEntryPoints({"glActiveTextureARB", "glMultiTexCoord2fARB"});
  auto device = GLDevice::Headless(8, 8);
  // Both hidden names appear in one error, in a single attempt.
  EXPECT_EQ(Message([&] { CreateEditorContext(*device); }),
            "OpenGL entry points missing: glActiveTextureARB, glMultiTexCoord2fARB");
  EXPECT_EQ(ActivationCount(), 0);

  // No second unload is needed: after the failed attempt the same device accepts a context and the
  // names are found.
  HideGLExtensionEntryPoints({});
  auto rc = CreateEditorContext(*device);
  ActivateGLContext(*device, *rc);
  EXPECT_TRUE(MissingGLEntryPoints().empty());
  DeactivateGLContext();
  DeleteGLContext(rc);
}

TEST(GLLibraries, AContextWithoutAnOptionalGroupStartsWithTheWholeGroupLeftOut) {
  ASSERT_EQ(ActivationCount(), 0);
  UnloadGLLibraries();
  // One entry of the buffer objects hidden: the group counts as absent, the others stay.
  HideGLExtensionEntryPoints({"glBufferSubData"});
  auto device = GLDevice::Headless(8, 8);
  auto rc = CreateEditorContext(*device);
  ActivateGLContext(*device, *rc);
  // Absent optional entries do not count as missing here, which is why the context could be
  // created.
  EXPECT_TRUE(MissingGLEntryPoints().empty());
  // Only glBufferSubData was hidden, yet all five names are reported and even glBindBuffer refuses
  // to be called.
  EXPECT_EQ(MissingGLEntryPoints(GLEntryGroup::Optional),
            (std::vector<std::string>{"glGenBuffers", "glDeleteBuffers", "glBindBuffer",
                                      "glBufferData", "glBufferSubData"}));
  EXPECT_FALSE(GLFeatureAvailable(GLFeature::BufferObjects));
  EXPECT_TRUE(GLFeatureAvailable(GLFeature::OcclusionQueries));
  EXPECT_EQ(Message([] { GL().glBindBuffer(GL_ARRAY_BUFFER, 0); }),
            "OpenGL entry point glBindBuffer is not available");
  DeactivateGLContext();
  DeleteGLContext(rc);

  // Offered again, the next lookup finds them, and they reach the driver.
  HideGLExtensionEntryPoints({});
  // Without unloading, the table would keep the group it has already marked absent.
  UnloadGLLibraries();
  rendertest::HeadlessGL gl;
  EXPECT_TRUE(MissingGLEntryPoints(GLEntryGroup::Optional).empty());
  for (const GLFeature feature :
       {GLFeature::BufferObjects, GLFeature::OcclusionQueries, GLFeature::MultiDrawArrays}) {
    EXPECT_TRUE(GLFeatureAvailable(feature));
  }
  GLuint buffer = 0;
  GL().glGenBuffers(1, &buffer);
  GL().glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const GLfloat data[3] = {1, 2, 3};
  GL().glBufferData(GL_ARRAY_BUFFER, sizeof data, data, GL_STATIC_DRAW);
  GLint bound = 0;
  // Reading the binding back from the driver proves that the bind arrived there.
  GL().glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), buffer);
  GL().glBindBuffer(GL_ARRAY_BUFFER, 0);
  GL().glDeleteBuffers(1, &buffer);
  // A test's own table reaches no driver.
  GLRecorder recorder;
  EXPECT_FALSE(GLFeatureAvailable(GLFeature::BufferObjects));
}

TEST(SoftwareRenderer, KnowsMesasSoftwareDriversByTheRendererString) {
  struct Case {
    const char* renderer;
    bool software;
  };
  // Neither "Mesa" nor "LLVM" is enough by itself: the Intel row contains the first and the
  // radeonsi row the second, and both are hardware.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa swrast", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
  };
  for (const Case& c : cases) {
    render::GLRecorder recorder;
    recorder.SetString(GL_RENDERER, c.renderer);
    EXPECT_EQ(render::SoftwareRenderer(), c.software) << c.renderer;
  }
  render::GLRecorder silent;
  EXPECT_FALSE(render::SoftwareRenderer());  // no renderer string at all
}
