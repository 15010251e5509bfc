#pragma once

// The shadows of placed objects, prepared per chunk when it changes: each object's shadow as
// the union of its triangles' shadows (see PolygonUnion.h), so that a pixel of it is drawn once
// instead of once for every triangle over it. The stencil of the shadow pass keeps each pixel
// shadowed once where objects' and blocks' shadows meet.

#include "game/PolygonUnion.h"
#include "game/SceneCells.h"
#include "game/SceneMeshArena.h"
#include "render/OpenGLStateCache.h"

#include <cstdint>
#include <vector>

namespace scene::detail {

// The triangles of the shadow the model `model` placed on cell (x, z) casts, three corners each.
std::vector<geometry::TPoint2> ObjectShadow(int model, std::int32_t x, std::int32_t z);

class TObjectShadows {
 public:
  // Draws the shadows of the objects of the listed chunks that the view may show, with the state
  // the shadow pass set.
  struct TChunkPlace {
    std::int32_t chunkX, chunkZ;
  };
  void Draw(const TCellCache& cells, std::int32_t size, const std::vector<TChunkPlace>& chunks,
            const TViewVolume& volume, render::GLStateCache& state);

 private:
  struct TChunkShadows {
    std::uint64_t version = 0;
    geometry::TRect2 bounds{};
    bool any = false;
  };

  std::uint64_t mGeneration = 0;
  std::int32_t mChunks = 0;
  std::vector<TChunkShadows> mShadows;  // by chunk
  TMeshArena mArena;
};

}  // namespace scene::detail
