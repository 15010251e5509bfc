// The scene on a real headless context: what the pixels show.
#include "game/SceneRenderer.h"
#include "game/ViewFrame.h"
#include "game/ViewPick.h"
#include "tests/game/SceneTestSupport.h"

#include "game/Camera.h"
#include "game/FusewickMapOps.h"
#include "render/GLContext.h"
#include "render/OpenGL.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using scenetest::MakeMap;
using Rgb = std::array<int, 3>;

class ScenePixels : public testing::Test {
 protected:
  static constexpr int kSize = 128;

  void SetUp() override {
    mScene = std::make_unique<scenetest::HeadlessScene>(kSize, kSize);
    mScene->Globals().RegisterTextures({{"stone", {128, 128, 128, 255}},
                                        {"wall", {200, 0, 0, 255}},
                                        {"sky", {0, 0, 200, 255}},
                                        {"player1", {0, 255, 0, 255}}});
    // The editor's start-up state of the main context.
    const GLApi& gl = GL();
    gl.glEnable(GL_TEXTURE_2D);
    gl.glEnable(GL_DEPTH_TEST);
    gl.glDepthFunc(GL_LESS);
    gl.glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  }

  void TearDown() override { mScene.reset(); }

  // Draws a frame and keeps its pixels and the matrices that placed them.
  void Render() {
    DrawViewFrame(mCamera, kSize, kSize);
    const GLApi& gl = GL();
    gl.glGetDoublev(GL_MODELVIEW_MATRIX, mModelView.data());
    gl.glGetDoublev(GL_PROJECTION_MATRIX, mProjection.data());
    mPixels = ReadViewPixels(kSize, kSize);
  }

  // Window position (x from the left, y from the top) of a world point in the last frame. The
  // model-view was read after the frame, which leaves it as the camera set it.
  std::pair<int, int> WindowOf(double x, double y, double z) const {
    const GLint viewport[4] = {0, 0, kSize, kSize};
    GLdouble wx = 0;
    GLdouble wy = 0;
    GLdouble wz = 0;
    GL().gluProject(x, y, z, mModelView.data(), mProjection.data(), viewport, &wx, &wy, &wz);
    return {static_cast<int>(wx), kSize - 1 - static_cast<int>(wy)};
  }

  Rgb At(double x, double y, double z) const {
    const auto [px, py] = WindowOf(x, y, z);
    EXPECT_TRUE(px >= 0 && px < kSize && py >= 0 && py < kSize) << x << "," << z;
    const std::size_t i = (static_cast<std::size_t>(py) * kSize + static_cast<std::size_t>(px)) * 4;
    return {mPixels[i], mPixels[i + 1], mPixels[i + 2]};
  }

  std::unique_ptr<scenetest::HeadlessScene> mScene;
  TViewCamera mCamera{7, 90, 0, 0};
  std::array<GLdouble, 16> mModelView{};
  std::array<GLdouble, 16> mProjection{};
  std::vector<std::uint8_t> mPixels;
};

void ExpectNear(const Rgb& actual, const Rgb& expected, int tolerance, const char* what) {
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " channel " << i;
  }
}

TEST_F(ScenePixels, PickedCellIsUntexturedWhite) {
  MakeMap(3, fieldtype::kFloor, "wall");
  Map.Background = "sky";
  PickedName = scene::CellSelectionName(3, 1, 2);
  Render();
  ExpectNear(At(1.5, 0, 2.5), {255, 255, 255}, 2, "picked cell");
  ExpectNear(At(0.5, 0, 2.5), {200, 0, 0}, 2, "neighbour");
  ExpectNear(At(1.5, 0, 1.5), {200, 0, 0}, 2, "neighbour");
  EXPECT_EQ(SelectedX, 1);
  EXPECT_EQ(SelectedZ, 2);
}

// The picked cell switches texturing on again after itself; the cells after it with the same
// unknown name must not take whatever texture was bound last (the background's here).
TEST_F(ScenePixels, CellsWithoutARegisteredTextureStayUntexturedAfterThePickedCell) {
  for (const char* texture : {"", "gone"}) {
    MakeMap(3, fieldtype::kFloor, texture);
    Map.Background = "sky";
    PickedName = scene::CellSelectionName(3, 2, 2);  // the first cell drawn
    Render();
    for (const double x : {0.5, 1.5, 2.5}) {
      for (const double z : {0.5, 1.5, 2.5}) {
        ExpectNear(At(x, 0, z), {255, 255, 255}, 2, texture);
      }
    }
  }
}

