#pragma once

// Weather effects: a box-shaped emitter of textured quads that fall through the box (snow, rain)
// and are reborn at its top, so their number stays constant.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TParticleSystem;

// Particle kinds (TParticle::ParticleKind).
namespace particlekind {
inline constexpr std::uint16_t kSnow = 1;
inline constexpr std::uint16_t kRain = 2;
}  // namespace particlekind

struct TParticle {
  TParticleSystem* Owner = nullptr;  // does not own: the system whose box, size and time apply
  float X = 0;
  float Y = 0;
  float Z = 0;
  float Angle = 0;  // sway phase in degrees, 0 to 360
  float Speed = 0;  // distance moved down per hundredth of a second
  float Sway = 0;   // amplitude of the sideways (x) sway
  std::uint16_t ParticleKind = 0;
};

class TParticleSystem {
 public:
  TParticleSystem() = default;
  // Particles point back at their system, so it stays where it was made.
  TParticleSystem(const TParticleSystem&) = delete;
  TParticleSystem& operator=(const TParticleSystem&) = delete;

  void SetEmitterBox(float minX, float maxX, float top, float bottom, float minZ, float maxZ);
  void SetParticleSize(float halfWidth, float halfHeight);
  void ClearParticles();
  // Appends count particles of the kind (none when count <= 0), each with a fresh initial start.
  // Raises ERangeError when the box is too large to place particles in.
  void AddParticles(std::int32_t count, std::uint16_t kind);
  // New start values; initial particles start anywhere in the box height, later ones at Top.
  void ResetParticle(TParticle& particle, bool initial);

  // ---- Drawing and the shadow matrix (DrawParticles, BuildShadowMatrix) ----
  // Added with the GL-dependent half of this unit; declare them here.
  // Advances every particle by one frame of TimeFactor and draws it as a textured quad facing
  // along z, all with one texture bind; reborn particles are drawn at their new place at once.
  void DrawParticles();
  // ---- end of drawing ----

  std::vector<TParticle> Particles;
  float MinX = 0;
  float MaxX = 0;
  float Top = 0;
  float Bottom = 0;
  float MinZ = 0;
  float MaxZ = 0;
  std::string TextureName;
  float HalfWidth = 0;
  float HalfHeight = 0;
  float TimeFactor = 0;  // hundredths of a second of the current frame; set before drawing
};

// The editor's one weather system; empty until a map load or the effect switches create it.
extern std::unique_ptr<TParticleSystem> ParticleSystem;

// ---- Shadow matrix (BuildShadowMatrix) ----
// A 4 x 4 matrix in OpenGL's column order, ready for glMultMatrixf.
using TShadowMatrix = std::array<float, 16>;
// Flattens geometry onto the plane a*x + b*y + c*z + d = 0 along lines from the light (x, y, z, w;
// a point light when w = 1).
TShadowMatrix BuildShadowMatrix(const float (&light)[4], const float (&plane)[4]);
// ---- end of shadow matrix ----
