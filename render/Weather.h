#pragma once

// The weather over the arena: the one way the map reader and the editor's effect switches set up
// the particle system for snow or rain.

#include "render/FusewickFX.h"

#include <cstdint>

namespace weather {
inline constexpr std::int32_t kParticleCount = 500;
inline constexpr float kArenaHalfWidth = 16.0f;  // the emitter box reaches this far along x and z
inline constexpr float kEmitterTop = 20.0f;
inline constexpr float kParticleHalfSize = 0.15f;
}  // namespace weather

// The map reader names the emitter's z bounds from 16 down to -16, the editor the other way
// round; particles start in the same places (only the distance counts), and each keeps its order.
enum class TWeatherZBounds { Ascending, Descending };

// Sets `system` up for the particle kind (snow or rain; 0: none): no particles, the arena's
// emitter box and particle size, then 500 fresh particles of the kind with its texture.
void SetUpWeather(TParticleSystem& system, std::uint16_t kind,
                  TWeatherZBounds zBounds = TWeatherZBounds::Ascending);
