/*
 * Prepares and draws the ground shadows of blocks and item boxes, in square regions that cover the
 * area receiving shadows. For each region in view, Draw has Built bring the chunks that can cast
 * into it up to date and unite their shadows again if something changed. The neighbouring regions
 * are built as well, because a region's border edges are split at their corners before its
 * triangles go into the arena. The projected outlines are kept per chunk by Caster, and a new map
 * size or cache generation starts everything afresh.
 */
#include "game/SceneShadows.h"

#include "game/SceneDrawState.h"
#include "game/SceneRenderer.h"
#include "render/FusewickFX.h"

#include <algorithm>
#include <cmath>

namespace scene::detail {
namespace {

// Shadows fall onto the ground y = 0 from a light above every block's top.
static_assert(kShadowPlane[0] == 0 && kShadowPlane[1] == 1 && kShadowPlane[2] == 0 &&
              kShadowPlane[3] == 0);
// With the light no higher than a block's top, part of a shadow would run to infinity, and the
// shrink factor in Casters would not be positive.
static_assert(kShadowLight[1] > kBlockHeight && kShadowLight[3] == 1);

// Rounds down for negative values too, where plain division rounds towards zero; regions left of
// the map need this. With a divisor of 16, -1 gives -1, -16 gives -1 and -17 gives -2. The divisor
// must be positive.
std::int32_t FloorDiv(std::int32_t value, std::int32_t divisor) {
  return (value >= 0 ? value : value - divisor + 1) / divisor;
}

// The shadow of the box from `low` to `high`: the hull of its corners as the shadow matrix
// projects them.
geometry::TConvexPolygon BoxShadow(const TShadowMatrix& m, const std::array<float, 3>& low,
                                   const std::array<float, 3>& high) {
  std::vector<geometry::TPoint2> corners;
  corners.reserve(8);
  for (unsigned corner = 0; corner < 8; ++corner) {
    // The three bits of `corner` choose low or high for x, y and z: corner 5 takes the high x, the
    // low y and the high z.
    const double p[3] = {(corner & 1) != 0 ? high[0] : low[0], (corner & 2) != 0 ? high[1] : low[1],
                         (corner & 4) != 0 ? high[2] : low[2]};
    const auto row = [&](std::size_t r) {
      return (m[r] * p[0]) + (m[4 + r] * p[1]) + (m[8 + r] * p[2]) + m[12 + r];
    };
    const double w = row(3);
    corners.push_back({row(0) / w, row(2) / w});
  }
  // The box is convex and lies wholly below the light, so the hull of its projected corners is its
  // exact shadow.
  return geometry::ConvexHull(std::move(corners));
}

}  // namespace

void TShadowRegions::Reset(std::int32_t size, const TCellCache& cells) {
  mSize = size;
  mGeneration = cells.Generation();
  mChunks = cells.ChunksPerSide();
  // The receiving square, -N/4 to 5N/4, in regions of a chunk's size.
  const float half = static_cast<float>(size) / 2;
  // For a map of size 32, half is 16 and the square runs from 16 - 24 = -8 to 16 + 24 = 40.
  const auto low = static_cast<std::int32_t>(std::floor(half - (kStencilHalfExtent * half)));
  const auto high = static_cast<std::int32_t>(std::ceil(half + (kStencilHalfExtent * half)));
  mLow = FloorDiv(low, kChunkSide);
  // `high` is exclusive, hence the - 1. With chunks of 16 cells, -8 to 40 would give regions -1 to
  // 2, four a side.
  mCount = FloorDiv(high - 1, kChunkSide) - mLow + 1;
  const auto regions = static_cast<std::size_t>(mCount) * static_cast<std::size_t>(mCount);
  mRegions.assign(regions, TRegion{});
  mCasters.assign(static_cast<std::size_t>(mChunks) * static_cast<std::size_t>(mChunks), TCaster{});
  mUpdated.assign(mCasters.size(), 0);
  mArena.Reset(regions);
}

// Returns the chunks that can shade region (rx, rz) as half-open ranges: first and end in x, then
// first and end in z. The box spans the region's corners and the same corners drawn towards the
// light's foot. If blocks were 1 high, shrink would be 31/32 and a corner at x = 64 would move to
// 63.
std::array<std::int32_t, 4> TShadowRegions::Casters(std::int32_t rx, std::int32_t rz) const {
  // A shadow point q comes from a point p = F + (q - F) (Ly - y) / Ly at a height y from 0 to
  // a block's top, F the light's foot: p lies between q and q drawn towards F.
  const double shrink = (kShadowLight[1] - kBlockHeight) / kShadowLight[1];
  double box[4] = {1e300, -1e300, 1e300, -1e300};
  for (const std::int32_t cx : {rx, rx + 1}) {
    for (const std::int32_t cz : {rz, rz + 1}) {
      const double qx = cx * kChunkSide;
      const double qz = cz * kChunkSide;
      for (const double k : {1.0, shrink}) {
        const double px = kShadowLight[0] + ((qx - kShadowLight[0]) * k);
        const double pz = kShadowLight[2] + ((qz - kShadowLight[2]) * k);
        box[0] = std::min(box[0], px);
        box[1] = std::max(box[1], px);
        box[2] = std::min(box[2], pz);
        box[3] = std::max(box[3], pz);
      }
    }
  }
  // The cells whose boxes reach into that box, as chunks of the map.
  const auto chunkOf = [&](double value) {
    const auto cell = static_cast<std::int32_t>(std::floor(value));
    // Clamped to mChunks and not to the last chunk, so that a region wholly beyond the map gets an
    // empty range. One wholly before it still gets chunk 0, whose shadows Build then sorts out by
    // their bounds.
    return std::clamp(FloorDiv(cell, kChunkSide), 0, mChunks);
  };
  // A cell reaches one unit beyond its own coordinate, so the search starts one cell earlier; the
  // ends are raised by one because they are exclusive.
  return {chunkOf(box[0] - 1), std::min(mChunks, chunkOf(box[1]) + 1), chunkOf(box[2] - 1),
          std::min(mChunks, chunkOf(box[3]) + 1)};
}

// Gives the chunk's outlines, projected again only when its version has changed. The reference
// points into mCasters and holds until the next Reset. The version is that of the cache as it
// stands, so the chunk must have been updated before.
const TShadowRegions::TCaster& TShadowRegions::Caster(const TCellCache& cells, std::int32_t chunkX,
                                                      std::int32_t chunkZ) {
  TCaster& caster =
      mCasters[(static_cast<std::size_t>(chunkX) * static_cast<std::size_t>(mChunks)) +
               static_cast<std::size_t>(chunkZ)];
  if (caster.version == cells.Version(chunkX, chunkZ)) {
    return caster;
  }
  caster.version = cells.Version(chunkX, chunkZ);
  caster.shadows.clear();
  caster.bounds.clear();
  caster.bases.clear();
  const TShadowMatrix matrix = BuildShadowMatrix(kShadowLight, kShadowPlane);
  const std::vector<TCellContent>& content = cells.Cells(chunkX, chunkZ);
  for (std::int32_t x = chunkX * kChunkSide; x < std::min(mSize, (chunkX + 1) * kChunkSide); ++x) {
    for (std::int32_t z = chunkZ * kChunkSide; z < std::min(mSize, (chunkZ + 1) * kChunkSide);
         ++z) {
      const TCellContent& cell = content[ChunkSlot(x, z)];
      if (!cell.present) {
        continue;
      }
      // No object is reported here, as the shadows of objects are prepared apart from these.
      const CellElements elements =
          ElementsOf(cell.fieldType, cell.special, false, ScenePass::Shadow, false, false);
      const auto fx = static_cast<float>(x);
      const auto fz = static_cast<float>(z);
      if (elements.block) {
        caster.shadows.push_back(BoxShadow(matrix, {fx, 0, fz}, {fx + 1, kBlockHeight, fz + 1}));
        // The ground under a block can be spared its shadow only where the block hides it, so a
        // block with a see-through texture records no base.
        if (cell.opaqueTexture) {
          const double x0 = x;
          const double z0 = z;
          caster.bases.push_back({{x0, z0}, {x0 + 1, z0}, {x0 + 1, z0 + 1}, {x0, z0 + 1}});
        }
      }
      if (elements.itemBox) {
        caster.shadows.push_back(BoxShadow(matrix, {fx + kItemLow, kItemLow, fz + kItemLow},
                                           {fx + kItemHigh, kItemHigh, fz + kItemHigh}));
      }
    }
  }
  for (const geometry::TConvexPolygon& shadow : caster.shadows) {
    geometry::TRect2 bound = geometry::kNoRect;
    for (const geometry::TPoint2& p : shadow) {
      bound.Include(p);
    }
    // Pushed in the order of `shadows`; Build relies on both lists having the same index.
    caster.bounds.push_back(bound);
  }
  return caster;
}

std::vector<geometry::TPoint2> TShadowRegions::Build(const TCellCache& cells, std::int32_t rx,
                                                     std::int32_t rz,
                                                     const std::array<std::int32_t, 4>& casters,
                                                     bool underBlocks) {
  const geometry::TRect2 area{
      static_cast<double>(rx * kChunkSide), static_cast<double>(rz * kChunkSide),
      static_cast<double>((rx + 1) * kChunkSide), static_cast<double>((rz + 1) * kChunkSide)};
  std::vector<geometry::TConvexPolygon> falling;
  for (std::int32_t cx = casters[0]; cx < casters[1]; ++cx) {
    for (std::int32_t cz = casters[2]; cz < casters[3]; ++cz) {
      const TCaster& caster = Caster(cells, cx, cz);
      for (std::size_t i = 0; i < caster.shadows.size(); ++i) {
        const geometry::TRect2& b = caster.bounds[i];
        // The comparisons are strict, so a shadow that merely touches the region's border is left
        // out.
        if (b.x0 < area.x1 && b.x1 > area.x0 && b.z0 < area.z1 && b.z1 > area.z0) {
          falling.push_back(caster.shadows[i]);
        }
      }
    }
  }
  // The region is a chunk's square: the blocks standing on it are that chunk's.
  const bool onMap = rx >= 0 && rx < mChunks && rz >= 0 && rz < mChunks;
  const std::vector<geometry::TConvexPolygon> none;
  // The region's own chunk is always among its casters, since Casters starts from the region's own
  // corners. It has therefore been updated already, and the region's key covers its bases too.
  // `none` is a named vector so that the reference can bind to either choice without a copy.
  const std::vector<geometry::TConvexPolygon>& bases =
      underBlocks || !onMap ? none : Caster(cells, rx, rz).bases;
  ++mBuilds;
  return geometry::UnionTriangles(falling, area, bases);
}

// Returns the region brought up to date for the current draw. It can be asked for several times in
// one draw, for itself and as a neighbour of others, and only the first call does the work.
TShadowRegions::TRegion& TShadowRegions::Built(TCellCache& cells, const TUpdate& update,
                                               std::int32_t i, std::int32_t k, bool underBlocks) {
  TRegion& region = mRegions[(static_cast<std::size_t>(i) * static_cast<std::size_t>(mCount)) +
                             static_cast<std::size_t>(k)];
  if (region.checked == mDraws) {
    return region;
  }
  region.checked = mDraws;
  const std::int32_t rx = mLow + i;
  const std::int32_t rz = mLow + k;
  const std::array<std::int32_t, 4> casters = Casters(rx, rz);
  std::uint64_t key = 0;
  for (std::int32_t cx = casters[0]; cx < casters[1]; ++cx) {
    for (std::int32_t cz = casters[2]; cz < casters[3]; ++cz) {
      // Each chunk casts into several regions; comparing it with the map once a draw is enough.
      std::uint64_t& updated =
          mUpdated[(static_cast<std::size_t>(cx) * static_cast<std::size_t>(mChunks)) +
                   static_cast<std::size_t>(cz)];
      // The update has to come before the version is read, or the key would miss a change made
      // since the last draw.
      if (updated != mDraws) {
        update(cx, cz);
        updated = mDraws;
      }
      // The highest version stands for all casters. This relies on a changed chunk getting a
      // version above those given before: with 3, 7 and 5, a change from 3 to 4 would go unseen,
      // one to 8 is noticed.
      key = std::max(key, cells.Version(cx, cz));
    }
  }
  // `built` is asked as well, because a region without casters has key 0, the same as the key this
  // code starts from.
  if (!region.built || region.key != key || region.underBlocks != underBlocks) {
    region.triangles = Build(cells, rx, rz, casters, underBlocks);
    region.key = key;
    region.built = true;
    region.underBlocks = underBlocks;
  }
  return region;
}

void TShadowRegions::Draw(TCellCache& cells, const TUpdate& update, std::int32_t size,
                          const TViewVolume& volume, bool underBlocks,
                          render::GLStateCache& state) {
  if (size != mSize || cells.Generation() != mGeneration) {
    Reset(size, cells);
  }
  // Raising the counter makes every region and chunk count as unchecked for this draw.
  ++mDraws;
  for (std::int32_t i = 0; i < mCount; ++i) {
    for (std::int32_t k = 0; k < mCount; ++k) {
      const std::int32_t rx = mLow + i;
      const std::int32_t rz = mLow + k;
      const double x0 = rx * kChunkSide;
      const double z0 = rz * kChunkSide;
      // Regions out of view cost nothing here, unless one in view needs them as neighbours.
      if (!volume.MayShow({x0, 0, z0}, {x0 + kChunkSide, 0, z0 + kChunkSide})) {
        continue;
      }
      const std::size_t index = (static_cast<std::size_t>(i) * static_cast<std::size_t>(mCount)) +
                                static_cast<std::size_t>(k);
      // The reference survives the calls for the neighbours below, as mRegions changes its size
      // only in Reset.
      TRegion& region = Built(cells, update, i, k, underBlocks);
      // The neighbours across x0, x1, z0 and z1.
      std::array<const TRegion*, 4> neighbours{};
      // The key takes in the neighbours, since a change in one of them can move the points at
      // which this region's border is split.
      std::uint64_t key = region.key;
      const std::array<std::array<std::int32_t, 2>, 4> steps = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
      for (std::size_t side = 0; side < 4; ++side) {
        const std::int32_t ni = i + steps[side][0];
        const std::int32_t nk = k + steps[side][1];
        // Regions at the rim of the square lack some neighbours; their pointers stay null and
        // those borders get no extra points.
        if (ni >= 0 && ni < mCount && nk >= 0 && nk < mCount) {
          neighbours[side] = &Built(cells, update, ni, nk, underBlocks);
          key = std::max(key, neighbours[side]->key);
        }
      }
      if (!region.placed || region.placedKey != key || region.placedUnderBlocks != underBlocks) {
        // In the order of `steps`, so that one `side` means the same border in both; the first two
        // are lines of constant x.
        const std::array<double, 4> lines = {x0, x0 + kChunkSide, z0, z0 + kChunkSide};
        std::array<std::vector<double>, 4> borders;
        for (std::size_t side = 0; side < 4; ++side) {
          if (neighbours[side] != nullptr) {
            borders[side] =
                geometry::CornersOnLine(neighbours[side]->triangles, side < 2, lines[side]);
          }
        }
        std::vector<GLfloat> vertices;
        // A neighbour's corner in the middle of an edge could, through rounding, leave gaps or
        // doubly covered pixels along the border. Splitting the edge there gives both sides the
        // same vertices.
        for (const geometry::TPoint2& p :
             geometry::SplitBorderEdges(region.triangles, lines, borders)) {
          vertices.insert(vertices.end(),
                          {0, 0, static_cast<GLfloat>(p.x), 0, static_cast<GLfloat>(p.z)});
        }
        mArena.Place(index, vertices);
        region.placedKey = key;
        region.placedUnderBlocks = underBlocks;
        region.placed = true;
      }
      // Picked in every draw, rebuilt or not, because DrawPicked empties the selection; a region
      // without triangles adds nothing.
      mArena.Pick(index);
    }
  }
  if (mArena.Picked()) {
    ShadowState().Apply(state);
    mArena.DrawPicked(GL_TRIANGLES);
  }
}

}  // namespace scene::detail
