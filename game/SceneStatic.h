#pragma once

// The chunks drawn from their static meshes (see SceneMesh.h): each mesh is made again only when
// its chunk changed, and kept in one store (SceneMeshArena.h); a pass draws the geometry of all
// its static chunks layer by layer, every range of one state in one draw.

#include "game/SceneMesh.h"
#include "game/SceneMeshArena.h"
#include "game/SceneRenderer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace scene::detail {

class TStaticChunks {
 public:
  // The mesh of the chunk at (chunkX, chunkZ) as the cache's cells now are; built again only
  // when they changed since.
  const TChunkMesh& Mesh(TCellCache& cells, std::int32_t size, std::int32_t chunkX,
                         std::int32_t chunkZ);

  struct TChunkPlace {
    std::int32_t chunkX, chunkZ;
  };
  // Draws what `pass` draws of the chunks' geometry; not their objects. `eye` (see
  // TViewVolume::Eye) leaves out the sides turned away from it, and above the ground the faces
  // of blocks turned away from it (see TDrawState::cullBack); with `translucentCaustics` every
  // state keeps the alpha test.
  void Draw(const std::vector<TChunkPlace>& chunks, ScenePass pass,
            const std::optional<std::array<double, 4>>& eye, bool translucentCaustics,
            render::GLStateCache& state);

  // Meshes built and vertices uploaded so far, for the tests of what an edit costs.
  std::size_t MeshBuilds() const { return mBuilds; }
  std::size_t UploadedVertices() const { return mArena.UploadedVertices(); }

 private:
  struct TKey {
    Layer layer;
    TDrawState state;
    GLenum mode;
  };
  struct TEntry {
    std::uint64_t version = 0;
    TChunkMesh mesh;
    std::vector<std::size_t> keys;  // of each group
  };
  std::size_t KeyOf(const TMeshGroup& group);

  std::uint64_t mGeneration = 0;
  std::int32_t mChunksPerSide = 0;
  std::vector<TEntry> mEntries;
  std::vector<TKey> mKeys;
  TMeshArena mArena;
  std::size_t mBuilds = 0;
  // Each frame's ranges by key; kept for their storage.
  std::vector<std::vector<GLint>> mFirsts;
  std::vector<std::vector<GLsizei>> mCounts;
};

}  // namespace scene::detail
