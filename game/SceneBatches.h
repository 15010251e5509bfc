#pragma once

// The batched drawing of one render-mode pass (see SceneBatches.cpp for the order it keeps).

#include "game/SceneCells.h"
#include "game/SceneRenderer.h"
#include "game/SceneStatic.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace scene::detail {

class TPassBatches {
 public:
  // Finds the chunks of cells that can show in the current view for this pass.
  TPassBatches(TMap& map, ScenePass pass, bool mirrored);

  void DrawCells();
  // The parts of the viewport around a rectangle in which the map's own ground and blocks cover
  // the background plane; none when the cells in view do not all hide their ground square (see
  // TCellCache::Solid), the eye is not above the ground or no such rectangle is found.
  std::optional<std::array<TPixelRect, 4>> BackgroundParts() const;
  // The water surfaces of the water cells in view, at height `height` with texture offset
  // `offset`.
  void DrawWaterSurfaces(float height, float offset);
  // Whether the explosion billboard of cell (x, z) can show.
  bool MayShowExplosion(std::int32_t x, std::int32_t z) const;

 private:
  struct TWaitingObject {
    std::int32_t x, z;
    const TCellContent* cell;
  };

  // Which chunks in view are drawn from their static meshes in this pass (see SceneStatic.h):
  // those the library clips nothing of, but not the picked cell's, and none while an object
  // whose pixels depend on the order of drawing is in view. The rest is drawn cell by cell.
  // The shadow pass draws the shadows prepared per region (see SceneShadows.h) and per object
  // (SceneObjectShadows.h) instead; markers, which the pass above redraws over it, are left out.
  void ChooseMeshChunks();
  void SortNearestFirst(std::vector<TStaticChunks::TChunkPlace>& chunks) const;
  void DrawMeshChunks();
  void DrawShadowRegions();
  // The rest, in the cells' own order.
  void DrawCellByCell();
  bool Visible(std::int32_t chunkX, std::int32_t chunkZ) const;
  // The box of what the cells from (x0, z0) to before (x1, z1) may draw.
  std::pair<std::array<double, 3>, std::array<double, 3>> Bounds(std::int32_t x0, std::int32_t z0,
                                                                 std::int32_t x1,
                                                                 std::int32_t z1) const;
  // Whether something of cell (x, z) may show.
  bool MayShow(std::int32_t x, std::int32_t z) const;
  // Whether the library may clip something of cell (x, z).
  bool Clipped(std::int32_t x, std::int32_t z) const;
  // Runs `draw`; with `drawnAlone`, what it adds is drawn at once, each quad group a draw of its
  // own.
  template <typename Draw>
  void DrawAlone(bool drawnAlone, Draw draw);
  // `clipped`: whether the library may clip something of the cell (see Clipped). `sides`: where
  // the cell's unit box lies against the view, to place each part on its own; none where only
  // `clipped` tells.
  void DrawCell(std::int32_t x, std::int32_t z, const TCellContent& cell, bool clipped,
                const TBoxSides* sides);
  // Adds a part of a cell made of the unit box's `corners` (see TBoxSides).
  template <typename Geometry>
  void AddPart(Layer layer, const TDrawState& state, const Geometry& geometry,
               const TBoxSides* sides, unsigned corners);
  void DrawPlainCell(std::int32_t x, std::int32_t z, const TCellContent& cell,
                     const CellElements& elements, bool picked, const TBoxSides* sides);
  void DrawShadowCell(std::int32_t x, std::int32_t z, const TCellContent& cell,
                      const CellElements& elements, bool clipped, const TBoxSides* sides);
  void DrawMirroredCell(std::int32_t x, std::int32_t z, const TCellContent& cell,
                        const CellElements& elements, bool picked);
  void EndRun();
  // `outside`: the eye lies outside the object and above the ground, so that a closed model's
  // back faces may be culled (see ClosesOutward).
  void DrawObject(std::int32_t x, std::int32_t z, const TCellContent& cell, bool blended,
                  bool outside = false);
  // Whether every texture of the model (an index in Models with arrays) is opaque throughout.
  bool OpaqueModel(int model);
  // Index of a chunk in the per-chunk tables, chunk columns one after the other.
  std::size_t ChunkIndex(std::int32_t chunkX, std::int32_t chunkZ) const {
    return (static_cast<std::size_t>(chunkX) * static_cast<std::size_t>(mChunks)) +
           static_cast<std::size_t>(chunkZ);
  }

  TMap& mMap;
  const ScenePass mPass;
  const bool mMirrored;
  const std::int32_t mSize;
  const std::int32_t mChunks;
  const bool mInOrder;
  const TViewVolume mVolume;
  const std::optional<std::array<double, 4>> mEye;  // see TViewVolume::Eye
  // Block faces turned away from the eye may be left out (see TDrawState::cullBack): the eye
  // lies above the ground, and the pass is not drawn in order.
  const bool mCullBlocks;
  const TCellReach mReach;
  // Under water the caustics modulate alpha: a frame with translucent texels makes the alpha
  // test count everywhere.
  bool mTranslucentCaustics = false;
  bool mSolidInView = true;
  bool mShadowRegions = false;
  std::vector<TWaitingObject> mWaiting;
  std::vector<std::optional<bool>> mOpaqueModels;  // by model, as far as asked in this pass
};

// Sets SelectedField, SelectedX and SelectedZ to the cell named PickedName, if there is one.
void SelectPickedCell(TMap& map);

// What the batched drawing has built and sent of the chunks' static meshes so far, for the
// tests of what an edit costs.
struct TMeshCounts {
  std::size_t builds = 0;
  std::size_t uploadedVertices = 0;
  std::size_t shadowRegions = 0;  // shadow regions built
};
TMeshCounts MeshCounts();

}  // namespace scene::detail
