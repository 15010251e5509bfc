/*
 * Builds triangle meshes vertex by vertex and packs them into a Mesh3DS. The shape methods compute
 * points on a surface, store them through AddVertex, and join the returned indices through
 * AddTriangle or AddQuad, so the size limits are enforced in those two places. Faces, smoothing
 * masks and material names are kept in parallel lists, which Build reads at the end to form the
 * material groups. Shapes added to one builder pile up in the same mesh with running indices.
 * Lumps stands apart: it supplies a surface displacement that callers can pass to AddBlob through
 * its bump function.
 */
#include "tools/assetgen/MeshKit.h"

#include "tools/assetgen/Noise.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace assetgen {

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}  // namespace

// Returns the index of the new vertex for use in faces. The check comes before either list grows,
// so a throw leaves positions and texture coordinates the same length. At most 65535 vertices fit,
// which makes 65534 the highest index and keeps the 16-bit cast lossless.
std::uint16_t MeshBuilder::AddVertex(Vec3 p, float u, float v) {
  if (mVertices.size() >= 65535)
    throw std::length_error("mesh " + mName + " has too many vertices");
  mVertices.push_back({p.x, p.y, p.z});
  mTexCoords.push_back({u, v});
  return static_cast<std::uint16_t>(mVertices.size() - 1);
}

// Entry f of the three lists describes face f, so they must always grow together. The indices are
// not compared with the vertex count; callers pass values that AddVertex returned.
void MeshBuilder::AddTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c,
                              std::uint32_t smooth, const std::string& material) {
  if (mFaces.size() >= 65535) throw std::length_error("mesh " + mName + " has too many faces");
  mFaces.push_back({a, b, c});
  mSmooth.push_back(smooth);
  mFaceMaterials.push_back(material);
}

// The corners must go round the outline in order. The split runs along the diagonal a-c, and both
// halves keep the winding of the quad.
void MeshBuilder::AddQuad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d,
                          std::uint32_t smooth, const std::string& material) {
  AddTriangle(a, b, c, smooth, material);
  AddTriangle(a, c, d, smooth, material);
}

// Expects lo below hi on all three axes: one swapped axis turns the winding inwards. Sides share
// no vertices, because a corner needs a different texture position on each side it touches, so a
// box costs 24 vertices and 12 triangles.
void MeshBuilder::AddBox(Vec3 lo, Vec3 hi, const std::string& material) {
  // Each side as (corner, first edge, second edge), counter-clockwise seen from outside.
  struct Side {
    Vec3 origin;
    Vec3 s;
    Vec3 t;
  };
  const float dx = hi.x - lo.x;
  const float dy = hi.y - lo.y;
  const float dz = hi.z - lo.z;
  // The cross product of first and second edge points out of the box. For the front, (dx, 0, 0) x
  // (0, 0, dz) gives (0, -dx*dz, 0), which faces towards -y.
  const Side sides[] = {
      {{lo.x, lo.y, lo.z}, {dx, 0, 0}, {0, 0, dz}},   // front, y = lo
      {{hi.x, hi.y, lo.z}, {-dx, 0, 0}, {0, 0, dz}},  // back, y = hi
      {{hi.x, lo.y, lo.z}, {0, dy, 0}, {0, 0, dz}},   // right, x = hi
      {{lo.x, hi.y, lo.z}, {0, -dy, 0}, {0, 0, dz}},  // left, x = lo
      {{lo.x, lo.y, hi.z}, {dx, 0, 0}, {0, dy, 0}},   // top
      {{lo.x, hi.y, lo.z}, {dx, 0, 0}, {0, -dy, 0}},  // bottom
  };
  for (const Side& side : sides) {
    auto at = [&](float a, float b) {
      return Vec3{side.origin.x + a * side.s.x + b * side.t.x,
                  side.origin.y + a * side.s.y + b * side.t.y,
                  side.origin.z + a * side.s.z + b * side.t.z};
    };
    const std::uint16_t v0 = AddVertex(at(0, 0), 0, 0);
    const std::uint16_t v1 = AddVertex(at(1, 0), 1, 0);
    const std::uint16_t v2 = AddVertex(at(1, 1), 1, 1);
    const std::uint16_t v3 = AddVertex(at(0, 1), 0, 1);
    AddQuad(v0, v1, v2, v3, kFlat, material);
  }
}

