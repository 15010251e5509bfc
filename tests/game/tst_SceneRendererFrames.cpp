/*
 * Checks the order of the passes and the OpenGL state around them for plain, shadow and mirror
 * frames. DrawFrame picks the kind of frame from Game.Shadows and Map.Mirror and runs DrawMap once
 * per pass. Outline boils the recorded calls down to the lines that frame those passes, and the
 * frame tests compare that list as a whole. Two tests call DrawMap directly to check the state
 * that a single pass sets.
 */
#include "game/SceneRenderer.h"
#include "tests/game/SceneTestSupport.h"

#include "render/FusewickFX.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using scenetest::MakeMap;

class SceneFrames : public scenetest::SceneRecording {
 protected:
  // The calls that shape a frame, in order, as text: passes are shown as "pass N".
  std::vector<std::string> Outline() const {
    static const std::vector<std::string> kShown = {"glStencilFunc", "glStencilOp", "glColorMask",
                                                    "glMultMatrixf", "glScalef",    "glPushMatrix",
                                                    "glPopMatrix",   "glDepthFunc", "glTranslatef"};
    std::vector<std::string> lines;
    for (const render::GLCall& call : mRecorder.Calls()) {
      const std::string name = call.name;
      // DrawMap reads the render mode before anything else, so this read marks the start of a
      // pass. The line carries no number; the tests tell passes apart by their place in the list.
      if (name == "glGetIntegerv" && call.args[0] == GL_RENDER_MODE) {
        lines.push_back("pass");
      } else if (((name == "glEnable" || name == "glDisable") && call.args[0] == GL_STENCIL_TEST) ||
                 std::find(kShown.begin(), kShown.end(), name) != kShown.end()) {
        lines.push_back(call.ToString());
      }
    }
    return lines;
  }
};

TEST_F(SceneFrames, ShadowFrameMarksTheStencilSquareAndBlendsShadowsOnce) {
  MakeMap(4, fieldtype::kFloor, "stone");
  Game.Shadows = true;
  DrawFrame(Game);
  // The expected matrix is printed with %.9g, the form the recorder uses, because the outline
  // compares text.
  const TShadowMatrix m = BuildShadowMatrix(scene::kShadowLight, scene::kShadowPlane);
  std::string matrix = "glMultMatrixf(0) [";
  for (std::size_t i = 0; i < m.size(); ++i) {
    char number[32];
    std::snprintf(number, sizeof number, "%.9g", static_cast<double>(m[i]));
    matrix += (i > 0 ? ", " : "") + std::string(number);
  }
  matrix += "]";
  // The square writes 1 into the stencil with colours off. The shadow pass then draws only where
  // the value equals 1 and raises it with each pixel drawn, so an overlapping shadow fails the
  // test and does not darken twice. The mask prints as 4.2949673e+09 because 4294967295 is rounded
  // to nine digits.
  const std::vector<std::string> expected = {"pass",  // background
                                             "glEnable(2960)",
                                             "glColorMask(0, 0, 0, 0)",
                                             "glStencilFunc(519, 1, 4.2949673e+09)",
                                             "glStencilOp(7681, 7681, 7681)",
                                             "glPushMatrix()",
                                             "glTranslatef(2, 0, 2)",
                                             "glScalef(2, 0, 2)",
                                             "glPopMatrix()",
                                             "glColorMask(1, 1, 1, 1)",
                                             "glStencilFunc(514, 1, 4.2949673e+09)",
                                             "glStencilOp(7680, 7680, 7680)",
                                             "glDisable(2960)",
                                             "pass",  // ground
                                             "glEnable(2960)",
                                             "glPushMatrix()",
                                             "glStencilOp(7680, 7680, 7682)",
                                             matrix,
                                             "glDepthFunc(513)",
                                             "pass",  // shadows
                                             "glPopMatrix()",
                                             "glDisable(2960)",
                                             "pass"};  // above
  EXPECT_EQ(Outline(), expected);

  // The stencil square runs from -N/4 to 5N/4 once scaled about the centre.
  const std::vector<scenetest::Batch> quads = Quads();
  ASSERT_FALSE(quads.empty());
  // quads[0] comes from the background pass. Corners are recorded before the matrix applies: with
  // N = 4, 2 + 2 * -1.5 gives -1 and 2 + 2 * 1.5 gives 5.
  EXPECT_EQ(quads[1].vertices.size(), 4u);
  EXPECT_EQ(quads[1].vertices[0].x, -1.5);
  EXPECT_EQ(quads[1].vertices[2].z, 1.5);
}

