/*
 * Checks how the particle system starts its particles, without any GL calls. A test sets the
 * emitter box first, because AddParticles draws positions from the box extents, and speed and sway
 * from the kind. Since the draws are random, large batches are checked against ranges, and one
 * test repeats a seed to compare two systems exactly. Positions come in thousandths of a unit
 * within extents rounded to whole units.
 */
#include "platform/Exceptions.h"
#include "platform/Random.h"
#include "render/FusewickFX.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The editor's weather box: x -16..16, y 0..20, z bounds given as 16, -16.
void SetEditorBox(TParticleSystem& system) {
  system.SetEmitterBox(-16, 16, 20, 0, 16, -16);
  system.SetParticleSize(0.15f, 0.15f);
}

// A float rarely holds a thousandth exactly. Between 16 and 32 its rounding error is at most about
// 0.00000095, which is 0.00095 after scaling and so just within the 0.001 allowed.
bool IsThousandth(float value) {
  const double scaled = static_cast<double>(value) * 1000.0;
  return std::fabs(scaled - std::round(scaled)) < 1e-3;
}

TEST(ParticleSystemTest, StartsEmptyAndStoresItsSettings) {
  TParticleSystem system;
  EXPECT_TRUE(system.Particles.empty());
  EXPECT_TRUE(system.TextureName.empty());
  EXPECT_EQ(system.Top + system.Bottom + system.MinX + system.MaxX + system.MinZ + system.MaxZ +
                system.HalfWidth + system.HalfHeight + system.TimeFactor,
            0.0f);
  // Eight different values, so that a setter writing to the wrong field shows up. The top comes
  // before the bottom in the argument order.
  system.SetEmitterBox(1, 2, 3, 4, 5, 6);
  system.SetParticleSize(7, 8);
  EXPECT_EQ((std::vector<float>{system.MinX, system.MaxX, system.Top, system.Bottom, system.MinZ,
                                system.MaxZ, system.HalfWidth, system.HalfHeight}),
            (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ParticleSystemTest, AddsNothingForZeroOrNegativeCountAndAppendsOtherwise) {
  TParticleSystem system;
  SetEditorBox(system);
  system.AddParticles(0, particlekind::kSnow);
  system.AddParticles(-5, particlekind::kSnow);
  EXPECT_TRUE(system.Particles.empty());
  system.AddParticles(3, particlekind::kSnow);
  system.AddParticles(2, particlekind::kRain);
  ASSERT_EQ(system.Particles.size(), 5u);
  // Index 2 is the last of the first batch and index 3 the first of the second, which shows that
  // new particles go to the end.
  EXPECT_EQ(system.Particles[2].ParticleKind, particlekind::kSnow);
  EXPECT_EQ(system.Particles[3].ParticleKind, particlekind::kRain);
  system.ClearParticles();
  EXPECT_TRUE(system.Particles.empty());
}

TEST(ParticleSystemTest, SnowStartsInsideTheMapArea) {
  TParticleSystem system;
  SetEditorBox(system);
  system.AddParticles(500, particlekind::kSnow);
  ASSERT_EQ(system.Particles.size(), 500u);
  // Both start outside the possible range, so the first particle replaces them.
  float lowestX = 100, highestX = -100;
  for (const TParticle& p : system.Particles) {
    EXPECT_EQ(p.Owner, &system);
    EXPECT_EQ(p.ParticleKind, particlekind::kSnow);
    // Not offset by the box's lower bounds: 0 to 31.999, where the map lies.
    EXPECT_GE(p.X, 0.0f);
    EXPECT_LE(p.X, 31.999f);
    EXPECT_GE(p.Z, 0.0f);
    EXPECT_LE(p.Z, 31.999f);
    EXPECT_GE(p.Y, 0.0f);
    EXPECT_LE(p.Y, 19.999f);
    EXPECT_TRUE(IsThousandth(p.X) && IsThousandth(p.Y) && IsThousandth(p.Z)) << p.X;
    EXPECT_EQ(p.Angle, std::floor(p.Angle));
    EXPECT_GE(p.Angle, 0.0f);
    EXPECT_LE(p.Angle, 359.0f);
    EXPECT_GE(p.Sway, 1.0f / 3.0f);
    EXPECT_LT(p.Sway, 2.0f / 3.0f);
    EXPECT_GE(p.Speed, 0.005f);
    EXPECT_LT(p.Speed, 0.01f);
    lowestX = std::min(lowestX, p.X);
    highestX = std::max(highestX, p.X);
  }
  // The positions spread over the whole area rather than clustering.
  EXPECT_LT(lowestX, 2.0f);
  // With 500 evenly spread draws over 32 units, the chance that none lands in the last 2 units is
  // about 1 in 10^14, so this does not depend on the seed in practice.
  EXPECT_GT(highestX, 30.0f);
}

TEST(ParticleSystemTest, RainFallsFastWithoutSway) {
  TParticleSystem system;
  SetEditorBox(system);
  system.AddParticles(500, particlekind::kRain);
  for (const TParticle& p : system.Particles) {
    EXPECT_EQ(p.Sway, 0.0f);
    EXPECT_GE(p.Speed, 0.1f);
    EXPECT_LE(p.Speed, 0.345f);
    // Speeds are whole steps of 1/200: 0.1 is 20 steps and 0.345 is 69.
    EXPECT_NEAR(p.Speed * 200.0f, std::round(p.Speed * 200.0f), 1e-4);
  }
}

TEST(ParticleSystemTest, OrderOfTheBoundsDoesNotMatter) {
  TParticleSystem given, reversed;
  given.SetEmitterBox(-16, 16, 20, 0, -16, 16);
  reversed.SetEmitterBox(16, -16, 20, 0, 16, -16);
  platform::SetRandomSeed(77);
  given.AddParticles(50, particlekind::kSnow);
  // Seeding again makes the second system draw the same sequence, so only the order of the bounds
  // could make the positions differ.
  platform::SetRandomSeed(77);
  reversed.AddParticles(50, particlekind::kSnow);
  for (std::size_t i = 0; i < 50; ++i) {
    EXPECT_EQ(given.Particles[i].X, reversed.Particles[i].X);
    EXPECT_EQ(given.Particles[i].Z, reversed.Particles[i].Z);
  }
}

TEST(ParticleSystemTest, ExtentsRoundToWholeUnitsHalvesToEven) {
  TParticleSystem system;
  // x extent 2.5 rounds to 2, z extent 0.4 rounds to 0, top 3.5 rounds to 4.
  system.SetEmitterBox(0, 2.5f, 3.5f, 0, 0, 0.4f);
  system.AddParticles(300, particlekind::kSnow);
  float highestY = 0;
  for (const TParticle& p : system.Particles) {
    EXPECT_LT(p.X, 2.0f);
    EXPECT_EQ(p.Z, 0.0f);
    highestY = std::max(highestY, p.Y);
  }
  // Heights above 3 show that 3.5 went up to 4: with an extent of 3 they would end at 2.999.
  EXPECT_GT(highestY, 3.0f);
  EXPECT_LE(highestY, 3.999f);
}

TEST(ParticleSystemTest, LaterStartsAreAtTheTop) {
  TParticleSystem system;
  SetEditorBox(system);
  system.AddParticles(20, particlekind::kSnow);
  for (TParticle& p : system.Particles) {
    // With false the particle does not get a random height but starts exactly at Top.
    system.ResetParticle(p, false);
    EXPECT_EQ(p.Y, 20.0f);
  }
}

TEST(ParticleSystemTest, BoxTooWideForTheGeneratorIsARangeError) {
  TParticleSystem system;
  // In thousandths, an extent of 1e9 is 1e12 steps, more than a 32-bit integer holds. The NaN
  // extent below has no whole number at all and must raise the same error.
  system.SetEmitterBox(0, 1e9f, 20, 0, 0, 1);
  EXPECT_THROW(system.AddParticles(1, particlekind::kSnow), platform::ERangeError);
  system.SetEmitterBox(0, NAN, 20, 0, 0, 1);
  EXPECT_THROW(system.AddParticles(1, particlekind::kSnow), platform::ERangeError);
}

}  // namespace