// Sweeps the profile round the axis, one row of vertices per profile point, then joins
// neighbouring rows. The profile has to run from bottom to top, or the faces point inwards. With
// 12 segments a row has 13 vertices, so a profile of 5 points takes 65 before any caps.
void MeshBuilder::AddLathe(const std::vector<ProfilePoint>& profile, float cx, float cy,
                           int segments, float uRepeat, std::uint32_t smooth, const std::string& m,
                           bool capBottom, bool capTop) {
  const int stride = segments + 1;  // the seam column is doubled for its own texture u
  std::vector<std::uint16_t> ring;
  for (const ProfilePoint& p : profile) {
    for (int j = 0; j <= segments; ++j) {
      const float a = kTwoPi * static_cast<float>(j) / static_cast<float>(segments);
      ring.push_back(AddVertex({cx + p.radius * std::cos(a), cy + p.radius * std::sin(a), p.z},
                               uRepeat * static_cast<float>(j) / static_cast<float>(segments),
                               p.v));
    }
  }
  // Comparing i + 1 rather than size() - 1 keeps an empty profile from wrapping the unsigned size
  // round to a huge count.
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    for (int j = 0; j < segments; ++j) {
      const std::size_t row = i * static_cast<std::size_t>(stride);
      // The corners a and b lie on the lower row, c and d above them, counter-clockwise from
      // outside. Column j + 1 needs no wrapping because the doubled seam column exists.
      const std::uint16_t a = ring[row + static_cast<std::size_t>(j)];
      const std::uint16_t b = ring[row + static_cast<std::size_t>(j + 1)];
      const std::uint16_t c = ring[row + static_cast<std::size_t>(stride + j + 1)];
      const std::uint16_t d = ring[row + static_cast<std::size_t>(stride + j)];
      // A ring of radius 0 is a point: its quads are triangles.
      if (profile[i].radius <= 0.0f) {
        AddTriangle(a, c, d, smooth, m);
      } else if (profile[i + 1].radius <= 0.0f) {
        AddTriangle(a, b, c, smooth, m);
      } else {
        AddQuad(a, b, c, d, smooth, m);
      }
    }
  }
  // A cap gets its own vertices, since the disc maps the texture as a circle around (0.5, 0.5)
  // while the wall wraps it, and since it is shaded flat.
  auto cap = [&](const ProfilePoint& p, bool top) {
    const std::uint16_t centre = AddVertex({cx, cy, p.z}, 0.5f, 0.5f);
    std::vector<std::uint16_t> rim;
    for (int j = 0; j < segments; ++j) {
      const float a = kTwoPi * static_cast<float>(j) / static_cast<float>(segments);
      rim.push_back(AddVertex({cx + p.radius * std::cos(a), cy + p.radius * std::sin(a), p.z},
                              0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)));
    }
    for (int j = 0; j < segments; ++j) {
      const std::uint16_t r0 = rim[static_cast<std::size_t>(j)];
      // The rim has no doubled seam vertex, so the last wedge wraps back to vertex 0.
      const std::uint16_t r1 = rim[static_cast<std::size_t>((j + 1) % segments)];
      if (top) {
        AddTriangle(centre, r0, r1, kFlat, m);
      } else {
        // Swapping the rim corners makes the bottom disc face down.
        AddTriangle(centre, r1, r0, kFlat, m);
      }
    }
  };
  if (capBottom && profile.front().radius > 0.0f) cap(profile.front(), false);
  if (capTop && profile.back().radius > 0.0f) cap(profile.back(), true);
}