// Block (0,0) throws its shadow towards -x onto the background, block (1,1) onto floor (0,1).
// The stencil square of a 2 x 2 map runs from -0.5 to 2.5.
TEST_F(ScenePixels, ShadowsDarkenOnlyInsideTheStencilSquare) {
  MakeMap(2, fieldtype::kFloor, "stone");
  Map.Background = "sky";
  Map.Fields[0][0].FieldType = fieldtype::kBlock;
  Map.Fields[0][0].Texture = "wall";
  Map.Fields[1][1].FieldType = fieldtype::kBlock;
  Map.Fields[1][1].Texture = "wall";

  Game.Shadows = false;
  Render();
  const Rgb floorLit = At(0.5, 0, 1.5);
  const Rgb backgroundInside = At(-0.25, -0.1, 0.5);
  const Rgb backgroundOutside = At(-0.8, -0.1, 0.5);
  ExpectNear(floorLit, {128, 128, 128}, 2, "floor without shadows");

  Game.Shadows = true;
  Render();
  // 40 % black blended once, even where the projected faces overlap.
  ExpectNear(At(0.5, 0, 1.5), {77, 77, 77}, 3, "floor in the shadow");
  ExpectNear(At(-0.25, -0.1, 0.5), {0, 0, 120}, 3, "background inside the square");
  ExpectNear(At(-0.8, -0.1, 0.5), backgroundOutside, 1, "background outside the square");
  ExpectNear(At(1.5, 0, 0.5), {128, 128, 128}, 2, "floor out of the shadows");
  ExpectNear(At(0.5, 1, 0.5), {200, 0, 0}, 2, "block top");
  static_cast<void>(backgroundInside);
}

TEST_F(ScenePixels, MirroredCopyAppearsBelowTheGround) {
  MakeMap(3, fieldtype::kFloor, "stone");
  Map.Background = "sky";
  Map.Fields[1][1].FieldType = fieldtype::kBlock;
  Map.Fields[1][1].Texture = "wall";
  mCamera = TViewCamera{6, 40, 0, 0};
  Render();
  const std::vector<std::uint8_t> plain = mPixels;
  Map.Mirror = true;
  Render();
  // Floor pixels that the mirrored block shows through: redder, at most 40 % of the block's red.
  int tinted = 0;
  for (std::size_t i = 0; i < plain.size(); i += 4) {
    const bool wasFloor = plain[i] == 128 && plain[i + 1] == 128 && plain[i + 2] == 128;
    if (wasFloor && mPixels[i] > 140 && mPixels[i + 1] < 100) {
      ++tinted;
    }
  }
  EXPECT_GT(tinted, 50);
  // The real block is unchanged where nothing lies in front of it.
  ExpectNear(At(1.5, 1, 1.5), {200, 0, 0}, 2, "block top");
  // Looking straight down, the copy hides below the block and the floor is plain.
  mCamera = TViewCamera{7, 90, 0, 0};
  Render();
  ExpectNear(At(0.5, 0, 0.5), {128, 128, 128}, 2, "floor away from the block");
}

TEST_F(ScenePixels, UnderWaterFogTintsTheSceneBlue) {
  MakeMap(3, fieldtype::kFloor, "stone");
  Map.Background = "sky";
  Render();
  const Rgb clear = At(1.5, 0, 1.5);
  Map.UnderWater = true;
  Render();
  const Rgb fogged = At(1.5, 0, 1.5);
  // Exponential fog at density 0.01 over about 7.5 units: f = 0.93.
  ExpectNear(fogged, {119, 121, 132}, 3, "fogged floor");
  EXPECT_LT(fogged[0], clear[0]);
  EXPECT_GT(fogged[2], clear[2]);
}

