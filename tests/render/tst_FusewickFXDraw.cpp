/*
 * Checks one drawing step of the particle system, and the shadow matrix, against exact numbers. A
 * test puts hand-made particles into the fixture's system, sets TimeFactor and calls DrawParticles
 * once. That call both moves the particles and draws them, so the tests look at the recorded GL
 * calls as well as at the particles afterwards. The matrix tests need no recorder: one compares
 * each element with a formula, the other projects points and checks where they land.
 */
#include "render/FusewickFX.h"
#include "tests/support/OpenGLRecorder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The kind is kSnow for every particle made here; a sway of 0 is what makes one fall straight
// down.
TParticle Particle(TParticleSystem& owner, float x, float y, float z, float angle, float speed,
                   float sway) {
  TParticle p;
  p.Owner = &owner;
  p.X = x;
  p.Y = y;
  p.Z = z;
  p.Angle = angle;
  p.Speed = speed;
  p.Sway = sway;
  p.ParticleKind = particlekind::kSnow;
  return p;
}

class DrawParticlesTest : public testing::Test {
 protected:
  void SetUp() override {
    mSystem.SetEmitterBox(-16, 16, 20, 0, -16, 16);
    // Half width and half height differ, so swapping them would move the expected corners.
    mSystem.SetParticleSize(0.15f, 0.25f);
    // A name that is not registered makes the draw untextured, so no image file is needed.
    mSystem.TextureName = "no-such-texture";
  }
  // Returns x, y, z, s, t for each vertex. GL keeps the current texture coordinate until it is set
  // again, so a vertex is paired with the last glTexCoord2f before it.
  std::vector<std::array<double, 5>> Corners() const {
    std::vector<std::array<double, 5>> corners;
    double s = 0;
    double t = 0;
    for (const render::GLCall& call : mRecorder.Calls()) {
      if (call.name == std::string_view("glTexCoord2f")) {
        s = call.args[0];
        t = call.args[1];
      } else if (call.name == std::string_view("glVertex3f")) {
        corners.push_back({call.args[0], call.args[1], call.args[2], s, t});
      }
    }
    return corners;
  }

  // Declared before the system, so it exists first and is destroyed last.
  render::GLRecorder mRecorder;
  TParticleSystem mSystem;
};

TEST_F(DrawParticlesTest, OneQuadPerParticleFacingZWithOneBind) {
  mSystem.Particles.push_back(Particle(mSystem, 3, 10, 7, 89, 0.01f, 0.5f));
  mSystem.Particles.push_back(Particle(mSystem, 5, 2, 1, 0, 0.2f, 0));
  mSystem.TimeFactor = 1;
  mSystem.DrawParticles();

  std::vector<std::string> state;
  for (const render::GLCall& call : mRecorder.Calls()) {
    const std::string_view name = call.name;
    // Corner calls are left out here and checked through Corners below, which leaves the state
    // changes and the begin and end pairs.
    if (name != "glTexCoord2f" && name != "glVertex3f") state.push_back(call.ToString());
  }
  const std::vector<std::string> expected = {
      "glEnable(3042)",
      "glBlendFunc(770, 771)",
      "glColor4f(1, 1, 1, 0.75)",
      "glDisable(3553)",  // unknown texture: untextured white at three-quarter opacity
      "glBegin(7)",
      "glEnd()",
      "glBegin(7)",
      "glEnd()",
      "glDisable(3042)",
      "glColor4f(1, 1, 1, 1)",
      "glEnable(3553)"};
  EXPECT_EQ(state, expected);

  // First particle: angle 90 after the step, so the sway is the full 0.5; y fell by 0.01.
  const float y1 = 10.0f - 0.01f;
  const auto corners = Corners();
  ASSERT_EQ(corners.size(), 8u);
  const std::array<std::array<double, 5>, 4> first = {{
      {3.5 - 0.15, y1 - 0.25, 7, 0, 0},
      {3.5 + 0.15, y1 - 0.25, 7, 1, 0},
      {3.5 + 0.15, y1 + 0.25, 7, 1, 1},
      {3.5 - 0.15, y1 + 0.25, 7, 0, 1},
  }};
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t k = 0; k < 5; ++k) {
      EXPECT_NEAR(corners[i][k], first[i][k], 1e-5) << "corner " << i << " value " << k;
    }
  }
  EXPECT_FLOAT_EQ(mSystem.Particles[0].Angle, 90);
  EXPECT_FLOAT_EQ(mSystem.Particles[1].Y, 1.8f);
  // Index 4 is the first corner of the second particle. Its sway is 0, so x stays at 5 and the
  // left edge is 5 - 0.15.
  EXPECT_NEAR(corners[4][0], 5 - 0.15, 1e-5) << "rain does not sway";
}

// A particle's start, the time step and the expected outcome. angleAfter is checked only when
// reborn is false; the reborn cases just hold 0 there.
struct StepCase {
  const char* what;
  float y;
  float angle;
  float speed;
  float timeFactor;
  bool reborn;
  float angleAfter;
};

