/*
 * Keeps one mesh for each map chunk and draws many chunks with few draw calls. Mesh rebuilds a
 * chunk when its version in the cell cache differs from the stored one, places the vertices in the
 * shared arena and notes for each group the index of its layer, state and mode in mKeys. Draw
 * sorts the groups it wants into ranges by that index and issues them layer by layer. It takes the
 * stored entries as they are, so Mesh has to run first for each chunk handed to it.
 */
#include "game/SceneStatic.h"

#include <algorithm>

namespace scene::detail {
namespace {

// Markers are drawn in both the Ground and the Above pass; a pass other than these two draws every
// layer.
bool PassDraws(ScenePass pass, Layer layer) {
  switch (pass) {
    case ScenePass::Ground:
      return layer == Layer::Ground || layer == Layer::Marker;
    case ScenePass::Above:
      return layer != Layer::Ground;
    default:
      return true;
  }
}

// Whether some face of the group can be turned towards the eye: a face on the plane x = c
// looking towards +x is, when the eye lies on its +x side. The chunk's faces of one facing lie
// on the planes of its cells' sides.
bool MayFaceEye(Facing facing, const std::optional<std::array<double, 4>>& eye, std::int32_t x0,
                std::int32_t z0) {
  if (facing == Facing::Any || !eye) {
    return true;
  }
  // The eye is homogeneous: comparing ex with c * ew needs no division, so ew = 0, an eye
  // infinitely far away, works too.
  const auto [ex, ey, ez, ew] = *eye;
  // Below the ground the blocks' open bottoms would show their far sides.
  if (ey <= 0) {
    return true;
  }
  constexpr double kSlack = 1e-9;
  // Each test uses the plane the eye passes first, so a group is dropped only when all its faces
  // are turned away. With x0 = 16 and ew = 1, the +x faces start at x = 17: an eye at 17.5 keeps
  // them, one at 16.5 drops them.
  const double low = kChunkSide - 1;
  switch (facing) {
    case Facing::Up:
      return ey - (kBlockHeight * ew) > -kSlack;
    case Facing::PlusX:
      return ex - ((x0 + 1) * ew) > -kSlack;
    case Facing::MinusX:
      return ((x0 + low) * ew) - ex > -kSlack;
    case Facing::PlusZ:
      return ez - ((z0 + 1) * ew) > -kSlack;
    case Facing::MinusZ:
      return ((z0 + low) * ew) - ez > -kSlack;
    case Facing::Any:
      break;
  }
  return true;
}

}  // namespace

// Keys are only appended until the generation changes, so the indices stored in the entries stay
// valid.
std::size_t TStaticChunks::KeyOf(const TMeshGroup& group) {
  for (std::size_t i = 0; i < mKeys.size(); ++i) {
    if (mKeys[i].layer == group.layer && mKeys[i].state == group.state &&
        mKeys[i].mode == group.mode) {
      return i;
    }
  }
  mKeys.push_back({group.layer, group.state, group.mode});
  return mKeys.size() - 1;
}

const TChunkMesh& TStaticChunks::Mesh(TCellCache& cells, std::int32_t size, std::int32_t chunkX,
                                      std::int32_t chunkZ) {
  // Entries, keys and arena are reset together, because entries hold indices into mKeys and share
  // their own index with the arena.
  if (cells.Generation() != mGeneration) {
    mGeneration = cells.Generation();
    mChunksPerSide = cells.ChunksPerSide();
    const auto count =
        static_cast<std::size_t>(mChunksPerSide) * static_cast<std::size_t>(mChunksPerSide);
    mEntries.assign(count, TEntry{});
    mKeys.clear();
    mArena.Reset(count);
  }
  const std::size_t index =
      (static_cast<std::size_t>(chunkX) * static_cast<std::size_t>(mChunksPerSide)) +
      static_cast<std::size_t>(chunkZ);
  TEntry& entry = mEntries[index];
  if (entry.version != cells.Version(chunkX, chunkZ)) {
    entry.version = cells.Version(chunkX, chunkZ);
    entry.mesh = BuildChunkMesh(cells.Cells(chunkX, chunkZ), chunkX, chunkZ, size,
                                [&cells](TextureKey texture) { return cells.Opaque(texture); });
    entry.keys.clear();
    for (const TMeshGroup& group : entry.mesh.groups) {
      entry.keys.push_back(KeyOf(group));
    }
    mArena.Place(index, entry.mesh.vertices);
    ++mBuilds;
  }
  return entry.mesh;
}

void TStaticChunks::Draw(const std::vector<TChunkPlace>& chunks, ScenePass pass,
                         const std::optional<std::array<double, 4>>& eye, bool translucentCaustics,
                         render::GLStateCache& state) {
  if (chunks.empty()) {
    return;
  }
  // Mesh may have added keys since the last Draw, so the lists grow to match before they are
  // indexed by key.
  mFirsts.resize(mKeys.size());
  mCounts.resize(mKeys.size());
  for (std::size_t key = 0; key < mKeys.size(); ++key) {
    mFirsts[key].clear();
    mCounts[key].clear();
  }
  for (const TChunkPlace& place : chunks) {
    const std::size_t index =
        (static_cast<std::size_t>(place.chunkX) * static_cast<std::size_t>(mChunksPerSide)) +
        static_cast<std::size_t>(place.chunkZ);
    const TEntry& entry = mEntries[index];
    const GLint first = mArena.First(index);
    for (std::size_t g = 0; g < entry.mesh.groups.size(); ++g) {
      const TMeshGroup& group = entry.mesh.groups[g];
      if (group.count > 0 && PassDraws(pass, group.layer) &&
          MayFaceEye(group.facing, eye, place.chunkX * kChunkSide, place.chunkZ * kChunkSide)) {
        // A group's first vertex counts from its own mesh: with the chunk placed at 600, a group
        // starting at 36 is drawn from 636.
        mFirsts[entry.keys[g]].push_back(first + group.first);
        mCounts[entry.keys[g]].push_back(group.count);
      }
    }
  }
  // The chunks lie wholly in view: the eye is outside every block of them.
  const bool cull = eye && (*eye)[1] > 0;
  mArena.Bind();
  // Keys stand in the order they were first met, not by layer, so the outer loop is what puts the
  // layers in order.
  for (int layer = 0; layer < kLayers; ++layer) {
    for (std::size_t key = 0; key < mKeys.size(); ++key) {
      if (static_cast<int>(mKeys[key].layer) != layer || mFirsts[key].empty()) {
        continue;
      }
      TDrawState drawn = mKeys[key].state;
      drawn.alphaTest = drawn.alphaTest || translucentCaustics;
      drawn.cullBack = drawn.cullBack && cull;
      drawn.Apply(state);
      TMeshArena::DrawRanges(mKeys[key].mode, mFirsts[key], mCounts[key]);
    }
  }
  mArena.Unbind();
}

}  // namespace scene::detail
