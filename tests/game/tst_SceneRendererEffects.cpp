/*
 * Checks the animated and blended effects of the scene renderer: water, explosions, caustics, fog
 * and weather. The tests set phases and progress values in the Map, draw with a chosen TimeFactor,
 * and then check the recorded OpenGL calls, the values that the drawing moved on, or both. Drawing
 * changes the map, so the number of passes in a frame decides how fast an effect runs. Fresh
 * globals, a new map or a cleared recorder keep one case from leaking into the next. Selection
 * mode is entered before a draw and left after it.
 */
#include "game/SceneRenderer.h"
#include "tests/game/SceneTestSupport.h"

#include "render/FusewickFX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using scenetest::Batch;
using scenetest::MakeMap;
using scenetest::Vertex;

class SceneEffects : public scenetest::SceneRecording {
 protected:
  // Quads at the given height (water).
  std::vector<Batch> QuadsAtHeight(double y) const {
    // Looks only at the first corner of each quad, which is enough for level surfaces. The
    // tolerance takes up float rounding but still separates water drawn at different phases.
    std::vector<Batch> found;
    for (const Batch& b : Quads()) {
      if (!b.vertices.empty() && std::fabs(b.vertices[0].y - y) < 1e-6) {
        found.push_back(b);
      }
    }
    return found;
  }
  // Matches the whole text of a call, arguments included. Floats are printed to nine digits, so
  // 0.4f has to be written as 0.400000006.
  bool Called(const std::string& text) const {
    for (const render::GLCall& call : mRecorder.Calls()) {
      if (call.ToString() == text) return true;
    }
    return false;
  }
};

