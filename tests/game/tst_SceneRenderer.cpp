/*
 * Checks, through recorded OpenGL calls, which geometry the scene renderer emits for the cells of
 * a map and which cell a picked selection name leads to. A test fills the shared Map, Game and
 * PickedName, runs DrawMap, DrawField or DrawFrame, and then reads the call list or the quads
 * gathered from it. Cells are visited from the highest x and z down to (0, 0), and the tests index
 * the quads by that order. A test that draws more than once must reset the shared state before
 * each run.
 */
#include "game/SceneRenderer.h"
#include "tests/game/SceneTestSupport.h"

#include "game/FusewickMapOps.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using scenetest::Batch;
using scenetest::MakeMap;
using scenetest::Vertex;

class SceneCells : public scenetest::SceneRecording {};

// Names count the cells in drawing order, with z falling fastest: name = (N - 1 - x) * N + (N - 1
// - z). For N = 3, cell (1, 0) gets 1 * 3 + 2 = 5. The cases -1 and 9 lie just outside the range 0
// to 8 and must leave the selection empty.
TEST_F(SceneCells, NamesRunInDrawingOrderAndThePickedNameSelectsItsCell) {
  struct Case {
    std::int32_t picked;
    std::optional<std::pair<int, int>> cell;
  };
  const Case cases[] = {{0, {{2, 2}}}, {1, {{2, 1}}}, {3, {{1, 2}}}, {4, {{1, 1}}},
                        {5, {{1, 0}}}, {8, {{0, 0}}}, {-1, {}},      {9, {}}};
  for (const Case& c : cases) {
    MakeMap(3, fieldtype::kFloor, "stone");
    PickedName = c.picked;
    // Reset in each round, so that the pointer from an earlier case cannot pass for a hit, above
    // all in the cases that expect none.
    SelectedField = nullptr;
    mRecorder.Clear();
    DrawMap(Map, ScenePass::Full, false);

    std::vector<double> names;
    for (const render::GLCall& call : mRecorder.CallsOf("glLoadName")) {
      names.push_back(call.args[0]);
    }
    EXPECT_EQ(names, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    if (!c.cell) {
      EXPECT_EQ(SelectedField, nullptr) << "picked " << c.picked;
      continue;
    }
    const auto [x, z] = *c.cell;
    EXPECT_EQ(SelectedField, &Map.Fields[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)])
        << "picked " << c.picked;
    EXPECT_EQ(SelectedX, x);
    EXPECT_EQ(SelectedZ, z);
    EXPECT_EQ(scene::CellSelectionName(3, x, z), c.picked);
  }
}

TEST_F(SceneCells, PickedCellIsDrawnUntexturedWhite) {
  MakeMap(2, fieldtype::kFloor, "stone");
  PickedName = 2;  // cell (0, 1)
  DrawMap(Map, ScenePass::Ground, false);
  const auto& calls = mRecorder.Calls();
  const std::vector<Batch> quads = Quads();
  ASSERT_EQ(quads.size(), 4u);
  // The third cell's quad lies between texturing off and on, after colour white.
  const std::size_t start = quads[2].firstCall;
  bool off = false;
  bool white = false;
  // The search starts at the second quad, so state set for still earlier cells does not count.
  for (std::size_t i = quads[1].firstCall; i < start; ++i) {
    if (calls[i].name == std::string_view("glDisable") && calls[i].args[0] == GL_TEXTURE_2D)
      off = true;
    if (calls[i].name == std::string_view("glColor3f") &&
        calls[i].args == std::vector<double>{1, 1, 1}) {
      // Takes the value of off, so white counts only if texturing was disabled before it.
      white = off;
    }
  }
  EXPECT_TRUE(off);
  EXPECT_TRUE(white);
  bool onAgain = false;
  // Stops where the fourth quad begins: texturing must be back before the next cell is drawn.
  for (std::size_t i = start; i < quads[3].firstCall; ++i) {
    if (calls[i].name == std::string_view("glEnable") && calls[i].args[0] == GL_TEXTURE_2D)
      onAgain = true;
  }
  EXPECT_TRUE(onAgain);
  EXPECT_EQ(quads[2].vertices[0], (Vertex{0, 0, 2, 0, 0}));
}

// DrawField on cell (2, 5) of a 6 x 6 map.
struct FieldCase {
  std::uint8_t fieldType;
  ScenePass pass;
  bool selection;
  enum Shape { None, Ground, Block, PickSquare } shape;
};

