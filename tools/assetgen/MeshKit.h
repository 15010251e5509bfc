#pragma once

#include "models3ds/Writer3DS.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// Model building in 3DS file units: z points up, the model stands on z = 0 around the origin,
// and about 118 units make one map cell at the editor's scale of 0.0085. Faces wind counter-
// clockwise seen from outside (release 3 files).

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

inline constexpr float kUnitsPerCell = 1.0f / 0.0085f;

// Smoothing masks: 0 shades a face flat; faces sharing a bit share their corner normals.
inline constexpr std::uint32_t kFlat = 0;
inline constexpr std::uint32_t kSmooth1 = 1u << 0;
inline constexpr std::uint32_t kSmooth2 = 1u << 1;

// One point of a lathe profile: distance from the axis, height and texture v.
struct ProfilePoint {
  float radius;
  float z;
  float v;
};

// Collects the vertices and faces of one mesh and groups the faces by material.
class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name) : mName(std::move(name)) {}

  std::uint16_t AddVertex(Vec3 position, float u, float v);
  void AddTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint32_t smooth,
                   const std::string& material);
  void AddQuad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d,
               std::uint32_t smooth, const std::string& material);

  // An axis-aligned box; every side shows the whole texture once.
  void AddBox(Vec3 lo, Vec3 hi, const std::string& material);
  // A surface of revolution about the z axis through (cx, cy); texture u wraps `uRepeat` times.
  // Closes the bottom and the top with flat discs where their radius is above 0.
  void AddLathe(const std::vector<ProfilePoint>& profile, float cx, float cy, int segments,
                float uRepeat, std::uint32_t smooth, const std::string& material, bool capBottom,
                bool capTop);
  // A ball squashed or stretched by (sx, sy, sz), its surface pushed out by bump(direction) times
  // the radius; `bump` must depend on the direction only, so that seam vertices stay together.
  void AddBlob(Vec3 centre, float radius, Vec3 stretch, int rings, int segments, float uRepeat,
               float vRepeat, const std::function<float(Vec3)>& bump, std::uint32_t smooth,
               const std::string& material);

  Mesh3DS Build() const;

 private:
  std::string mName;
  std::vector<std::array<float, 3>> mVertices;
  std::vector<std::array<float, 2>> mTexCoords;
  std::vector<std::array<std::uint16_t, 3>> mFaces;
  std::vector<std::uint32_t> mSmooth;
  std::vector<std::string> mFaceMaterials;
};

// Gentle lumps for rocks and tree crowns: a sum of waves over the direction, about -1..1.
float Lumps(Vec3 direction, std::uint32_t seed, int waves, float frequency);

}  // namespace assetgen
