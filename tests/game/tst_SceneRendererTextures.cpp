/*
 * Draws small maps through DrawMap and judges the result from the recorded GL calls, not from
 * pixels. A test fills the global Map with MakeMap, changes a few cells, draws a pass, and then
 * reads bound texture names, batches of vertices or raw call text back from the recorder. The
 * first group counts texture binds; the second checks the place, texture and state of markers,
 * overlays, item boxes and objects. Calls add up across draws, so a test that wants to look at one
 * pass alone clears the recorder first.
 */
#include "game/SceneRenderer.h"
#include "tests/game/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using scenetest::Batch;
using scenetest::MakeMap;
using scenetest::Vertex;
using Names = std::vector<std::string>;

// Cell textures are bound once per run of equal names within one DrawMap call; the remembered name
// is forgotten after every element that binds another texture and after empty cells.
struct BindCase {
  const char* what;
  std::function<void()> arrange;  // on a 2 x 2 "stone" map with background "sky"
  ScenePass pass;
  Names expected;
};

// Also serves the plain TEST_F below, which works because that test does not call GetParam.
class BindSaving : public scenetest::SceneRecording,
                   public testing::WithParamInterface<BindCase> {};

TEST_P(BindSaving, BindsCellTexturesOnlyWhenTheNameChanges) {
  const BindCase& c = GetParam();
  MakeMap(2, fieldtype::kFloor, "stone");
  Map.Background = "sky";
  c.arrange();
  DrawMap(Map, c.pass, false);
  // The whole list is compared in order, so an extra bind fails as much as a missing one. In the
  // case with "STONE" in the second cell drawn, the binds are for stone, STONE and stone again;
  // both spellings show up as "stone", which gives three entries.
  EXPECT_EQ(BoundNames(), c.expected) << c.what;
}

// Drawing order: (1,1), (1,0), (0,1), (0,0).
INSTANTIATE_TEST_SUITE_P(
    Cases, BindSaving,
    testing::Values(BindCase{"one name", [] {}, ScenePass::Ground, {"stone"}},
                    BindCase{"background first", [] {}, ScenePass::Full, {"sky", "stone"}},
                    BindCase{"runs of names",
                             [] {
                               // (0,1) and (0,0) are the last two cells drawn, so the four cells
                               // form two runs, stone then wall, and need two binds.
                               Map.Fields[0][1].Texture = "wall";
                               Map.Fields[0][0].Texture = "wall";
                             },
                             ScenePass::Ground,
                             {"stone", "wall"}},
                    BindCase{"names compare exactly",
                             [] { Map.Fields[1][0].Texture = "STONE"; },
                             ScenePass::Ground,
                             {"stone", "stone", "stone"}},
                    BindCase{"after an object",
                             [] { Map.Fields[1][1].Object = "tree.3ds"; },
                             ScenePass::Full,
                             {"sky", "stone", "stone"}},
                    BindCase{"no object in the ground pass",
                             [] { Map.Fields[1][1].Object = "tree.3ds"; },
                             ScenePass::Ground,
                             {"stone"}},
                    BindCase{"objects hidden",
                             [] {
                               Map.Fields[1][1].Object = "tree.3ds";
                               // With the tree hidden nothing interrupts the stone run that starts
                               // at (1,1), so one stone bind is left, against two in the case
                               // where the object is drawn.
                               ShowObjects = false;
                             },
                             ScenePass::Full,
                             {"sky", "stone"}},
                    BindCase{"after the bombable overlay",
                             [] { Map.Fields[1][1].FieldType = fieldtype::kBombable; },
                             ScenePass::Full,
                             {"sky", "stone", "bombable", "stone"}},
                    BindCase{"after a marker",
                             [] { Map.Fields[1][1].Special = 1; },
                             ScenePass::Ground,
                             {"stone", "player1", "stone"}},
                    BindCase{"after an item box (its marker player7 is unknown)",
                             [] { Map.Fields[1][1].Special = 7; },
                             ScenePass::Full,
                             {"sky", "stone", "bomb", "stone"}},
                    BindCase{"after an empty cell",
                             [] { Map.Fields[1][1].FieldType = fieldtype::kEmpty; },
                             ScenePass::Full,
                             {"sky", "stone", "stone"}}));