class DrawFieldGeometry : public scenetest::SceneRecording,
                          public testing::WithParamInterface<FieldCase> {};

const std::vector<Vertex> kGround = {
    {2, 0, 6, 0, 0}, {3, 0, 6, 1, 0}, {3, 0, 5, 1, 1}, {2, 0, 5, 0, 1}};
// The ground corners in reverse order, so the square is wound the other way and faces down. Each
// corner keeps its texture coordinates.
const std::vector<Vertex> kPickSquare = {
    {2, 0, 5, 0, 1}, {3, 0, 5, 1, 1}, {3, 0, 6, 1, 0}, {2, 0, 6, 0, 0}};
// Five faces of four corners, with no underside. Each face is wound counter-clockwise as seen from
// outside the block, and the order of the corners is part of the check.
const std::vector<Vertex> kBlock = {
    {2, 1, 6, 0, 0}, {3, 1, 6, 1, 0}, {3, 1, 5, 1, 1}, {2, 1, 5, 0, 1},   // top
    {2, 0, 6, 0, 0}, {3, 0, 6, 1, 0}, {3, 1, 6, 1, 1}, {2, 1, 6, 0, 1},   // side z + 1
    {2, 1, 5, 0, 1}, {3, 1, 5, 1, 1}, {3, 0, 5, 1, 0}, {2, 0, 5, 0, 0},   // side z
    {2, 0, 5, 0, 0}, {2, 0, 6, 1, 0}, {2, 1, 6, 1, 1}, {2, 1, 5, 0, 1},   // side x
    {3, 1, 5, 0, 1}, {3, 1, 6, 1, 1}, {3, 0, 6, 1, 0}, {3, 0, 5, 0, 0}};  // side x + 1

TEST_P(DrawFieldGeometry, DrawsTheShapeOfItsTypeAndPass) {
  const FieldCase& c = GetParam();
  MakeMap(6, c.fieldType, "stone");
  DrawField(Map, 2, 5, c.pass, c.selection);
  const std::vector<Batch> batches = Quads();
  if (c.shape == FieldCase::None) {
    EXPECT_TRUE(batches.empty());
    return;
  }
  ASSERT_EQ(batches.size(), 1u) << "one batch";
  EXPECT_EQ(batches[0].mode, static_cast<GLenum>(GL_QUADS));
  const std::vector<Vertex>& expected = c.shape == FieldCase::Ground  ? kGround
                                        : c.shape == FieldCase::Block ? kBlock
                                                                      : kPickSquare;
  EXPECT_EQ(batches[0].vertices, expected);
  if (c.shape == FieldCase::Ground) {
    // The ground writes no depth.
    const auto& calls = mRecorder.Calls();
    // The guard keeps front() and back() on two different calls: depth writing goes off before
    // anything else and comes back after everything else.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.front().ToString(), "glDepthMask(0)");
    EXPECT_EQ(calls.back().ToString(), "glDepthMask(1)");
  }
}

// Types 0 and 3 lie flat and appear in the Ground and Full passes; types 1 and 2 stand as blocks
// in Above, Shadow or Full. Type 4 shows only in selection mode, there in Ground, Shadow and
// Background alike, and 7 and 255 have no geometry.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawFieldGeometry,
    testing::Values(FieldCase{0, ScenePass::Ground, false, FieldCase::Ground},
                    FieldCase{0, ScenePass::Full, false, FieldCase::Ground},
                    FieldCase{0, ScenePass::Above, false, FieldCase::None},
                    FieldCase{0, ScenePass::Shadow, false, FieldCase::None},
                    FieldCase{0, ScenePass::Background, true, FieldCase::None},
                    FieldCase{3, ScenePass::Ground, false, FieldCase::Ground},
                    FieldCase{3, ScenePass::Full, true, FieldCase::Ground},
                    FieldCase{3, ScenePass::Above, false, FieldCase::None},
                    FieldCase{1, ScenePass::Above, false, FieldCase::Block},
                    FieldCase{1, ScenePass::Shadow, false, FieldCase::Block},
                    FieldCase{2, ScenePass::Full, false, FieldCase::Block},
                    FieldCase{2, ScenePass::Ground, false, FieldCase::None},
                    FieldCase{1, ScenePass::Background, true, FieldCase::None},
                    FieldCase{4, ScenePass::Full, false, FieldCase::None},
                    FieldCase{4, ScenePass::Ground, true, FieldCase::PickSquare},
                    FieldCase{4, ScenePass::Shadow, true, FieldCase::PickSquare},
                    FieldCase{4, ScenePass::Background, true, FieldCase::PickSquare},
                    FieldCase{7, ScenePass::Full, true, FieldCase::None},
                    FieldCase{255, ScenePass::Full, false, FieldCase::None}));

