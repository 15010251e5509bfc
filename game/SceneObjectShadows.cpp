/*
 * Turns placed objects into flat triangles on the ground and draws them chunk by chunk. Draw
 * compares the version of each listed chunk with the one its shadows were built from, and where
 * they differ it collects the triangles of ObjectShadow for the chunk's cells and places them in
 * the arena. Chunks whose shadows the view may show are picked, then drawn together. A new
 * generation of the cell cache throws away all that was prepared.
 */
#include "game/SceneObjectShadows.h"

#include "game/SceneDrawState.h"
#include "game/SceneGeometry.h"
#include "game/SceneRenderer.h"
#include "game/ViewPickMatrix.h"
#include "models3ds/FusewickLoad3DS.h"
#include "render/FusewickFX.h"

#include <algorithm>

namespace scene::detail {

// Projects the model's triangles one by one and lets UnionTriangles merge them within their common
// bounds. A model number outside Models casts no shadow.
std::vector<geometry::TPoint2> ObjectShadow(int model, std::int32_t x, std::int32_t z) {
  if (model < 0 || static_cast<std::size_t>(model) >= Models.size()) {
    return {};
  }
  // The steps of the shadow pass onto a CPU copy of the matrix: the shadow matrix, the
  // placement, the model's own orientation.
  const TShadowMatrix shadow = BuildShadowMatrix(kShadowLight, kShadowPlane);
  std::array<double, 16> shadowSteps{};
  std::copy(shadow.begin(), shadow.end(), shadowSteps.begin());
  TPickMatrix matrix;
  matrix.MultiplyRight(shadowSteps);
  PlaceObject(matrix, x, z);
  OrientModel(matrix);
  const TPickMatrix::Values& m = matrix.Get();
  const std::vector<TAffineVector>& corners = Models[static_cast<std::size_t>(model)].Triangles;
  std::vector<geometry::TConvexPolygon> triangles;
  triangles.reserve(corners.size() / 3);
  geometry::TRect2 bounds = geometry::kNoRect;
  // Only whole triangles count: of seven corners the first six give two triangles and the last is
  // left out.
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    geometry::TConvexPolygon triangle;
    for (std::size_t k = i; k < i + 3; ++k) {
      // The matrix is stored by columns, so row r is made of elements r, 4 + r, 8 + r and 12 + r,
      // the last one for the corner's implied fourth coordinate of 1.
      const auto row = [&](std::size_t r) {
        return (static_cast<double>(m[r]) * corners[k][0]) +
               (static_cast<double>(m[4 + r]) * corners[k][1]) +
               (static_cast<double>(m[8 + r]) * corners[k][2]) + static_cast<double>(m[12 + r]);
      };
      // The projection needs the division by the fourth coordinate. Row 1 is not computed, as the
      // shadow lies in the plane y = 0.
      const geometry::TPoint2 p{row(0) / row(3), row(2) / row(3)};
      bounds.Include(p);
      triangle.push_back(p);
    }
    triangles.push_back(std::move(triangle));
  }
  return geometry::UnionTriangles(triangles, bounds);
}

void TObjectShadows::Draw(const TCellCache& cells, std::int32_t size,
                          const std::vector<TChunkPlace>& chunks, const TViewVolume& volume,
                          render::GLStateCache& state) {
  if (cells.Generation() != mGeneration) {
    mGeneration = cells.Generation();
    mChunks = cells.ChunksPerSide();
    const auto count = static_cast<std::size_t>(mChunks) * static_cast<std::size_t>(mChunks);
    mShadows.assign(count, TChunkShadows{});
    mArena.Reset(count);
  }
  for (const TChunkPlace& place : chunks) {
    // The index serves both mShadows and the arena's slots: with 4 chunks a side, chunk (2, 3) has
    // index 11.
    const std::size_t index =
        (static_cast<std::size_t>(place.chunkX) * static_cast<std::size_t>(mChunks)) +
        static_cast<std::size_t>(place.chunkZ);
    TChunkShadows& shadows = mShadows[index];
    if (shadows.version != cells.Version(place.chunkX, place.chunkZ)) {
      shadows = {cells.Version(place.chunkX, place.chunkZ), geometry::kNoRect, false};
      std::vector<GLfloat> vertices;
      const std::vector<TCellContent>& content = cells.Cells(place.chunkX, place.chunkZ);
      const std::int32_t x0 = place.chunkX * kChunkSide;
      const std::int32_t z0 = place.chunkZ * kChunkSide;
      // The last chunk of a side may reach past the map; its cells there are skipped.
      for (std::int32_t x = x0; x < std::min(size, x0 + kChunkSide); ++x) {
        for (std::int32_t z = z0; z < std::min(size, z0 + kChunkSide); ++z) {
          const TCellContent& cell = content[ChunkSlot(x, z)];
          if (!cell.present || cell.object.empty()) {
            continue;
          }
          for (const geometry::TPoint2& p : ObjectShadow(cell.model, x, z)) {
            vertices.insert(vertices.end(),
                            {0, 0, static_cast<GLfloat>(p.x), 0, static_cast<GLfloat>(p.z)});
            shadows.bounds.Include(p);
            shadows.any = true;
          }
        }
      }
      // Placed even when empty, since that sets the slot's count to zero and so removes shadows
      // that are gone.
      mArena.Place(index, vertices);
    }
    const geometry::TRect2& b = shadows.bounds;
    // Without any shadow the bounds are still kNoRect, which is no area to test, so `any` is asked
    // first.
    if (shadows.any && volume.MayShow({b.x0, 0, b.z0}, {b.x1, 0, b.z1})) {
      mArena.Pick(index);
    }
  }
  if (mArena.Picked()) {
    ShadowState().Apply(state);
    mArena.DrawPicked(GL_TRIANGLES);
  }
}

}  // namespace scene::detail
