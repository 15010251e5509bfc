/*
 * Keeps a snapshot of the map's cells per chunk, with their textures, opacity and models resolved,
 * and tests boxes against the view. In the cache, Chunk starts everything afresh when the map's
 * size, the registry or the models differ, then compares one chunk with the map and builds it only
 * on a difference; Cells, Solid and Version read what that call left. The view volume holds the
 * matrices as Current found them. Sides transforms a box's eight corners once, after which corner
 * masks answer for its parts.
 */
#include "game/SceneCells.h"

#include "game/Matrix4.h"
#include "game/ObjectLibrary.h"
#include "game/SceneCover.h"
#include "game/SceneGeometry.h"
#include "models3ds/FusewickLoad3DS.h"
#include "render/FusewickTextureManager.h"

#include <algorithm>
#include <cmath>

namespace scene::detail {
namespace {

// Compares only what was copied from the map; a new texture or model behind an unchanged name is
// left to the asset check in Chunk.
bool SameContent(const TCellContent& content, const TFieldType& cell) {
  return content.fieldType == cell.FieldType && content.special == cell.Special &&
         content.texture == cell.Texture && content.object == cell.Object;
}

}  // namespace

TCellReach ReachOfCells() {
  constexpr float kMargin = 0.01f;
  // The explosion billboard reaches from x - 0.5 to x + 1.5 and stands at most 2 high.
  TCellReach reach{kExplosionOffset[1], kExplosionOffset[1] + kExplosionSize, -kExplosionOffset[0]};
  reach.high = std::max(reach.high, kBlockHeight);
  for (const TModel3DS& model : Models) {
    // Placed at the cell's centre; the file's z points up, its y along -z.
    const float k = kModelScale;
    reach.low = std::min(reach.low, model.Low[2] * k);
    reach.high = std::max(reach.high, model.High[2] * k);
    for (const float extent : {model.Low[0], model.High[0], model.Low[1], model.High[1]}) {
      // A model stands at the cell's centre, so the first 0.5 of its extent stays on its own
      // square: a scaled extent of 0.8 overhangs by 0.3.
      reach.overhang = std::max(reach.overhang, std::fabs(extent * k) - 0.5f);
    }
  }
  return {reach.low - kMargin, reach.high + kMargin, reach.overhang + kMargin};
}

TViewVolume TViewVolume::Current() {
  TViewVolume volume;
  if (const std::optional<std::array<double, 16>> mvp = CurrentModelViewProjection()) {
    volume.mMvp = *mvp;
    volume.mKnown = true;
  }
  return volume;
}

namespace {

// Bits of the view's six sides that clip coordinate `c` lies beyond by more than `slack` times its
// size; a negative slack counts points that close to a side as beyond it.
unsigned OutsideSides(const std::array<double, 4>& c, double slack) {
  // The room grows with the coordinates, as their rounding does. For c = (1.00001, 0, 0, 1) and a
  // slack of 1e-5 it is about 2e-5: the point is 1e-5 past the first side, so not beyond it, but a
  // slack of -1e-5 does count it.
  const double room =
      slack * (std::fabs(c[0]) + std::fabs(c[1]) + std::fabs(c[2]) + std::fabs(c[3]));
  unsigned outside = 0;
  outside |= c[3] - c[0] < -room ? 1u : 0u;
  outside |= c[3] + c[0] < -room ? 2u : 0u;
  outside |= c[3] - c[1] < -room ? 4u : 0u;
  outside |= c[3] + c[1] < -room ? 8u : 0u;
  outside |= c[3] + c[2] < -room ? 16u : 0u;
  outside |= c[3] - c[2] < -room ? 32u : 0u;
  return outside;
}

}  // namespace

std::array<double, 4> TViewVolume::Clip(unsigned corner, const std::array<double, 3>& low,
                                        const std::array<double, 3>& high) const {
  const double p[3] = {(corner & 1) != 0 ? high[0] : low[0], (corner & 2) != 0 ? high[1] : low[1],
                       (corner & 4) != 0 ? high[2] : low[2]};
  std::array<double, 4> c{};
  for (std::size_t row = 0; row < 4; ++row) {
    // The matrix lies column after column, so a row's factors are four apart; the point's w is 1,
    // which adds the last column unscaled.
    c[row] = mMvp[row] * p[0] + mMvp[4 + row] * p[1] + mMvp[8 + row] * p[2] + mMvp[12 + row];
  }
  return c;
}

// Corners beyond different sides prove nothing, as the part between them may cross the view; only
// a side shared by all the chosen corners rules it out. Bits 1 and 5 leave 1, so the part is
// hidden; bits 1 and 2 leave 0, so it may show.
bool TBoxSides::MayShow(unsigned corners) const {
  if (!known) {
    return true;
  }
  unsigned beyondAll = 63;
  for (unsigned corner = 0; corner < 8; ++corner) {
    if ((corners & (1u << corner)) != 0) {
      beyondAll &= beyond[corner];
    }
  }
  return beyondAll == 0;
}

// The view is convex, so a part whose corners are all inside is inside as a whole.
bool TBoxSides::Inside(unsigned corners) const {
  if (!known) {
    return false;
  }
  for (unsigned corner = 0; corner < 8; ++corner) {
    if ((corners & (1u << corner)) != 0 && near[corner] != 0) {
      return false;
    }
  }
  return true;
}

TBoxSides TViewVolume::Sides(const std::array<double, 3>& low,
                             const std::array<double, 3>& high) const {
  TBoxSides sides;
  if (!mKnown) {
    // With `known` still false, MayShow answers true and Inside false, so nothing is left out on
    // the strength of unread matrices.
    return sides;
  }
  constexpr double kRoom = 1e-5;
  sides.known = true;
  for (unsigned corner = 0; corner < 8; ++corner) {
    const std::array<double, 4> clip = Clip(corner, low, high);
    sides.beyond[corner] = OutsideSides(clip, kRoom);
    sides.near[corner] = OutsideSides(clip, -kRoom);
  }
  return sides;
}

bool TViewVolume::Contains(const std::array<double, 3>& low,
                           const std::array<double, 3>& high) const {
  return Sides(low, high).Inside(TBoxSides::kAll);
}

bool TViewVolume::MayShow(const std::array<double, 3>& low,
                          const std::array<double, 3>& high) const {
  return Sides(low, high).MayShow(TBoxSides::kAll);
}

std::optional<std::array<double, 4>> TViewVolume::Eye() const {
  if (!mKnown) {
    return std::nullopt;
  }
  const std::optional<Matrix4d> inverse = InverseMatrix(mMvp);
  if (!inverse) {
    return std::nullopt;
  }
  // The point of clip coordinates (0, 0, -1, 0): in front of everything, at w = 0.
  std::array<double, 4> eye{};
  for (std::size_t row = 0; row < 4; ++row) {
    // The inverse times (0, 0, -1, 0) is just its third column negated.
    eye[row] = -(*inverse)[8 + row];
  }
  constexpr double kParallel = 1e-12;
  // A usable w belongs to a perspective, and dividing by it gives a point with w = 1. Otherwise
  // the vector is a direction, and the rounding left in w is cleared to exactly 0.
  if (std::fabs(eye[3]) > kParallel) {
    for (double& value : eye) {
      value /= eye[3];
    }
  } else {
    eye[3] = 0;
  }
  return eye;
}

bool TViewVolume::NearPlaneAbove(double y) const {
  const std::optional<Matrix4d> inverse = mKnown ? InverseMatrix(mMvp) : std::nullopt;
  if (!inverse) {
    return false;
  }
  for (const double cx : {-1.0, 1.0}) {
    for (const double cy : {-1.0, 1.0}) {
      // Clip z = -1 with w = 1 is the near plane; its four corners bound the rest of it, so
      // testing them is enough.
      const double clip[4] = {cx, cy, -1, 1};
      double world[4] = {0, 0, 0, 0};
      for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t k = 0; k < 4; ++k) {
          world[row] += (*inverse)[(k * 4) + row] * clip[k];
        }
      }
      // Written as a negated test so that a NaN height also answers false.
      if (!(world[3] != 0 && world[1] / world[3] > y)) {
        return false;
      }
    }
  }
  return true;
}

