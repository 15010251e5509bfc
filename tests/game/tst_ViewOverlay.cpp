// The editor's marks over the map: the lines each draws, and the GL state given back after.

#include "game/ViewOverlay.h"

#include "tests/support/OpenGLRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<double>;

std::vector<Args> Vertices(const render::GLRecorder& recorder) {
  std::vector<Args> vertices;
  for (const render::GLCall& call : recorder.CallsOf("glVertex3f")) {
    vertices.push_back(call.args);
  }
  return vertices;
}

TEST(ViewOverlay, TheGridOutlinesEveryCellOverTheFloor) {
  render::GLRecorder recorder;
  overlay::DrawCellGrid(2);
  const std::vector<Args> vertices = Vertices(recorder);
  ASSERT_EQ(vertices.size(), 12u);  // three lines each way, two ends each
  for (const Args& vertex : vertices) {
    // The small height keeps the lines clear of the ground plane at y 0.
    EXPECT_NEAR(vertex[1], 0.01, 1e-6);
    EXPECT_TRUE(vertex[0] >= 0 && vertex[0] <= 2 && vertex[2] >= 0 && vertex[2] <= 2);
  }
  EXPECT_EQ(recorder.CountOf("glPushAttrib"), 1);
  EXPECT_EQ(recorder.CountOf("glPopAttrib"), 1);
  // The pop must be the last call, so that no state set for the grid stays behind.
  EXPECT_EQ(std::string(recorder.Calls().back().name), "glPopAttrib");

  recorder.Clear();
  overlay::DrawCellGrid(0);
  // An empty map makes no calls at all, not even the push and pop.
  EXPECT_TRUE(recorder.Calls().empty());
}

TEST(ViewOverlay, AnOutlineGoesRoundTheOuterEdgesOfItsCells) {
  render::GLRecorder recorder;
  // Cells (1,3) to (2,3), both included, so the outline runs over x 1 to 3 and z 3 to 4.
  overlay::DrawCellOutline(1, 3, 2, 3, {1, 0, 0});
  // A float, because the recorded value is a float widened to double; the double 1.02 would not
  // compare equal.
  const float h = 1.02f;
  const std::vector<Args> expected = {{1, h, 3}, {3, h, 3}, {3, h, 4}, {1, h, 4}};
  EXPECT_EQ(Vertices(recorder), expected);
  ASSERT_EQ(recorder.CallsOf("glBegin").size(), 1u);
  EXPECT_EQ(recorder.CallsOf("glBegin")[0].args, Args{GL_LINE_LOOP});
  EXPECT_EQ(recorder.CountOf("glPopAttrib"), 1);

  recorder.Clear();
  // x runs from 3 down to 2, an empty range, and nothing is drawn.
  overlay::DrawCellOutline(3, 0, 2, 0, {1, 1, 1});
  EXPECT_TRUE(recorder.Calls().empty());
}

}  // namespace