TEST_F(SceneCells, BackgroundPassOutsideSelectionDrawsOnlyThePlane) {
  MakeMap(4, fieldtype::kBlock, "stone");
  Map.Background = "sky";
  Map.Fields[1][1].Special = 1;
  Map.WaterPlane = true;
  DrawMap(Map, ScenePass::Background, false);
  const std::vector<Batch> quads = Quads();
  ASSERT_EQ(quads.size(), 1u);
  // For N = 4 the plane runs from -N to 2N in x and from -N to 2N + 1 in z, and the texture
  // repeats twice across it.
  const std::vector<Vertex> plane = {
      {-4, -0.1, -4, 0, 2}, {8, -0.1, -4, 2, 2}, {8, -0.1, 9, 2, 0}, {-4, -0.1, 9, 0, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    // 0.1 has no exact binary form, so the height needs a tolerance; the other values are whole
    // numbers and compare exactly.
    EXPECT_NEAR(quads[0].vertices[i].y, plane[i].y, 1e-6);
    EXPECT_EQ(quads[0].vertices[i].x, plane[i].x);
    EXPECT_EQ(quads[0].vertices[i].z, plane[i].z);
    EXPECT_EQ(quads[0].vertices[i].s, plane[i].s);
    EXPECT_EQ(quads[0].vertices[i].t, plane[i].t);
  }
  EXPECT_EQ(BoundNames(), std::vector<std::string>{"sky"});
  EXPECT_EQ(mRecorder.CountOf("glLoadName"), 0);
}

TEST_F(SceneCells, BackgroundPassInSelectionModeDrawsEmptyCellsAndMarkersOnly) {
  MakeMap(2, fieldtype::kBlock, "stone");
  Map.Background = "sky";
  Map.WaterPlane = true;
  Map.Fields[0][0].FieldType = fieldtype::kEmpty;
  Map.Fields[1][0].FieldType = fieldtype::kFloor;
  Map.Fields[1][0].Special = 3;
  Map.Fields[0][1].FieldType = fieldtype::kWater;
  Map.Fields[0][1].Special = 8;  // item: only its marker in this pass
  EnterSelectionMode();
  DrawMap(Map, ScenePass::Background, false);

  // All four cells get a name, even the block that draws nothing in this pass.
  EXPECT_EQ(mRecorder.CountOf("glLoadName"), 4);
  const std::vector<Batch> quads = Quads();
  ASSERT_EQ(quads.size(), 3u);
  // Drawing order: (1,1) block: nothing; (1,0) marker; (0,1) marker; (0,0) pick square.
  EXPECT_EQ(quads[0].vertices[0], (Vertex{1, 0, 0, 0, 0}));
  EXPECT_EQ(quads[1].vertices[0], (Vertex{0, 0, 1, 0, 0}));
  // A marker has t = 0 at its first corner (x, z), so t = 1 here tells the pick square from a
  // marker.
  EXPECT_EQ(quads[2].vertices[0], (Vertex{0, 0, 0, 0, 1}));
  for (const std::string& name : BoundNames()) {
    EXPECT_NE(name, "sky") << "no background in selection mode";
    EXPECT_NE(name, "wasser2") << "no water in selection mode";
  }
}

TEST_F(SceneCells, AnEmptyGridDrawsOnlyTheBackground) {
  Map.Background = "sky";
  Map.WaterPlane = true;
  Map.UnderWater = true;
  Game.TimeFactor = 1;
  DrawFrame(Game);
  const std::vector<Batch> quads = Quads();
  ASSERT_EQ(quads.size(), 2u) << "background and a water plane without area";
  // With N = 0 the near and the far corner both fall on x = 0, but the plane is still sent as a
  // quad.
  EXPECT_EQ(quads[1].vertices[0].x, 0);
  EXPECT_EQ(quads[1].vertices[2].x, 0);
  EXPECT_EQ(mRecorder.CountOf("glLoadName"), 0);
}

}  // namespace