class ParticleStep : public DrawParticlesTest, public testing::WithParamInterface<StepCase> {};

TEST_P(ParticleStep, AdvancesAndRebornsAtTheBoxEdges) {
  const StepCase& c = GetParam();
  mSystem.Particles.push_back(Particle(mSystem, 4, c.y, 4, c.angle, c.speed, 0.4f));
  mSystem.TimeFactor = c.timeFactor;
  mSystem.DrawParticles();
  const TParticle& p = mSystem.Particles[0];
  if (c.reborn) {
    EXPECT_EQ(p.Y, 20.0f) << c.what << ": reborn at the top";
    // Drawn at its new place in the same frame.
    EXPECT_NEAR(Corners()[0][1], 20.0 - 0.25, 1e-5) << c.what;
  } else {
    // Angle grows by the time factor and y falls by speed times the time factor. In the last case
    // y goes from 5 to 4.99, and the angle would be 360.5, which is past 360 and becomes 0.
    EXPECT_FLOAT_EQ(p.Y, c.y - c.speed * c.timeFactor) << c.what;
    EXPECT_FLOAT_EQ(p.Angle, c.angleAfter) << c.what;
  }
}

// The edges are not alike: reaching the bottom is enough for a rebirth, while the top must be
// exceeded. In the third case 0.5 - 0.25 * 2 is exactly 0, as these values have no rounding error
// in binary.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleStep,
    testing::Values(StepCase{"time factor 0 moves nothing", 5, 30, 0.01f, 0, false, 30},
                    StepCase{"at the bottom", 0, 30, 0.01f, 0, true, 0},
                    StepCase{"drops exactly to the bottom", 0.5f, 30, 0.25f, 2, true, 0},
                    StepCase{"above the top", 20.5f, 30, 0.01f, 0, true, 0},
                    StepCase{"at the top stays", 20, 30, 0.01f, 0, false, 30},
                    StepCase{"angle of exactly 360 stays", 5, 360, 0.01f, 0, false, 360},
                    StepCase{"angle past 360 becomes 0", 5, 359.5f, 0.01f, 1, false, 0}));

TEST(ShadowMatrix, ElementsFollowTheLightAndPlane) {
  const float light[4] = {3, -2, 5, 0.5f};
  const float plane[4] = {0.5f, 2, -1, 4};
  const TShadowMatrix m = BuildShadowMatrix(light, plane);
  // 1.5 - 4 - 5 + 2 = -5.5, so the element at row 0, column 0 is -5.5 - 3 * 0.5 = -7.
  const float dot = 0.5f * 3 + 2 * -2 + -1 * 5 + 4 * 0.5f;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      const float expected = (r == c ? dot : 0.0f) - light[r] * plane[c];
      // Elements are stored column by column, as OpenGL takes them: row 0, column 1 is at index 4
      // and holds -(3 * 2) = -6.
      EXPECT_FLOAT_EQ(m[static_cast<std::size_t>(4 * c + r)], expected) << r << "," << c;
    }
  }
}

TEST(ShadowMatrix, FlattensOntoTheGroundAlongRaysFromTheLight) {
  // A w of 1 makes this a light at a point, and the plane is y = 0.
  const float light[4] = {32, 32, 1, 1};
  const float plane[4] = {0, 1, 0, 0};
  const TShadowMatrix m = BuildShadowMatrix(light, plane);
  const std::array<std::array<double, 3>, 4> points = {
      {{0, 1, 0}, {10.5, 1, 3}, {4, 0, 4}, {-3, 0.5, 20}}};
  for (const auto& p : points) {
    double out[4] = {0, 0, 0, 0};
    for (int r = 0; r < 4; ++r) {
      const auto row = static_cast<std::size_t>(r);
      out[r] = m[row] * p[0] + m[4 + row] * p[1] + m[8 + row] * p[2] + m[12 + row];
    }
    // The result is homogeneous and must be divided by its fourth value. The point (0, 1, 0) gives
    // (-32, 0, -1, 31), so its shadow is at x = -32/31, z = -1/31.
    const double x = out[0] / out[3];
    const double y = out[1] / out[3];
    const double z = out[2] / out[3];
    EXPECT_NEAR(y, 0, 1e-9);
    // On the line from the light through the point: the cross product of the two directions is 0.
    const double d1[3] = {p[0] - 32, p[1] - 32, p[2] - 1};
    const double d2[3] = {x - 32, y - 32, z - 1};
    EXPECT_NEAR(d1[1] * d2[2] - d1[2] * d2[1], 0, 1e-6);
    EXPECT_NEAR(d1[2] * d2[0] - d1[0] * d2[2], 0, 1e-6);
    EXPECT_NEAR(d1[0] * d2[1] - d1[1] * d2[0], 0, 1e-6);
  }
}

}  // namespace
