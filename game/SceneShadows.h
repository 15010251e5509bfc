#pragma once

// The shadows of blocks and item boxes, prepared when the map changes instead of projected and
// stencilled every frame. The receiving square is cut into regions of a chunk's size; a region
// holds the union of every block's and item box's shadow that falls into it (see
// PolygonUnion.h), built again only when a chunk that casts into it changed. Each shadowed pixel
// is then drawn once; the stencil still keeps it so against what is drawn per frame (objects and
// explosions) and limits everything to the receiving square.

#include "game/PolygonUnion.h"
#include "game/SceneCells.h"
#include "game/SceneMeshArena.h"
#include "render/OpenGLStateCache.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace scene::detail {

class TShadowRegions {
 public:
  // Draws the shadows that fall into the regions in view, with the state the shadow pass set.
  // `update(chunkX, chunkZ)` makes a chunk of `cells` match the map of `size` cells a side.
  // With `underBlocks` false the ground under opaque blocks is left out: the blocks hide it
  // from every eye above them, unless the near plane cuts them open.
  using TUpdate = std::function<void(std::int32_t chunkX, std::int32_t chunkZ)>;
  void Draw(TCellCache& cells, const TUpdate& update, std::int32_t size, const TViewVolume& volume,
            bool underBlocks, render::GLStateCache& state);

  // Regions built so far, for the tests of what an edit costs.
  std::size_t RegionBuilds() const { return mBuilds; }

 private:
  struct TRegion {
    std::uint64_t key = 0;  // the newest version of a chunk casting into it when built
    bool built = false;
    bool underBlocks = false;
    // The union's own triangles. Regions are built alone, so before drawing, the edges on a
    // border take the corners the neighbour has there: else a corner inside an edge leaves
    // pixels between the two.
    std::vector<geometry::TPoint2> triangles;
    std::uint64_t placedKey = 0;  // the newest key of it and its neighbours when placed
    bool placed = false;
    bool placedUnderBlocks = false;
    std::uint64_t checked = 0;  // the Draw that last made it match the map
  };
  struct TCaster {
    std::uint64_t version = 0;
    std::vector<geometry::TConvexPolygon> shadows;
    std::vector<geometry::TRect2> bounds;
    std::vector<geometry::TConvexPolygon> bases;  // of the blocks with opaque textures
  };
  void Reset(std::int32_t size, const TCellCache& cells);
  // The chunks whose blocks may cast into the region at (rx, rz): x from [0] to before [1], z
  // from [2] to before [3].
  std::array<std::int32_t, 4> Casters(std::int32_t rx, std::int32_t rz) const;
  const TCaster& Caster(const TCellCache& cells, std::int32_t chunkX, std::int32_t chunkZ);
  // The region's union, built again if a chunk casting into it changed.
  TRegion& Built(TCellCache& cells, const TUpdate& update, std::int32_t i, std::int32_t k,
                 bool underBlocks);
  std::vector<geometry::TPoint2> Build(const TCellCache& cells, std::int32_t rx, std::int32_t rz,
                                       const std::array<std::int32_t, 4>& casters,
                                       bool underBlocks);

  std::int32_t mSize = -1;
  std::uint64_t mGeneration = 0;
  std::int32_t mChunks = 0;  // along each side
  std::int32_t mLow = 0;     // the first region's index along x and z
  std::int32_t mCount = 0;   // regions along each side
  std::vector<TRegion> mRegions;
  std::vector<TCaster> mCasters;        // by chunk
  std::vector<std::uint64_t> mUpdated;  // by chunk: the Draw that last made it match the map
  TMeshArena mArena;
  std::size_t mBuilds = 0;
  std::uint64_t mDraws = 0;
};

}  // namespace scene::detail