// Lays a grid of latitude rows and longitude columns over a sphere. Each point moves along its
// direction by the bump first and is stretched per axis afterwards, so the bump is squashed along
// with the ball. Needs at least 2 rings, because the first and last rows are poles. 10 rings and
// 16 segments give 11 * 17 = 187 vertices and 2 * 16 * 9 = 288 faces.
void MeshBuilder::AddBlob(Vec3 centre, float radius, Vec3 stretch, int rings, int segments,
                          float uRepeat, float vRepeat, const std::function<float(Vec3)>& bump,
                          std::uint32_t smooth, const std::string& m) {
  const int stride = segments + 1;
  std::vector<std::uint16_t> grid;
  for (int i = 0; i <= rings; ++i) {
    // From the bottom pole (i = 0) to the top pole.
    const float polar =
        std::numbers::pi_v<float> * (1.0f - static_cast<float>(i) / static_cast<float>(rings));
    for (int j = 0; j <= segments; ++j) {
      const float a = kTwoPi * static_cast<float>(j) / static_cast<float>(segments);
      const Vec3 dir{std::sin(polar) * std::cos(a), std::sin(polar) * std::sin(a), std::cos(polar)};
      const float r = radius * (1.0f + bump(dir));
      grid.push_back(AddVertex({centre.x + stretch.x * r * dir.x, centre.y + stretch.y * r * dir.y,
                                centre.z + stretch.z * r * dir.z},
                               uRepeat * static_cast<float>(j) / static_cast<float>(segments),
                               vRepeat * static_cast<float>(i) / static_cast<float>(rings)));
    }
  }
  for (int i = 0; i < rings; ++i) {
    for (int j = 0; j < segments; ++j) {
      const auto at = [&](int ii, int jj) {
        return grid[static_cast<std::size_t>(ii) * static_cast<std::size_t>(stride) +
                    static_cast<std::size_t>(jj)];
      };
      // All vertices of a pole row share one place, so a quad there would contain an empty
      // triangle. The row number decides this, as the sine of a rounded pi is not exactly 0.
      if (i == 0) {
        AddTriangle(at(0, j), at(1, j + 1), at(1, j), smooth, m);
      } else if (i == rings - 1) {
        AddTriangle(at(i, j), at(i, j + 1), at(i + 1, j), smooth, m);
      } else {
        AddQuad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j), smooth, m);
      }
    }
  }
}

// Copies the collected data and leaves the builder unchanged, so more shapes can be added and
// Build called again.
Mesh3DS MeshBuilder::Build() const {
  Mesh3DS mesh;
  mesh.name = mName;
  mesh.vertices = mVertices;
  mesh.texCoords = mTexCoords;
  mesh.faces = mFaces;
  bool anySmooth = false;
  for (const std::uint32_t s : mSmooth) anySmooth = anySmooth || s != kFlat;
  // The smoothing list is handed over only if some face uses it; it then covers every face, flat
  // ones included.
  if (anySmooth) mesh.smoothGroups = mSmooth;
  // Material groups in the order the materials were first used.
  for (std::size_t f = 0; f < mFaces.size(); ++f) {
    // Looked up afresh for each face, because adding a group can move the others in memory.
    MaterialGroup3DS* group = nullptr;
    for (MaterialGroup3DS& g : mesh.materialGroups) {
      if (g.material == mFaceMaterials[f]) group = &g;
    }
    if (group == nullptr)
      group = &mesh.materialGroups.emplace_back(MaterialGroup3DS{mFaceMaterials[f], {}});
    group->faces.push_back(static_cast<std::uint16_t>(f));
  }
  return mesh;
}

// Adds sine waves that run through space in random directions and reads them at the point d. The
// second argument of Hash01 separates the four random values of a wave, so equal arguments give
// the same lumps. Needs at least one wave, or the last division is 0 / 0.
float Lumps(Vec3 d, std::uint32_t seed, int waves, float frequency) {
  float sum = 0.0f;
  for (int k = 0; k < waves; ++k) {
    // A random direction and phase per wave.
    const float theta = kTwoPi * Hash01(k, 0, seed);
    // A uniform height together with a uniform angle spreads the directions evenly over the
    // sphere. Hash01 stays below 1, so z stays within -1..1 and the root below is real.
    const float z = 2.0f * Hash01(k, 1, seed) - 1.0f;
    const float s = std::sqrt(1.0f - z * z);
    const Vec3 w{s * std::cos(theta), s * std::sin(theta), z};
    const float f = frequency * (0.7f + 0.6f * Hash01(k, 2, seed));
    sum += std::sin(f * (w.x * d.x + w.y * d.y + w.z * d.z) + kTwoPi * Hash01(k, 3, seed));
  }
  // Dividing by the root, not by the count, keeps the typical size alike for any number of waves.
  // Rare peaks can go higher: 6 waves could reach 2.45 at most.
  return sum / std::sqrt(static_cast<float>(waves));
}

}  // namespace assetgen