TEST_F(BindSaving, TheRememberedNameLivesForOneCall) {
  MakeMap(2, fieldtype::kFloor, "stone");
  DrawMap(Map, ScenePass::Ground, false);
  // Drawn again without clearing the recorder: a name remembered across calls would leave a single
  // "stone" in the list.
  DrawMap(Map, ScenePass::Ground, false);
  EXPECT_EQ(BoundNames(), (Names{"stone", "stone"}));
}

class SceneDecorations : public scenetest::SceneRecording {
 protected:
  // Calls between two indices, as text.
  std::vector<std::string> Between(std::size_t from, std::size_t to) const {
    std::vector<std::string> texts;
    // `to` is exclusive and is cut at the number of recorded calls; a `from` at or past the end
    // gives an empty list.
    for (std::size_t i = from; i < to && i < mRecorder.Calls().size(); ++i) {
      texts.push_back(mRecorder.Calls()[i].ToString());
    }
    return texts;
  }
};

TEST_F(SceneDecorations, MarkerLiesOnTheGroundInEveryPass) {
  for (const ScenePass pass :
       {ScenePass::Ground, ScenePass::Above, ScenePass::Shadow, ScenePass::Full}) {
    // A block cell shows that the marker stays at y 0 and is not lifted to the block's top.
    MakeMap(1, fieldtype::kBlock, "stone");
    Map.Fields[0][0].Special = 3;
    mRecorder.Clear();
    DrawMap(Map, pass, false);
    const std::vector<Batch> quads = Quads();
    ASSERT_FALSE(quads.empty());
    const Batch& marker = quads.back();
    EXPECT_EQ(
        marker.vertices,
        (std::vector<Vertex>{{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {1, 0, 1, 1, -1}, {0, 0, 1, 0, -1}}))
        << "pass " << static_cast<int>(pass);
    EXPECT_EQ(BoundNames().back(), "player3");
    // Looks at just the six calls before the marker, so a depth function set further back does not
    // count. GL_LEQUAL also passes fragments at a depth equal to the stored one, as a square in
    // the plane of the ground needs.
    const std::vector<std::string> before = Between(marker.firstCall - 6, marker.firstCall);
    EXPECT_NE(std::find(before.begin(), before.end(), "glDepthFunc(515)"), before.end())
        << "GL_LEQUAL before the marker";
  }
}

TEST_F(SceneDecorations, BombableOverlayIsATranslucentSquareOnTop) {
  MakeMap(1, fieldtype::kBombable, "stone");
  DrawMap(Map, ScenePass::Above, false);
  const std::vector<Batch> quads = Quads();
  ASSERT_EQ(quads.size(), 2u) << "block and overlay";
  EXPECT_EQ(
      quads[1].vertices,
      (std::vector<Vertex>{{0, 1, 0, 0, 0}, {1, 1, 0, 1, 0}, {1, 1, 1, 1, -1}, {0, 1, 1, 0, -1}}));
  const std::vector<std::string> before = Between(quads[0].firstCall, quads[1].firstCall);
  // The text must match the recorded float: 0.3 has no exact float, and its nearest one prints as
  // 0.300000012.
  EXPECT_NE(std::find(before.begin(), before.end(), "glColor4f(1, 1, 1, 0.300000012)"),
            before.end());
  EXPECT_NE(std::find(before.begin(), before.end(), "glBlendFunc(770, 771)"), before.end());

  mRecorder.Clear();
  DrawMap(Map, ScenePass::Shadow, false);
  EXPECT_EQ(Quads().size(), 1u) << "no overlay in the shadow pass";
}

TEST_F(SceneDecorations, ItemBoxesUseTheirTextureAndFiveFaces) {
  const char* textures[] = {"bomb", "range", "speed", "skull"};
  for (std::uint8_t special = 7; special <= 10; ++special) {
    MakeMap(3, fieldtype::kFloor, "stone");
    Map.Fields[1][2].Special = special;
    mRecorder.Clear();
    DrawMap(Map, ScenePass::Above, false);
    // Stone is bound once before the box and again for the cells drawn after it. The floor texture
    // is bound although no floor quad is drawn in this pass, and the marker adds a quad but no
    // name.
    EXPECT_EQ(BoundNames(), (Names{"stone", textures[special - 7], "stone"}));
    const std::vector<Batch> quads = Quads();
    ASSERT_EQ(quads.size(), 2u) << "marker and box";
    // Top, then the faces at z 2.8, z 2.2, x 1.2 and x 1.8; there is no bottom. Cell (1,2) spans x
    // 1 to 2 and z 2 to 3, and the box is inset by 0.2, which gives 1.2 to 1.8 and 2.2 to 2.8.
    const std::vector<Vertex> box = {
        {1.2, 0.8, 2.2, 0, 1}, {1.8, 0.8, 2.2, 1, 1}, {1.8, 0.8, 2.8, 1, 0}, {1.2, 0.8, 2.8, 0, 0},
        {1.2, 0.2, 2.8, 0, 0}, {1.8, 0.2, 2.8, 1, 0}, {1.8, 0.8, 2.8, 1, 1}, {1.2, 0.8, 2.8, 0, 1},
        {1.2, 0.2, 2.2, 0, 0}, {1.8, 0.2, 2.2, 1, 0}, {1.8, 0.8, 2.2, 1, 1}, {1.2, 0.8, 2.2, 0, 1},
        {1.2, 0.2, 2.2, 0, 0}, {1.2, 0.2, 2.8, 1, 0}, {1.2, 0.8, 2.8, 1, 1}, {1.2, 0.8, 2.2, 0, 1},
        {1.8, 0.2, 2.2, 0, 0}, {1.8, 0.2, 2.8, 1, 0}, {1.8, 0.8, 2.8, 1, 1}, {1.8, 0.8, 2.2, 0, 1}};
    ASSERT_EQ(quads[1].vertices.size(), box.size());
    for (std::size_t i = 0; i < box.size(); ++i) {
      const Vertex& v = quads[1].vertices[i];
      // 1.2 and its like are not exact as floats, so positions get a tolerance; the texture
      // coordinates are 0 or 1 and must match exactly.
      EXPECT_NEAR(v.x, box[i].x, 1e-6) << i;
      EXPECT_NEAR(v.y, box[i].y, 1e-6) << i;
      EXPECT_NEAR(v.z, box[i].z, 1e-6) << i;
      EXPECT_EQ(v.s, box[i].s) << i;
      EXPECT_EQ(v.t, box[i].t) << i;
    }
  }
}

TEST_F(SceneDecorations, ItemBoxShadowIsUntexturedTranslucentBlack) {
  MakeMap(1, fieldtype::kFloor, "stone");
  Map.Fields[0][0].Special = 9;
  DrawMap(Map, ScenePass::Shadow, false);
  const std::vector<Batch> quads = Quads();
  ASSERT_EQ(quads.size(), 2u);
  const std::vector<std::string> before = Between(quads[0].firstCall, quads[1].firstCall);
  // Takes the first bind after the marker's batch begins (rfind at position 0 tests for a prefix).
  // Searching from there on keeps state set earlier for the marker from passing as the shadow's.
  const auto bind = std::find_if(before.begin(), before.end(), [](const std::string& s) {
    return s.rfind("glBindTexture", 0) == 0;
  });
  ASSERT_NE(bind, before.end());
  const std::vector<std::string> after(bind, before.end());
  // 3042 is GL_BLEND and 3553 is GL_TEXTURE_2D.
  for (const char* expected :
       {"glEnable(3042)", "glDisable(3553)", "glColor4f(0, 0, 0, 0.400000006)"}) {
    EXPECT_NE(std::find(after.begin(), after.end(), expected), after.end()) << expected;
  }
  mRecorder.Clear();
  DrawMap(Map, ScenePass::Ground, false);
  EXPECT_EQ(Quads().size(), 2u) << "ground and marker, no box";
}

TEST_F(SceneDecorations, ObjectsAreDrawnAtTheCellCentreInTheirPasses) {
  MakeMap(4, fieldtype::kFloor, "stone");
  Map.Fields[2][3].Object = "tree.3ds";
  for (const ScenePass pass : {ScenePass::Above, ScenePass::Shadow, ScenePass::Full}) {
    mRecorder.Clear();
    DrawMap(Map, pass, false);
    const std::vector<render::GLCall> moves = mRecorder.CallsOf("glTranslatef");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].args, (std::vector<double>{2.5, 0, 3.5}));
  }
  mRecorder.Clear();
  DrawMap(Map, ScenePass::Ground, false);
  EXPECT_EQ(mRecorder.CountOf("glTranslatef"), 0);
}

}  // namespace