TEST_F(ScenePixels, CellMarkFramesTheCellOnTopAndLeavesTheRestOfThePicture) {
  MakeMap(5, fieldtype::kFloor, "stone");
  Map.Background = "sky";
  Map.Fields[3][1].FieldType = fieldtype::kBlock;
  Map.Fields[3][1].Texture = "wall";
  const Rgb mark = {255, 217, 0};
  struct Case {
    std::int32_t x, z;
    double top;
  };
  for (const Case c : {Case{1, 1, 0.0}, Case{3, 1, 1.0}}) {
    Render();
    const std::vector<std::uint8_t> plain = mPixels;
    DrawCellMark(Map, c.x, c.z);
    mPixels = ReadViewPixels(kSize, kSize);
    ExpectNear(At(c.x + 0.05, c.top, c.z + 0.5), mark, 2, "left edge");
    ExpectNear(At(c.x + 0.95, c.top, c.z + 0.5), mark, 2, "right edge");
    ExpectNear(At(c.x + 0.5, c.top, c.z + 0.05), mark, 2, "near edge");
    // Inside the frame and outside the cell the picture is the plain one.
    std::size_t changed = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
      changed += plain[i] != mPixels[i] ? 1 : 0;
    }
    const auto [cx, cy] = WindowOf(c.x + 0.5, c.top, c.z + 0.5);
    const std::size_t centre =
        (static_cast<std::size_t>(cy) * kSize + static_cast<std::size_t>(cx)) * 4;
    EXPECT_EQ(std::vector<std::uint8_t>(plain.begin() + static_cast<std::ptrdiff_t>(centre),
                                        plain.begin() + static_cast<std::ptrdiff_t>(centre + 4)),
              std::vector<std::uint8_t>(mPixels.begin() + static_cast<std::ptrdiff_t>(centre),
                                        mPixels.begin() + static_cast<std::ptrdiff_t>(centre + 4)))
        << "inside the frame";
    const double cellPixels = std::pow(WindowOf(1, 0, 0).first - WindowOf(0, 0, 0).first, 2);
    EXPECT_LT(static_cast<double>(changed) / 4, cellPixels) << c.x << "," << c.z;
  }
  // Cells outside the map draw nothing.
  Render();
  const std::vector<std::uint8_t> plain = mPixels;
  for (const auto& [x, z] : {std::pair{-1, 0}, std::pair{0, 5}, std::pair{5, 0}}) {
    DrawCellMark(Map, x, z);
  }
  EXPECT_EQ(ReadViewPixels(kSize, kSize), plain);
}

// The jump of the editor's check list: after it the view's middle picks the cell, for any camera.
TEST_F(ScenePixels, CameraCentredOnACellHasItInTheMiddleOfTheView) {
  MakeMap(40, fieldtype::kFloor, "stone");
  const TViewCamera cameras[] = {{7, 90, 0, 0}, {6, 15, 3, -2}, {15, 50, 0, 0}, {5, 80, 9, 9}};
  const std::pair<std::int32_t, std::int32_t> cells[] = {{0, 0}, {39, 0}, {17, 31}, {39, 39}};
  for (const TViewCamera& start : cameras) {
    for (const auto& [x, z] : cells) {
      mCamera = CameraCentredOn(start, 40, x, z);
      EXPECT_EQ(mCamera.Distance, start.Distance);
      EXPECT_EQ(mCamera.Tilt, start.Tilt);
      TViewPick pick(kSize / 2, kSize / 2, kSize, kSize);
      DrawViewFrame(mCamera, kSize, kSize);
      EXPECT_EQ(pick.Finish(), scene::CellSelectionName(40, x, z))
          << "tilt " << start.Tilt << " cell " << x << "," << z;
    }
  }
}

TEST_F(ScenePixels, EmptyMapShowsBackgroundAndMarkersButEveryCellAnswersAPick) {
  MakeMap(3, fieldtype::kEmpty, "wall");
  Map.Background = "sky";
  Map.Fields[2][0].Special = 1;
  Render();
  ExpectNear(At(0.5, -0.1, 0.5), {0, 0, 200}, 2, "background under an empty cell");
  ExpectNear(At(1.5, -0.1, 2.5), {0, 0, 200}, 2, "background under an empty cell");
  ExpectNear(At(2.5, 0, 0.5), {0, 255, 0}, 2, "start marker");

  for (std::int32_t x = 0; x < 3; ++x) {
    for (std::int32_t z = 0; z < 3; ++z) {
      const auto [px, py] = WindowOf(x + 0.5, 0, z + 0.5);
      TViewPick pick(px, py, kSize, kSize);
      DrawViewFrame(mCamera, kSize, kSize);
      EXPECT_EQ(pick.Finish(), scene::CellSelectionName(3, x, z)) << x << "," << z;
    }
  }
}

}  // namespace