TEST_F(SceneFrames, ShadowPassDrawsWithoutDepthTestInTranslucentBlack) {
  MakeMap(1, fieldtype::kBlock, "stone");
  DrawMap(Map, ScenePass::Shadow, false);
  const auto& calls = mRecorder.Calls();
  std::vector<std::string> texts;
  texts.reserve(calls.size());
  for (const render::GLCall& call : calls) texts.push_back(call.ToString());
  // find returns the first match, so meeting the enable in last place also proves that the depth
  // test is not switched on earlier in the pass.
  const auto depthOff = std::find(texts.begin(), texts.end(), "glDisable(2929)");
  const auto black = std::find(texts.begin(), texts.end(), "glColor4f(0, 0, 0, 0.400000006)");
  const auto depthOn = std::find(texts.begin(), texts.end(), "glEnable(2929)");
  ASSERT_NE(depthOff, texts.end());
  ASSERT_NE(black, texts.end());
  ASSERT_NE(depthOn, texts.end());
  EXPECT_LT(depthOff, black);
  EXPECT_LT(black, depthOn);
  EXPECT_EQ(depthOn, texts.end() - 1) << "depth test back on last";
}

TEST_F(SceneFrames, MirrorFrameDrawsAMirroredTranslucentCopyAndNoShadows) {
  MakeMap(2, fieldtype::kBlock, "stone");
  Map.Mirror = true;
  Game.Shadows = true;
  DrawFrame(Game);
  // Background, scene, then the copy, turned over at y = 0 by the scale of -1. No stencil line may
  // appear although Shadows is on, since the mirror takes precedence.
  const std::vector<std::string> expected = {
      "pass", "pass", "glPushMatrix()", "glScalef(1, -1, 1)", "pass", "glPopMatrix()"};
  EXPECT_EQ(Outline(), expected);
  // Each cell of the copy is blended at 0.4.
  int mirrorColours = 0;
  for (const render::GLCall& call : mRecorder.CallsOf("glColor4f")) {
    // The recorded arguments are doubles, so the expected value must be 0.4f widened; the double
    // 0.4 would not compare equal.
    if (call.args == std::vector<double>{1, 1, 1, static_cast<double>(0.4f)}) ++mirrorColours;
  }
  EXPECT_EQ(mirrorColours, 4);
}

TEST_F(SceneFrames, PlainFrameIsOneFullPass) {
  MakeMap(2, fieldtype::kFloor, "stone");
  DrawFrame(Game);
  // No stencil or matrix line may appear, as one Full pass draws the whole frame.
  EXPECT_EQ(Outline(), std::vector<std::string>{"pass"});
}

TEST_F(SceneFrames, EveryPassEndsWithFixedLightingAndMaterial) {
  MakeMap(1, fieldtype::kFloor, "stone");
  DrawMap(Map, ScenePass::Ground, false);
  std::vector<std::string> after;
  for (const render::GLCall& call : mRecorder.Calls()) after.push_back(call.ToString());
  // Each text is looked for in the whole call list, so the order of these calls is free.
  for (const char* expected :
       {"glEnable(16384)", "glDisable(2896)", "glDisable(3008)", "glDisable(3042)",
        "glMaterialfv(1028, 4610, 0) [0, 0, 0, 1]", "glMaterialf(1028, 5633, 0)"}) {
    EXPECT_NE(std::find(after.begin(), after.end(), expected), after.end()) << expected;
  }
}

}  // namespace
