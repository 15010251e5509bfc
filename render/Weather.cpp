/*
 * Empties a particle system, sets its emitter box and particle size, and refills it for snow or
 * rain; any other kind leaves it without particles and its texture name unchanged.
 */
#include "render/Weather.h"

void SetUpWeather(TParticleSystem& system, std::uint16_t kind, TWeatherZBounds zBounds) {
  using namespace weather;
  // Ascending passes z as -16 then 16, Descending as 16 then -16.
  const float zFirst = zBounds == TWeatherZBounds::Ascending ? -kArenaHalfWidth : kArenaHalfWidth;
  system.ClearParticles();
  system.SetEmitterBox(-kArenaHalfWidth, kArenaHalfWidth, kEmitterTop, 0.0f, zFirst, -zFirst);
  system.SetParticleSize(kParticleHalfSize, kParticleHalfSize);
  if (kind == particlekind::kSnow) {
    system.TextureName = "snow.tga";
  } else if (kind == particlekind::kRain) {
    system.TextureName = "rain.tga";
  } else {
    return;
  }
  system.AddParticles(kParticleCount, kind);
}
