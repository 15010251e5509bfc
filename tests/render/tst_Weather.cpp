// The weather's set-up, shared by the map reader and the editor's effect switches.

#include "platform/Random.h"
#include "render/Weather.h"

#include <gtest/gtest.h>

#include <vector>

// Runs SetUpWeather on particle systems and compares what it leaves in them: texture name,
// particle count, box and half sizes. The first test walks a table of kind and z-order pairs with
// a fresh system per row, so no row can pass on state left by another. The second reuses one
// system across calls, then sets up two systems from the same random seed so that their positions
// can be compared exactly.
TEST(Weather, EachKindGetsItsTextureAndTheArenasBox) {
  const struct {
    std::uint16_t kind;
    TWeatherZBounds zBounds;
    const char* texture;
    std::size_t particles;
    float minZ;
  } cases[] = {{particlekind::kSnow, TWeatherZBounds::Ascending, "snow.tga", 500, -16.0f},
               {particlekind::kRain, TWeatherZBounds::Ascending, "rain.tga", 500, -16.0f},
               {particlekind::kSnow, TWeatherZBounds::Descending, "snow.tga", 500, 16.0f},
               {0, TWeatherZBounds::Descending, "", 0, 16.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texture);
    TParticleSystem system;
    SetUpWeather(system, c.kind, c.zBounds);
    EXPECT_EQ(system.TextureName, c.texture);
    ASSERT_EQ(system.Particles.size(), c.particles);
    for (const TParticle& particle : system.Particles) {
      EXPECT_EQ(particle.ParticleKind, c.kind);
      EXPECT_EQ(particle.Owner, &system);
    }
    // MaxZ is expected to be the negated MinZ: ascending runs from -16 to 16, descending from 16
    // to -16, so there MinZ is the larger bound.
    EXPECT_EQ((std::vector<float>{system.MinX, system.MaxX, system.Top, system.Bottom, system.MinZ,
                                  system.MaxZ, system.HalfWidth, system.HalfHeight}),
              (std::vector<float>{-16, 16, 20, 0, c.minZ, -c.minZ, 0.15f, 0.15f}));
  }
}

TEST(Weather, SettingUpAgainReplacesTheParticlesAndTheZOrderPlacesThemAlike) {
  TParticleSystem system;
  SetUpWeather(system, particlekind::kSnow);
  SetUpWeather(system, particlekind::kRain);
  // Still 500 rather than 1000, which shows that the second call did not append to the first.
  ASSERT_EQ(system.Particles.size(), 500u);
  EXPECT_EQ(system.Particles.front().ParticleKind, particlekind::kRain);
  EXPECT_EQ(system.TextureName, "rain.tga");

  TParticleSystem descending;
  platform::SetRandomSeed(7);
  SetUpWeather(system, particlekind::kSnow, TWeatherZBounds::Ascending);
  // Without this second seeding the descending set-up would go on in the random sequence where the
  // ascending one stopped, and the positions would differ.
  platform::SetRandomSeed(7);
  SetUpWeather(descending, particlekind::kSnow, TWeatherZBounds::Descending);
  ASSERT_EQ(system.Particles.size(), descending.Particles.size());
  for (std::size_t i = 0; i < system.Particles.size(); ++i) {
    EXPECT_EQ(system.Particles[i].X, descending.Particles[i].X);
    EXPECT_EQ(system.Particles[i].Z, descending.Particles[i].Z);
  }
}
