/*
 * Checks the camera and the picking by the GL calls they make, with a recorder in place of a real
 * context. The camera tests compare whole call sequences or matrix entries with figures worked out
 * by hand. The pick tests feed hit records to NearestHitName directly, then run a full selection
 * pass with a prepared viewport and result. Each recorder is created before the code under test
 * runs, so that it catches the calls.
 */
#include "game/Camera.h"
#include "game/ViewPick.h"

#include "tests/support/OpenGLRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Args = std::vector<double>;

// Keeps name and arguments only; arrays passed by pointer are in the call's data and are checked
// separately.
std::vector<std::pair<std::string, Args>> Sequence(const render::GLRecorder& recorder) {
  std::vector<std::pair<std::string, Args>> calls;
  for (const render::GLCall& call : recorder.Calls()) {
    calls.emplace_back(call.name, call.args);
  }
  return calls;
}

TEST(Camera, ProjectionIsTheViewPerspective) {
  render::GLRecorder recorder;
  SetViewProjection(640, 480);
  const std::vector<std::pair<std::string, Args>> expected = {
      {"glViewport", {0, 0, 640, 480}}, {"glMatrixMode", {GL_PROJECTION}},
      {"glLoadIdentity", {}},           {"gluPerspective", {45, 640.0 / 480.0, 1, 512}},
      {"glMatrixMode", {GL_MODELVIEW}},
  };
  EXPECT_EQ(Sequence(recorder), expected);
}

// The last translation is minus half the map size plus the scroll: for size 21 and scroll 1.5, -2
// it is -10.5 + 1.5 = -9 and -10.5 - 2 = -12.5.
TEST(Camera, ModelViewLooksAtTheMapCentreFromDistanceAndTilt) {
  struct Case {
    TViewCamera camera;
    int size;
    Args last;
  };
  const Case cases[] = {
      {{40, 90, 0, 0}, 21, {-10.5, 0, -10.5}},
      {{10, 30, 1.5f, -2}, 21, {-9, 0, -12.5}},
      {{100, 10, 0, 0}, 64, {-32, 0, -32}},
  };
  for (const Case& c : cases) {
    render::GLRecorder recorder;
    SetViewCamera(c.camera, c.size);
    const std::vector<std::pair<std::string, Args>> expected = {
        {"glMatrixMode", {GL_MODELVIEW}},
        {"glLoadIdentity", {}},
        {"glTranslatef", {0, -0.5, -static_cast<double>(c.camera.Distance)}},
        {"glRotatef", {static_cast<double>(c.camera.Tilt), 1, 0, 0}},
        {"glTranslatef", c.last},
    };
    EXPECT_EQ(Sequence(recorder), expected) << "distance " << c.camera.Distance;
  }
}

// A turned camera turns about the vertical axis through the ground point in the middle of the view,
// between the tilt and the scroll; from above, the eye stands high over the view's centre.
TEST(Camera, TurnAndTopDownAreStepsOfTheirOwn) {
  // From above, the distance 40 and tilt 30 give way to a fixed height of 256 and a tilt of 90,
  // and the 0.5 shift is gone. The turn then needs no offset, yet its two translations are still
  // made, with zeros.
  struct Case {
    const char* what;
    TViewCamera camera;
    std::vector<std::pair<std::string, Args>> steps;  // after glLoadIdentity
  };
  // At tilt 30 the middle of the view lies 0.5 / sin(30) = 1 cell before the axis's foot.
  const Case cases[] = {
      {"turned",
       {40, 30, 1.5f, -2, 37},
       {{"glTranslatef", {0, -0.5, -40}},
        {"glRotatef", {30, 1, 0, 0}},
        {"glTranslatef", {0, 0, -1}},
        {"glRotatef", {37, 0, 1, 0}},
        {"glTranslatef", {0, 0, 1}},
        {"glTranslatef", {-9, 0, -12.5}}}},
      {"from above",
       {40, 30, 0, 0, 0, true},
       {{"glTranslatef", {0, 0, -256}},
        {"glRotatef", {90, 1, 0, 0}},
        {"glTranslatef", {-10.5, 0, -10.5}}}},
      {"from above, turned",
       {40, 30, 0, 0, 270, true},
       {{"glTranslatef", {0, 0, -256}},
        {"glRotatef", {90, 1, 0, 0}},
        {"glTranslatef", {0, 0, 0}},
        {"glRotatef", {270, 0, 1, 0}},
        {"glTranslatef", {0, 0, 0}},
        {"glTranslatef", {-10.5, 0, -10.5}}}},
  };
  for (const Case& c : cases) {
    render::GLRecorder recorder;
    SetViewCamera(c.camera, 21);
    std::vector<std::pair<std::string, Args>> expected = {{"glMatrixMode", {GL_MODELVIEW}},
                                                          {"glLoadIdentity", {}}};
    expected.insert(expected.end(), c.steps.begin(), c.steps.end());
    const auto calls = Sequence(recorder);
    // Stops here on a different number of calls, because the loop below indexes both lists
    // together.
    ASSERT_EQ(calls.size(), expected.size()) << c.what;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].first, expected[i].first) << c.what << " step " << i;
      for (std::size_t k = 0; k < calls[i].second.size(); ++k) {
        // The offset of 1 comes from a sine, so it is compared with a tolerance.
        EXPECT_NEAR(calls[i].second[k], expected[i].second[k], 1e-6) << c.what << " step " << i;
      }
    }
  }
  // From above, 20 pixels a cell: an orthographic volume of 32 x 24 cells round the axis.
  render::GLRecorder recorder;
  TViewCamera above;
  above.TopDown = true;
  above.CellPixels = 20;
  SetViewProjection(above, 640, 480);
  ASSERT_EQ(recorder.CountOf("glMultMatrixd"), 1);
  EXPECT_EQ(recorder.CountOf("gluPerspective"), 0);
  // The matrix is passed by pointer, so its 16 values are in data, column by column.
  const Args m = recorder.CallsOf("glMultMatrixd")[0].data;
  ASSERT_EQ(m.size(), 16u);
  // 640 / 20 = 32 cells across, half of it 16; 480 / 20 = 24 cells down, half of it 12. An
  // orthographic matrix scales by one over these halves.
  EXPECT_DOUBLE_EQ(m[0], 1.0 / 16);
  EXPECT_DOUBLE_EQ(m[5], 1.0 / 12);
  // With near 1 and far 512, the depth scale is -2 / (512 - 1) and the depth shift -(512 + 1) /
  // (512 - 1), the same range as in the perspective view.
  EXPECT_DOUBLE_EQ(m[10], -2.0 / 511);
  EXPECT_DOUBLE_EQ(m[14], -513.0 / 511);
  EXPECT_DOUBLE_EQ(m[15], 1);
}