// The surface lies at 0.3 + w with w = sin(phase) / 8, and the texture shifts by w / 4. At 90
// degrees w is 0.125, so the plane lies at 0.425 and shifts by 0.03125. The phase then moves by
// 0.5 * 60 = 30 degrees before the cells are drawn, which puts the cell surface at about 0.408.
TEST_F(SceneEffects, WaterHeightAndTextureOffsetFollowThePhase) {
  MakeMap(3, fieldtype::kFloor, "stone");
  Map.Fields[0][1].FieldType = fieldtype::kWater;
  Map.WaterPlane = true;
  Map.WaterPhase = 90;
  Game.TimeFactor = 60;  // the phase advances by 30 degrees between plane and cell surfaces
  DrawMap(Map, ScenePass::Full, false);

  const double wPlane = 1.0 / 8;
  const double hPlane = 0.3 + wPlane;
  const double o = wPlane / 4;
  const std::vector<Batch> plane = QuadsAtHeight(hPlane);
  ASSERT_EQ(plane.size(), 1u);
  // The texture runs eight times across the whole plane, but once across a single cell.
  const std::vector<Vertex> expectedPlane = {{0, hPlane, 0, o, o},
                                             {3, hPlane, 0, o + 8, o},
                                             {3, hPlane, 3, o + 8, o + 8},
                                             {0, hPlane, 3, o, o + 8}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(plane[0].vertices[i].x, expectedPlane[i].x, 1e-6);
    EXPECT_NEAR(plane[0].vertices[i].z, expectedPlane[i].z, 1e-6);
    EXPECT_NEAR(plane[0].vertices[i].s, expectedPlane[i].s, 1e-6);
    EXPECT_NEAR(plane[0].vertices[i].t, expectedPlane[i].t, 1e-6);
  }
  EXPECT_FLOAT_EQ(Map.WaterPhase, 120);

  const double w = std::sin(120.0 * M_PI / 180.0) / 8;
  const std::vector<Batch> cells = QuadsAtHeight(0.3 + w);
  ASSERT_EQ(cells.size(), 1u) << "one water cell";
  const double oc = w / 4;
  // The y values are not compared below, as QuadsAtHeight has already matched the height.
  const std::vector<Vertex> expectedCell = {
      {0, 0, 1, oc, oc}, {1, 0, 1, oc + 1, oc}, {1, 0, 2, oc + 1, oc + 1}, {0, 0, 2, oc, oc + 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(cells[0].vertices[i].x, expectedCell[i].x, 1e-6);
    EXPECT_NEAR(cells[0].vertices[i].z, expectedCell[i].z, 1e-6);
    EXPECT_NEAR(cells[0].vertices[i].s, expectedCell[i].s, 1e-6);
    EXPECT_NEAR(cells[0].vertices[i].t, expectedCell[i].t, 1e-6);
  }
  EXPECT_TRUE(Called("glBlendFunc(768, 1)")) << "additive water blend";
  EXPECT_TRUE(Called("glColor4f(1, 1, 1, 0.5)"));
}

// The mirrored copy keeps the cell surfaces but drops the plane, while selection mode drops both.
TEST_F(SceneEffects, WaterPlaneOnlyInFullAndAbovePassesOutsideSelectionAndMirror) {
  struct Case {
    ScenePass pass;
    bool selection;
    bool mirrored;
    bool waterPlane;
    int planes;
    int surfaces;
  };
  const Case cases[] = {
      {ScenePass::Full, false, false, true, 1, 1},   {ScenePass::Above, false, false, true, 1, 1},
      {ScenePass::Above, false, true, true, 0, 1},   {ScenePass::Full, true, false, true, 0, 0},
      {ScenePass::Ground, false, false, true, 0, 0}, {ScenePass::Shadow, false, false, true, 0, 0},
      {ScenePass::Full, false, false, false, 0, 1},
  };
  for (const Case& c : cases) {
    scenetest::SceneGlobals globals;  // fresh: the recorder's selection mode is left below
    MakeMap(2, fieldtype::kBlock, "stone");
    Map.Fields[0][0].FieldType = fieldtype::kWater;
    Map.WaterPlane = c.waterPlane;
    mRecorder.Clear();
    if (c.selection) GL().glRenderMode(GL_SELECT);
    DrawMap(Map, c.pass, c.mirrored);
    if (c.selection) GL().glRenderMode(GL_RENDER);
    // Phase 0 gives sin(0) / 8 = 0, so plane and cell surface both lie at 0.3 and have to be told
    // apart by their extent.
    const std::vector<Batch> water = QuadsAtHeight(0.3);
    int planes = 0;
    int surfaces = 0;
    // The plane spans the whole map, from x = 0 to 2, while the surface of cell (0, 0) ends at x =
    // 1.
    for (const Batch& b : water) {
      (b.vertices[1].x == 2 && b.vertices[0].x == 0 ? planes : surfaces) += 1;
    }
    EXPECT_EQ(planes, c.planes) << "pass " << static_cast<int>(c.pass) << " sel " << c.selection
                                << " mirrored " << c.mirrored;
    EXPECT_EQ(surfaces, c.surfaces)
        << "pass " << static_cast<int>(c.pass) << " sel " << c.selection;
  }
}

// One explosion step: special, progress and timeFactor go in, frame is the picture expected on the
// billboard, and specialAfter is the value left in the cell.
struct ExplosionCase {
  std::uint8_t special;
  float progress;
  float timeFactor;
  int frame;
  std::uint8_t specialAfter;
};

class Explosions : public SceneEffects, public testing::WithParamInterface<ExplosionCase> {};

TEST_P(Explosions, FrameFromTheSheetAndSpecialFollowsProgress) {
  const ExplosionCase& c = GetParam();
  MakeMap(3, fieldtype::kFloor, "stone");
  TFieldType& cell = Map.Fields[2][1];
  cell.Special = c.special;
  cell.Explosion = c.progress;
  Game.TimeFactor = c.timeFactor;
  DrawMap(Map, ScenePass::Above, false);

  const std::vector<render::GLCall> moves = mRecorder.CallsOf("glTranslatef");
  ASSERT_EQ(moves.size(), 1u);
  // For cell (2, 1) the origin is x - 0.5 and z + 1.25. The billboard is two units wide, so it
  // starts out at 1.5, ends at 3.5 and is centred on the middle of the cell at 2.5.
  EXPECT_NEAR(moves[0].args[0], 1.5, 1e-6);
  EXPECT_NEAR(moves[0].args[1], -0.2, 1e-6);
  EXPECT_NEAR(moves[0].args[2], 2.25, 1e-6);
  EXPECT_EQ(mRecorder.CallsOf("glRotatef")[0].args, (std::vector<double>{-45, 1, 0, 0}));

  const std::vector<Batch> quads = Quads();
  const Batch& billboard = quads.back();
  ASSERT_EQ(billboard.vertices.size(), 4u);
  // The sheet holds 4 x 4 pictures, each a quarter wide and high, and t runs negative. Frame 6 is
  // column 2 of row 1: s goes from 0.5 to 0.75 and t from -0.5 to -0.25.
  const double s0 = (c.frame % 4) / 4.0;
  const int row = c.frame / 4;
  const double t0 = row / 4.0;
  const std::vector<Vertex> expected = {{0, 0, 0, s0, -(t0 + 0.25)},
                                        {2, 0, 0, s0 + 0.25, -(t0 + 0.25)},
                                        {2, 2, 0, s0 + 0.25, -t0},
                                        {0, 2, 0, s0, -t0}};
  EXPECT_EQ(billboard.vertices, expected) << "frame " << c.frame;
  // The stored progress is not clamped, only the frame shown: 40 with timeFactor 1 becomes 40.08
  // while the billboard shows frame 15.
  EXPECT_FLOAT_EQ(cell.Explosion, c.progress + 0.08f * c.timeFactor);
  EXPECT_EQ(cell.Special, c.specialAfter);
}

// Halves round to the even frame: 2.5 shows 2 and 3.5 shows 4. Going from 7.9 to 8.06 turns
// special 5 into 6, and going from 14.9 to 15.06 ends the explosion with 0. Progress below zero
// shows frame 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Explosions,
    testing::Values(ExplosionCase{5, 0, 0, 0, 5}, ExplosionCase{5, 2.5f, 0, 2, 5},
                    ExplosionCase{5, 3.5f, 0, 4, 5}, ExplosionCase{5, 6.4f, 1, 6, 5},
                    ExplosionCase{5, 7.9f, 2, 8, 6}, ExplosionCase{6, 9.2f, 1, 9, 6},
                    ExplosionCase{6, 14.9f, 2, 15, 0},
                    // Progress left from an earlier map: clamped to frame 15.
                    ExplosionCase{5, 15.5f, 1, 15, 0}, ExplosionCase{5, 40, 1, 15, 0},
                    ExplosionCase{5, -3, 0, 0, 5}));

