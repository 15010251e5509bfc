/*
 * Keeps a set of falling particles, moves and draws them as textured quads, and separately builds
 * the matrix that flattens geometry into a shadow. The emitter box has to be set before
 * AddParticles, because each new particle takes its start position from it. DrawParticles both
 * advances and draws, so every call moves the particles on by TimeFactor.
 */
#include "render/FusewickFX.h"

#include "render/FusewickTextureManager.h"
#include "render/OpenGL.h"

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
    // Just below the limit, the magnitude rounds to at most 2147483, and 2147483 * 1000 still fits
    // in 32 bits.
    throw platform::ERangeError();
  }
  // Default rounding mode: to nearest, halves to the even neighbour.
  const auto whole = static_cast<std::int32_t>(std::nearbyint(magnitude));
  // An extent of 2.5 rounds to 2, so the draw is from 0 to 1999 and the result from 0 to 1.999.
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
    // The kind has to be set before this call, which reads it to pick the speed and sway of rain.
    ResetParticle(particle, true);
    Particles.push_back(particle);
  }
}

void TParticleSystem::ResetParticle(TParticle& particle, bool initial) {
  // New particles are spread over the height so they do not fall as one sheet; later ones start
  // again at the top.
  particle.Y = initial ? RandomWithin(Top) : Top;
  particle.Z = RandomWithin(MaxZ - MinZ);
  particle.X = RandomWithin(MaxX - MinX);
  particle.Angle = static_cast<float>(platform::Random(360));
  particle.Sway = static_cast<float>((platform::RandomFloat() + 1.0) / 3.0);
  particle.Speed = static_cast<float>((platform::RandomFloat() + 1.0) / 200.0);
  if (particle.ParticleKind == particlekind::kRain) {
    // Rain replaces the values drawn above: it falls straight, at 20/200 = 0.1 up to 69/200 =
    // 0.345 per unit of TimeFactor.
    particle.Speed = static_cast<float>(platform::Random(50) + 20) / 200.0f;
    particle.Sway = 0;
  }
}

// ---- Drawing and the shadow matrix (DrawParticles, BuildShadowMatrix) ----

namespace {
constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;
}  // namespace

void TParticleSystem::DrawParticles() {
  const GLApi& gl = GL();
  gl.glEnable(GL_BLEND);
  gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl.glColor4f(1, 1, 1, 0.75f);
  if (render::TextureManager) {
    render::TextureManager->BindTexture(TextureName);
  } else {
    gl.glDisable(GL_TEXTURE_2D);
  }
  for (TParticle& p : Particles) {
    p.Angle += TimeFactor;
    if (p.Angle > 360.0f) {
      p.Angle = 0;
    }
    p.Y -= p.Speed * TimeFactor;
    // A restarted particle sits exactly at Top, which the second test lets through.
    if (p.Y <= Bottom || p.Y > Top) {
      ResetParticle(p, false);
    }
    // The sway shifts only the drawn quad; p.X keeps the centre line, so the swing does not add up
    // over frames.
    const float s = static_cast<float>(std::sin(static_cast<double>(p.Angle) * kDegreesToRadians) *
                                       static_cast<double>(p.Sway));
    const float left = p.X + s - HalfWidth;
    const float right = p.X + s + HalfWidth;
    const float bottom = p.Y - HalfHeight;
    const float top = p.Y + HalfHeight;
    gl.glBegin(GL_QUADS);
    gl.glTexCoord2f(0, 0);
    gl.glVertex3f(left, bottom, p.Z);
    gl.glTexCoord2f(1, 0);
    gl.glVertex3f(right, bottom, p.Z);
    gl.glTexCoord2f(1, 1);
    gl.glVertex3f(right, top, p.Z);
    gl.glTexCoord2f(0, 1);
    gl.glVertex3f(left, top, p.Z);
    gl.glEnd();
  }
  gl.glDisable(GL_BLEND);
  gl.glColor4f(1, 1, 1, 1);
  gl.glEnable(GL_TEXTURE_2D);
}

// Computes dot * identity - light * plane, stored column by column as OpenGL expects. With light
// (0, 10, 0, 1) and plane (0, 1, 0, 0), dot is 10 and the point (3, 5, 0, 1) becomes (30, 0, 0,
// 5), which is x = 6 on the ground.
TShadowMatrix BuildShadowMatrix(const float (&light)[4], const float (&plane)[4]) {
  double sum = 0;
  for (int i = 0; i < 4; ++i) {
    sum += static_cast<double>(plane[i]) * static_cast<double>(light[i]);
  }
  const auto dot = static_cast<float>(sum);
  TShadowMatrix matrix{};
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      const float product = light[r] * plane[c];
      matrix[(4 * static_cast<std::size_t>(c)) + static_cast<std::size_t>(r)] =
          r == c ? dot - product : -product;
    }
  }
  return matrix;
}

// ---- end of drawing ----