// The division must be done in floating point, where 300 / 0 is infinity; as integers it would be
// undefined.
TEST(Camera, ZeroHeightGivesAnInfiniteAspectWithoutATrap) {
  render::GLRecorder recorder;
  ApplyViewPerspective(300, 0);
  ASSERT_EQ(recorder.CountOf("gluPerspective"), 1);
  EXPECT_TRUE(std::isinf(recorder.CallsOf("gluPerspective")[0].args[1]));
}

TEST(ViewPick, NearestHitByUnsignedMinimumDepth) {
  struct Case {
    const char* what;
    GLint hits;
    std::vector<GLuint> words;
    std::int32_t expected;
  };
  // A hit record is the number of names, the smallest and largest depth, then the names. In the
  // unsigned case 0x80000000 would be negative as a signed number and wrongly win over 0x7FFFFFFF.
  // A record that runs past the words is not used, but complete ones before it still count.
  const Case cases[] = {
      {"no hit", 0, {}, -1},
      {"overflow", -1, {1, 5, 6, 7}, -1},
      {"one hit", 1, {1, 100, 200, 42}, 42},
      {"nearer wins", 2, {1, 300, 400, 7, 1, 100, 500, 9}, 9},
      {"tie: earlier wins", 2, {1, 100, 400, 7, 1, 100, 500, 9}, 7},
      {"depth compared unsigned", 2, {1, 0x80000000u, 1, 3, 1, 0x7FFFFFFFu, 1, 4}, 4},
      {"record cut off by the buffer", 2, {1, 300, 400, 7, 1, 100}, 7},
      {"name count larger than the buffer", 1, {9, 1, 1, 5}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NearestHitName(c.words, c.hits), c.expected) << c.what;
  }
}

TEST(ViewPick, SelectionPassUnderThePointer) {
  render::GLRecorder recorder;
  recorder.SetIntegers(GL_VIEWPORT, {0, 0, 800, 600});
  // Two hits: name 11 at depth 50 and name 12 at depth 20, so 12 is the nearer one.
  recorder.SetSelectionResult(2, {1, 50, 60, 11, 1, 20, 30, 12});
  std::int32_t name = 0;
  {
    // The constructor already enters selection mode, so the viewport and the result must be set
    // before it. The inner block ends the pick's life before the second count, which shows that
    // the destructor does not switch the mode again after Finish.
    TViewPick pick(100, 150, 800, 600);
    EXPECT_EQ(recorder.CountOf("glRenderMode"), 1);
    name = pick.Finish();
  }
  EXPECT_EQ(name, 12);
  EXPECT_EQ(recorder.CountOf("glRenderMode"), 2) << "Finish leaves selection mode once";

  const std::vector<render::GLCall> picks = recorder.CallsOf("gluPickMatrix");
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].args[0], 100);
  // The pointer's y counts from the top: 600 - 150 = 450.
  EXPECT_EQ(picks[0].args[1], 450) << "y counts from the bottom";
  EXPECT_EQ(picks[0].args[2], 3);
  EXPECT_EQ(picks[0].args[3], 3);
  EXPECT_EQ(picks[0].data, (Args{0, 0, 800, 600}));
  // glLoadName replaces the top of the name stack and is an error on an empty one, so a first name
  // has to be pushed.
  ASSERT_EQ(recorder.CountOf("glPushName"), 1);
  EXPECT_EQ(recorder.CallsOf("glPushName")[0].args, Args{0});
  EXPECT_EQ(recorder.CallsOf("glSelectBuffer")[0].args[0], 512);
}

}  // namespace