TEST_F(SceneEffects, ExplosionsAdvanceInPassesOneTwoAndThree) {
  struct Case {
    ScenePass pass;
    bool advances;
  };
  for (const Case& c :
       {Case{ScenePass::Ground, false}, Case{ScenePass::Above, true}, Case{ScenePass::Shadow, true},
        Case{ScenePass::Full, true}, Case{ScenePass::Background, false}}) {
    MakeMap(1, fieldtype::kFloor, "stone");
    Map.Fields[0][0].Special = 5;
    Map.Fields[0][0].Explosion = 1;
    // One step is 0.08 * 10 = 0.8, so progress goes from 1 to 1.8 in a pass that advances it.
    Game.TimeFactor = 10;
    DrawMap(Map, c.pass, false);
    EXPECT_FLOAT_EQ(Map.Fields[0][0].Explosion, c.advances ? 1.8f : 1.0f)
        << "pass " << static_cast<int>(c.pass);
  }
}

TEST_F(SceneEffects, ExplosionShadowIsBlackAlphaBlendedOthersAreAdditiveWithAlphaTest) {
  MakeMap(1, fieldtype::kFloor, "stone");
  Map.Fields[0][0].Special = 5;
  DrawMap(Map, ScenePass::Shadow, false);
  EXPECT_TRUE(Called("glColor4f(0, 0, 0, 0.400000006)"));
  EXPECT_FALSE(Called("glBlendFunc(768, 1)"));
  mRecorder.Clear();
  DrawMap(Map, ScenePass::Full, false);
  EXPECT_TRUE(Called("glBlendFunc(768, 1)"));
  EXPECT_TRUE(Called("glAlphaFunc(516, 0.100000001)"));
}

