// The state cache sends a change only when it changes what it last sent.
#include "render/OpenGLStateCache.h"
#include "tests/support/OpenGLRecorder.h"

#include <gtest/gtest.h>

namespace {

TEST(OpenGLStateCache, SendsOnlyChangesUntilItForgets) {
  render::GLRecorder recorder;
  render::GLStateCache state;
  // Makes the same request twice and returns what the first one sent; the second must send
  // nothing. Only the recorder is cleared in between, so the cache carries its memory from one
  // expectation to the next and their order matters.
  const auto twice = [&](const auto& request) {
    request();
    std::string first = recorder.Transcript();
    recorder.Clear();
    request();
    EXPECT_EQ(recorder.Transcript(), "") << first;
    recorder.Clear();
    return first;
  };
  EXPECT_EQ(twice([&] { state.Texture(7); }), "glBindTexture(3553, 7)\nglEnable(3553)\n");
  EXPECT_EQ(twice([&] { state.Texture(8); }), "glBindTexture(3553, 8)\n");
  EXPECT_EQ(twice([&] { state.Texture(std::nullopt); }), "glDisable(3553)\n");
  // Texture 8 is still remembered as bound after texturing was switched off, so only the enable is
  // sent.
  EXPECT_EQ(twice([&] { state.Texture(8); }), "glEnable(3553)\n");
  EXPECT_EQ(twice([&] { state.AlphaTest(true); }),
            "glEnable(3008)\nglAlphaFunc(516, 0.100000001)\n");
  EXPECT_EQ(twice([&] { state.AlphaTest(false); }), "glDisable(3008)\n");
  EXPECT_EQ(twice([&] { state.Colour({1, 0.5f, 0, 1}); }), "glColor4f(1, 0.5, 0, 1)\n");
  EXPECT_EQ(twice([&] { state.Blend(render::BlendMode::Alpha); }),
            "glEnable(3042)\nglBlendFunc(770, 771)\n");
  // A change of mode sends the enable again, although blending was already on.
  EXPECT_EQ(twice([&] { state.Blend(render::BlendMode::Add); }),
            "glEnable(3042)\nglBlendFunc(768, 1)\n");
  EXPECT_EQ(twice([&] { state.Blend(render::BlendMode::Off); }), "glDisable(3042)\n");
  EXPECT_EQ(twice([&] { state.DepthFunc(GL_LEQUAL); }), "glDepthFunc(515)\n");
  EXPECT_EQ(twice([&] { state.DepthMask(false); }), "glDepthMask(0)\n");
  EXPECT_EQ(twice([&] { state.CullBackFaces(true); }),
            "glFrontFace(2305)\nglCullFace(1029)\nglEnable(2884)\n");
  EXPECT_EQ(twice([&] { state.CullBackFaces(false); }), "glDisable(2884)\n");

  // The three requests below repeat the values last sent and would send nothing without this;
  // afterwards each one goes out in full.
  state.Forget();
  state.DepthMask(false);
  state.Texture(8);
  state.AlphaTest(false);
  EXPECT_EQ(recorder.Transcript(),
            "glDepthMask(0)\nglBindTexture(3553, 8)\nglEnable(3553)\nglDisable(3008)\n");
}

}  // namespace
