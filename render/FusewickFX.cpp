#include "render/FusewickFX.h"

#include "platform/Exceptions.h"
#include "platform/Random.h"

#include <cmath>

std::unique_ptr<TParticleSystem> ParticleSystem;

namespace {

// A multiple of 0.001 from 0 up to round(|extent|) - 0.001. Start positions are not offset by the
// box's lower bounds: the map's cells run from 0 to its size, and that is where particles belong.
float RandomWithin(float extent) {
  const double magnitude = std::fabs(static_cast<double>(extent));
  // Random takes a 32-bit range; anything wider (or not a number) is out of range.
  if (!(magnitude < 2147483.0)) {
    throw platform::ERangeError();
  }
  // Default rounding mode: to nearest, halves to the even neighbour.
  const auto whole = static_cast<std::int32_t>(std::nearbyint(magnitude));
  return static_cast<float>(static_cast<double>(platform::Random(whole * 1000)) / 1000.0);
}

}  // namespace

void TParticleSystem::SetEmitterBox(float minX, float maxX, float top, float bottom, float minZ,
                                    float maxZ) {
  MinX = minX;
  MaxX = maxX;
  Top = top;
  Bottom = bottom;
  MinZ = minZ;
  MaxZ = maxZ;
}

void TParticleSystem::SetParticleSize(float halfWidth, float halfHeight) {
  HalfWidth = halfWidth;
  HalfHeight = halfHeight;
}

void TParticleSystem::ClearParticles() { Particles.clear(); }

void TParticleSystem::AddParticles(std::int32_t count, std::uint16_t kind) {
  if (count <= 0) {
    return;
  }
  Particles.reserve(Particles.size() + static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    TParticle particle;
    particle.Owner = this;
    particle.ParticleKind = kind;
    ResetParticle(particle, true);
    Particles.push_back(particle);
  }
}

void TParticleSystem::ResetParticle(TParticle& particle, bool initial) {
  particle.Y = initial ? RandomWithin(Top) : Top;
  particle.Z = RandomWithin(MaxZ - MinZ);
  particle.X = RandomWithin(MaxX - MinX);
  particle.Angle = static_cast<float>(platform::Random(360));
  particle.Sway = static_cast<float>((platform::RandomFloat() + 1.0) / 3.0);
  particle.Speed = static_cast<float>((platform::RandomFloat() + 1.0) / 200.0);
  if (particle.ParticleKind == particlekind::kRain) {
    particle.Speed = static_cast<float>(platform::Random(50) + 20) / 200.0f;
    particle.Sway = 0;
  }
}