std::array<std::uint64_t, 2> TCellCache::AssetRevisions() {
  return {render::TextureManager ? render::TextureManager->Revision() : 0, ObjectLibraryRevision()};
}

TextureKey TCellCache::Texture(const std::string& name) {
  if (!render::TextureManager) {
    return std::nullopt;
  }
  return render::TextureManager->TextureOf(name);
}

void TCellCache::Reset(std::int32_t size) {
  ++mGeneration;
  mSize = size;
  // Rounded up, so that a partial chunk at the edge counts: a size of 20 gives 27 / 8 = 3 chunks
  // per side, the last holding 4 cells each way. mBuilds is not reset here, which keeps versions
  // unique across resets.
  mChunksPerSide = (size + kChunkSide - 1) / kChunkSide;
  mChunks.assign(
      static_cast<std::size_t>(mChunksPerSide) * static_cast<std::size_t>(mChunksPerSide),
      TChunk{});
  mRegistry = render::TextureManager.get();
  mRegistryCount = render::TextureManager ? render::TextureManager->Count() : 0;
  mModels = Models.data();
  mModelCount = Models.size();
  mAssetRevisions = AssetRevisions();
  mOpacity.Forget();
}

bool TCellCache::Matches(const TMap& map, std::int32_t chunkX, std::int32_t chunkZ,
                         const TChunk& chunk) const {
  for (std::int32_t x = chunkX * kChunkSide; x < std::min(mSize, (chunkX + 1) * kChunkSide); ++x) {
    const auto& column = map.Fields[static_cast<std::size_t>(x)];
    for (std::int32_t z = chunkZ * kChunkSide; z < std::min(mSize, (chunkZ + 1) * kChunkSide);
         ++z) {
      const TCellContent& content = chunk.cells[ChunkSlot(x, z)];
      const bool present = z < static_cast<std::int32_t>(column.size());
      // A cell past the end of a short column matches only if it was absent at the build too, so a
      // column that grew or shrank is noticed.
      if (content.present != present ||
          (present && !SameContent(content, column[static_cast<std::size_t>(z)]))) {
        return false;
      }
    }
  }
  return true;
}