// Animation speeds per frame kind with TimeFactor 1: caustics advance per DrawMap call that gets
// past the background, explosions per pass 1, 2 or 3, water per pass 1 or 3.
TEST_F(SceneEffects, AnimationSpeedsDependOnTheFrameKind) {
  struct Case {
    const char* what;
    bool mirror;
    bool shadows;
    bool selection;
    float caustic;
    float explosion;
    float water;
  };
  // Each value is its step times the number of passes that count. A shadow frame runs Background,
  // Ground, Shadow and Above: three get past the background (3 * 0.05 = 0.15), two move the
  // explosion (0.16) and one moves the water (0.5). In selection mode the background pass goes on
  // to the cells, so the mirror pick gains one caustic step: 0.15 instead of 0.10.
  const Case cases[] = {
      {"plain", false, false, false, 0.05f, 0.08f, 0.5f},
      {"mirror", true, false, false, 0.10f, 0.16f, 1.0f},
      {"shadow", false, true, false, 0.15f, 0.16f, 0.5f},
      {"mirror wins over shadows", true, true, false, 0.10f, 0.16f, 1.0f},
      {"plain pick", false, false, true, 0.05f, 0.08f, 0.5f},
      {"mirror pick", true, false, true, 0.15f, 0.16f, 1.0f},
  };
  for (const Case& c : cases) {
    // The effects add up in shared state, so each case needs fresh globals to start from zero.
    scenetest::SceneGlobals globals;
    MakeMap(2, fieldtype::kFloor, "stone");
    Map.UnderWater = true;
    Map.Mirror = c.mirror;
    Map.Fields[1][1].Special = 5;
    Game.Shadows = c.shadows;
    Game.TimeFactor = 1;
    if (c.selection) GL().glRenderMode(GL_SELECT);
    DrawFrame(Game);
    if (c.selection) GL().glRenderMode(GL_RENDER);
    EXPECT_NEAR(Map.CausticFrame, c.caustic, 1e-6) << c.what;
    EXPECT_NEAR(Map.Fields[1][1].Explosion, c.explosion, 1e-6) << c.what;
    EXPECT_NEAR(Map.WaterPhase, c.water, 1e-6) << c.what;
  }
}

// One step adds 0.05. From 31.46 the frame would reach 31.51, which rounds to 32, so it restarts
// at 0; from 31.4 it reaches 31.45 and goes on. Without UnderWater the value stands still.
TEST_F(SceneEffects, CausticFrameRestartsPastItsLastFrameAndStopsWithoutUnderWater) {
  MakeMap(1, fieldtype::kFloor, "stone");
  Map.UnderWater = true;
  Map.CausticFrame = 31.46f;
  Game.TimeFactor = 1;
  DrawMap(Map, ScenePass::Full, false);
  EXPECT_EQ(Map.CausticFrame, 0.0f);
  Map.CausticFrame = 31.4f;
  DrawMap(Map, ScenePass::Full, false);
  EXPECT_NEAR(Map.CausticFrame, 31.45f, 1e-5);
  Map.UnderWater = false;
  DrawMap(Map, ScenePass::Full, false);
  EXPECT_NEAR(Map.CausticFrame, 31.45f, 1e-5);
}

TEST_F(SceneEffects, UnderWaterPutsCausticsOnUnitOneAndFogOnUnitZero) {
  struct Case {
    float frame;
    const char* texture;  // nullptr: the frame has no texture, unit 1 goes off
  };
  // Halves round to the even frame here too: 0.5 takes caust0, while 1.5 asks for frame 2, which
  // has no texture in this test.
  for (const Case& c :
       {Case{0.4f, "caust0"}, Case{0.5f, "caust0"}, Case{0.6f, "caust1"}, Case{1.5f, nullptr}}) {
    MakeMap(1, fieldtype::kFloor, "stone");
    Map.UnderWater = true;
    Map.CausticFrame = c.frame;
    mRecorder.Clear();
    DrawMap(Map, ScenePass::Ground, false);
    const auto& calls = mRecorder.Calls();
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0].ToString(), "glGetIntegerv(3136, 0)") << "the render mode is read first";
    EXPECT_EQ(calls[1].ToString(), "glActiveTextureARB(33985)");
    EXPECT_EQ(calls[2].ToString(), "glEnable(3553)");
    EXPECT_EQ(calls[3].ToString(), "glTexEnvi(8960, 8704, 8448)");
    if (c.texture != nullptr) {
      ASSERT_EQ(calls[4].name, std::string_view("glBindTexture"));
      EXPECT_EQ(NameOf(static_cast<GLuint>(calls[4].args[1])), c.texture) << c.frame;
    } else {
      EXPECT_EQ(calls[4].ToString(), "glDisable(3553)") << c.frame;
    }
    // These calls are expected in each case, even when unit 1 is off for lack of a texture. Each
    // plane lets one texture coordinate grow by 0.05 per unit along a ground axis and by 0.03 per
    // unit of height.
    EXPECT_TRUE(Called("glTexGeni(8192, 9472, 9217)"));
    EXPECT_TRUE(Called("glTexGenfv(8192, 9473, 0) [0.0500000007, 0.0299999993, 0, 0]"));
    EXPECT_TRUE(Called("glTexGenfv(8193, 9473, 0) [0, 0.0299999993, 0.0500000007, 0]"));
    EXPECT_TRUE(Called("glEnable(3168)"));
    EXPECT_TRUE(Called("glEnable(2912)")) << "fog";
    EXPECT_TRUE(Called("glFogfv(2918, 0) [0, 0.25, 0.75, 1]"));
    EXPECT_TRUE(Called("glFogf(2914, 0.00999999978)"));
    // Unit 1 is switched off again at the end, unit 0 left active.
    EXPECT_EQ(calls[calls.size() - 3].ToString(), "glActiveTextureARB(33985)");
    EXPECT_EQ(calls[calls.size() - 2].ToString(), "glDisable(3553)");
    EXPECT_EQ(calls[calls.size() - 1].ToString(), "glActiveTextureARB(33984)");
  }

  // The map of the last round stays in use, still under water. Clearing drops its recorded fog
  // calls, which would make the second check fail.
  mRecorder.Clear();
  DrawMap(Map, ScenePass::Shadow, false);
  EXPECT_TRUE(Called("glDisable(2912)")) << "no fog on shadows";
  EXPECT_FALSE(Called("glEnable(2912)"));

  Map.UnderWater = false;
  mRecorder.Clear();
  DrawMap(Map, ScenePass::Full, false);
  EXPECT_TRUE(Called("glDisable(3168)"));
  EXPECT_TRUE(Called("glDisable(2912)"));
  EXPECT_FALSE(Called("glEnable(2912)"));
}

