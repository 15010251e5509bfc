// A chunk's static mesh: joined runs cover exactly their cells and leave no corner inside another
// polygon's edge; hidden block sides are left out, the others grouped by the way they face.
#include "game/SceneMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>

namespace {

using namespace scene::detail;

constexpr std::int32_t kSize = 20;  // the chunk at (1, 1) is full, (2, 2) holds 4 x 4 cells

struct TPoint {
  float x, y, z;
  friend auto operator<=>(const TPoint&, const TPoint&) = default;
};

struct TTriangle {
  std::array<TPoint, 3> corners;
};

// Texture 3 has holes, the others are opaque.
bool Opaque(TextureKey texture) { return !texture || *texture != 3; }

std::vector<TCellContent> RandomChunk(std::mt19937& random) {
  std::uniform_int_distribution<int> pick(0, 99);
  std::vector<TCellContent> cells(static_cast<std::size_t>(kChunkSide) * kChunkSide);
  for (TCellContent& cell : cells) {
    const int kind = pick(random);
    cell.present = kind < 95;
    cell.fieldType = static_cast<std::uint8_t>(kind < 55   ? 0
                                               : kind < 65 ? 3
                                               : kind < 80 ? 1
                                               : kind < 88 ? 2
                                                           : 4);
    // Mostly one texture, so that runs form.
    cell.cellTexture = static_cast<GLuint>(pick(random) < 70 ? 1 : 2 + pick(random) % 2);
  }
  return cells;
}

// The triangles of a layer's joined polygons and the corners of its quads, at height y.
void Collect(const TChunkMesh& mesh, Layer layer, float y, std::vector<TTriangle>& triangles,
             std::set<TPoint>& corners) {
  for (const TMeshGroup& group : mesh.groups) {
    for (GLsizei v = 0; v < group.count; ++v) {
      const std::size_t at = static_cast<std::size_t>(group.first + v) * kMeshFloatsPerVertex;
      const TPoint p{mesh.vertices[at + 2], mesh.vertices[at + 3], mesh.vertices[at + 4]};
      if (p.y == y) {
        corners.insert(p);
      }
      if (group.layer == layer && group.mode == GL_TRIANGLES) {
        if (v % 3 == 0) {
          triangles.emplace_back();
        }
        triangles.back().corners[static_cast<std::size_t>(v % 3)] = p;
      }
    }
  }
}

// Whether p lies inside the segment from a to b, not at its ends.
bool InsideEdge(const TPoint& p, const TPoint& a, const TPoint& b) {
  const float cross = ((b.x - a.x) * (p.z - a.z)) - ((b.z - a.z) * (p.x - a.x));
  const float along = ((p.x - a.x) * (b.x - a.x)) + ((p.z - a.z) * (b.z - a.z));
  const float length = ((b.x - a.x) * (b.x - a.x)) + ((b.z - a.z) * (b.z - a.z));
  return std::fabs(cross) < 1e-6f && along > 1e-6f && along < length - 1e-6f;
}

// Positive for a triangle turned counter-clockwise seen from above (x to the right, z down).
float Area(const TTriangle& t) {
  const auto& [a, b, c] = t.corners;
  return (((c.x - a.x) * (b.z - a.z)) - ((c.z - a.z) * (b.x - a.x))) / 2;
}

TEST(SceneMesh, JoinedRunsCoverTheirCellsOnceAndMeetEveryNeighbourCornerToCorner) {
  std::mt19937 random(5);
  for (int round = 0; round < 40; ++round) {
    const std::int32_t chunk = round % 4 == 3 ? 2 : 1;
    const std::vector<TCellContent> cells = RandomChunk(random);
    const TChunkMesh mesh = BuildChunkMesh(cells, chunk, chunk, kSize, Opaque);
    const std::int32_t x0 = chunk * kChunkSide;
    const std::int32_t side = std::min(kChunkSide, kSize - x0);
    for (const auto& [layer, y] : {std::pair{Layer::Ground, 0.0f}, {Layer::Block, 1.0f}}) {
      std::vector<TTriangle> triangles;
      std::set<TPoint> corners;
      Collect(mesh, layer, y, triangles, corners);
      // A cell drawn per cell beside the chunk has a corner at every point of its border.
      for (std::int32_t i = 0; i <= side; ++i) {
        for (const auto& [px, pz] :
             {std::pair{x0 + i, x0}, {x0 + i, x0 + side}, {x0, x0 + i}, {x0 + side, x0 + i}}) {
          corners.insert({static_cast<float>(px), y, static_cast<float>(pz)});
        }
      }
      for (const TTriangle& triangle : triangles) {
        EXPECT_GT(Area(triangle), 0) << "turned counter-clockwise seen from above, not flat";
        for (std::size_t e = 0; e < 3; ++e) {
          const TPoint& a = triangle.corners[e];
          const TPoint& b = triangle.corners[(e + 1) % 3];
          for (const TPoint& corner : corners) {
            EXPECT_FALSE(InsideEdge(corner, a, b))
                << "round " << round << ": a corner at " << corner.x << ", " << corner.z
                << " inside the edge " << a.x << ", " << a.z << " - " << b.x << ", " << b.z;
          }
        }
      }
      // Every cell of the layer's joined kind is covered once, nothing else.
      for (std::int32_t i = 0; i < side; ++i) {
        for (std::int32_t k = 0; k < side; ++k) {
          const TCellContent& cell = cells[ChunkSlot(x0 + i, x0 + k)];
          const bool joined =
              cell.present &&
              (layer == Layer::Ground ? cell.fieldType == 0 || cell.fieldType == 3
                                      : cell.fieldType == 1 && Opaque(cell.cellTexture));
          // The cell's centre, a little off so that it never lies on a diagonal.
          const TPoint centre{static_cast<float>(x0 + i) + 0.5f, y,
                              static_cast<float>(x0 + k) + 0.47f};
          int covered = 0;
          for (const TTriangle& triangle : triangles) {
            bool inside = true;
            for (std::size_t e = 0; e < 3; ++e) {
              TTriangle part = triangle;
              part.corners[e] = centre;
              inside = inside && Area(part) > 0;
            }
            covered += inside ? 1 : 0;
          }
          EXPECT_EQ(covered, joined ? 1 : 0) << "round " << round << " cell " << i << ", " << k;
        }
      }
    }
  }
}

TEST(SceneMesh, LeavesOutHiddenBlockSidesAndGroupsTheOthersByFacing) {
  struct Case {
    const char* what;
    GLuint left, right;  // textures of two blocks side by side along x
    std::map<Facing, int> sides;
  };
  using enum Facing;
  const Case cases[] = {
      {"opaque", 1, 2, {{PlusZ, 2}, {MinusZ, 2}, {MinusX, 1}, {PlusX, 1}}},
      // The opaque block's side towards the other shows through its holes; the other's sides and
      // top are always drawn.
      {"one with holes", 1, 3, {{PlusZ, 1}, {MinusZ, 1}, {MinusX, 1}, {PlusX, 1}, {Any, 5}}},
  };
  for (const Case& c : cases) {
    std::vector<TCellContent> cells(static_cast<std::size_t>(kChunkSide) * kChunkSide);
    for (std::int32_t i = 0; i < 2; ++i) {
      TCellContent& cell = cells[ChunkSlot(kChunkSide + i, kChunkSide)];
      cell.present = true;
      cell.fieldType = 1;
      cell.cellTexture = i == 0 ? c.left : c.right;
    }
    const TChunkMesh mesh = BuildChunkMesh(cells, 1, 1, kSize, Opaque);
    std::map<Facing, int> sides;
    for (const TMeshGroup& group : mesh.groups) {
      if (group.layer == Layer::Block && group.mode == GL_QUADS && group.facing != Up) {
        sides[group.facing] += group.count / 4;
      }
    }
    for (const auto& [facing, count] : c.sides) {
      EXPECT_EQ(sides[facing], count) << c.what << " facing " << static_cast<int>(facing);
    }
  }
}

}  // namespace