void TCellCache::Build(const TMap& map, std::int32_t chunkX, std::int32_t chunkZ, TChunk& chunk) {
  // Cells that the loop below does not reach keep present = false.
  chunk.cells.assign(static_cast<std::size_t>(kChunkSide) * static_cast<std::size_t>(kChunkSide),
                     TCellContent{});
  chunk.solid = true;
  const std::int32_t zChunkEnd = std::min(mSize, (chunkZ + 1) * kChunkSide);
  for (std::int32_t x = chunkX * kChunkSide; x < std::min(mSize, (chunkX + 1) * kChunkSide); ++x) {
    const auto& column = map.Fields[static_cast<std::size_t>(x)];
    const std::int32_t zEnd = std::min(zChunkEnd, static_cast<std::int32_t>(column.size()));
    // A column ending early leaves ground uncovered: 5 cells in a chunk reaching to 8 make it not
    // solid. The map's own edge does not count, since zChunkEnd is already cut to mSize.
    chunk.solid = chunk.solid && zEnd == zChunkEnd;
    for (std::int32_t z = chunkZ * kChunkSide; z < zEnd; ++z) {
      const TFieldType& cell = column[static_cast<std::size_t>(z)];
      TCellContent& content = chunk.cells[ChunkSlot(x, z)];
      const TextureKey texture = Texture(cell.Texture);
      const bool opaque = mOpacity.Opaque(texture);
      content = {true,         cell.Texture,
                 cell.Object,  cell.FieldType,
                 cell.Special, texture,
                 opaque,       cell.Object.empty() ? -1 : FindModel(cell.Object)};
      chunk.solid = chunk.solid && opaque && cell.FieldType <= fieldtype::kWater;
    }
  }
  chunk.built = true;
  // Counted up first, so a built chunk has at least version 1, and 0 marks one not built since the
  // reset.
  chunk.version = ++mBuilds;
}

const std::vector<TCellContent>& TCellCache::Cells(std::int32_t chunkX, std::int32_t chunkZ) const {
  return mChunks[Index(chunkX, chunkZ)].cells;
}

bool TCellCache::Solid(std::int32_t chunkX, std::int32_t chunkZ) const {
  return mChunks[Index(chunkX, chunkZ)].solid;
}

const std::vector<TCellContent>& TCellCache::Chunk(const TMap& map, std::int32_t chunkX,
                                                   std::int32_t chunkZ) {
  const auto size = static_cast<std::int32_t>(map.Fields.size());
  const std::size_t registryCount = render::TextureManager ? render::TextureManager->Count() : 0;
  // Must come before the chunk is indexed, because a new size changes the stride. A reset empties
  // the other chunks as well, so each needs its own call of Chunk before Cells or Solid describe
  // it again.
  if (size != mSize || mRegistry != render::TextureManager.get() ||
      mRegistryCount != registryCount || mModels != Models.data() || mModelCount != Models.size() ||
      mAssetRevisions != AssetRevisions()) {
    Reset(size);
  }
  TChunk& chunk = mChunks[Index(chunkX, chunkZ)];
  if (!chunk.built || !Matches(map, chunkX, chunkZ, chunk)) {
    Build(map, chunkX, chunkZ, chunk);
  }
  return chunk.cells;
}

}  // namespace scene::detail