TEST_F(SceneEffects, ObjectsUnderWaterTakeTheObjectCausticPlanes) {
  MakeMap(1, fieldtype::kFloor, "stone");
  Map.UnderWater = true;
  Map.Fields[0][0].Object = "tree.3ds";
  DrawMap(Map, ScenePass::Full, false);
  std::vector<std::string> planes;
  for (const render::GLCall& call : mRecorder.CallsOf("glTexGenfv")) {
    planes.push_back(call.ToString());
  }
  // Three pairs in order: the planes for the cells, the much smaller ones for the object, then the
  // cell planes again. Without the last pair, whatever is drawn next would keep the object's
  // scale.
  const std::vector<std::string> expected = {
      "glTexGenfv(8192, 9473, 0) [0.0500000007, 0.0299999993, 0, 0]",
      "glTexGenfv(8193, 9473, 0) [0, 0.0299999993, 0.0500000007, 0]",
      "glTexGenfv(8192, 9473, 0) [0.00100000005, 0.000500000024, 0, 0]",
      "glTexGenfv(8193, 9473, 0) [0, 0.000500000024, 0.00100000005, 0]",
      "glTexGenfv(8192, 9473, 0) [0.0500000007, 0.0299999993, 0, 0]",
      "glTexGenfv(8193, 9473, 0) [0, 0.0299999993, 0.0500000007, 0]"};
  EXPECT_EQ(planes, expected);
}

TEST_F(SceneEffects, WeatherIsDrawnInFullAndAbovePassesOutsideSelection) {
  MakeMap(2, fieldtype::kFloor, "stone");
  ParticleSystem = std::make_unique<TParticleSystem>();
  ParticleSystem->SetEmitterBox(-16, 16, 20, 0, 16, -16);
  ParticleSystem->SetParticleSize(0.15f, 0.15f);
  ParticleSystem->AddParticles(3, particlekind::kSnow);
  Map.Snow = true;
  Game.TimeFactor = 2.5f;
  struct Case {
    ScenePass pass;
    bool selection;
    bool drawn;
  };
  for (const Case& c :
       {Case{ScenePass::Full, false, true}, Case{ScenePass::Above, false, true},
        Case{ScenePass::Ground, false, false}, Case{ScenePass::Shadow, false, false},
        Case{ScenePass::Full, true, false}}) {
    mRecorder.Clear();
    // Set back to 0, so that 2.5 afterwards shows that the draw handed on Game.TimeFactor, and 0
    // that it left the particle system alone.
    ParticleSystem->TimeFactor = 0;
    if (c.selection) GL().glRenderMode(GL_SELECT);
    DrawMap(Map, c.pass, false);
    if (c.selection) GL().glRenderMode(GL_RENDER);
    EXPECT_EQ(Called("glColor4f(1, 1, 1, 0.75)"), c.drawn) << static_cast<int>(c.pass);
    EXPECT_EQ(ParticleSystem->TimeFactor, c.drawn ? 2.5f : 0.0f);
  }
  // Snow switched on before any particle system exists draws nothing and does not fail.
  ParticleSystem.reset();
  mRecorder.Clear();
  DrawMap(Map, ScenePass::Full, false);
  EXPECT_FALSE(Called("glColor4f(1, 1, 1, 0.75)"));
}

}  // namespace
