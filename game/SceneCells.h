#pragma once

// What the batched drawer knows of the map's cells between frames: per chunk of 8 x 8 cells,
// each cell's content with its textures and model already looked up. A chunk is checked against
// the map when it is drawn and built again when a cell of it changed, so an edit costs the
// chunks it touches and nothing needs telling.

#include "game/FusewickGlobal.h"
#include "game/SceneCover.h"
#include "render/OpenGL.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace scene::detail {

inline constexpr std::int32_t kChunkSide = 8;

// A texture as drawn: a registry texture, or none (texturing off).
using TextureKey = std::optional<GLuint>;

struct TCellContent {
  bool present = false;  // false beyond a short column
  // As in the map, to see changes.
  std::string texture;
  std::string object;
  std::uint8_t fieldType = 0;
  std::uint8_t special = 0;
  // Looked up.
  TextureKey cellTexture;
  bool opaqueTexture = false;  // every texel of cellTexture opaque (see TTextureOpacity)
  int model = -1;              // index in Models, -1 for no object or an unknown one
};

inline std::size_t ChunkSlot(std::int32_t x, std::int32_t z) {
  const auto slot = ((x % kChunkSide) * kChunkSide) + (z % kChunkSide);  // below 64
  return static_cast<std::size_t>(slot);
}

// How far the geometry of any cell may reach: heights, and beyond the cell's own square.
struct TCellReach {
  float low = 0;
  float high = 0;
  float overhang = 0;
};

// Blocks, items, markers, explosion billboards and every loaded model placed on a cell.
TCellReach ReachOfCells();

// Where the corners of a box lie against the view's sides, so that parts of the box with some
// of its corners can be told apart without transforming them again. Corner i has the high x
// where bit 0 of i is set, the high y for bit 1 and the high z for bit 2; `corners` has bit i
// set for corner i.
struct TBoxSides {
  // Corners of the part of a cell's unit box that lies on the ground, and on top of the box.
  static constexpr unsigned kBottom = 0x33;
  static constexpr unsigned kTop = 0xCC;
  static constexpr unsigned kAll = 0xFF;

  // False only when the part lies wholly beyond one side of the view, with room to spare.
  bool MayShow(unsigned corners) const;
  // True only when the part lies wholly inside the view, with room to spare for the library's
  // rounding, so that it clips nothing of the part.
  bool Inside(unsigned corners) const;

  std::array<unsigned, 8> beyond{};  // sides a corner lies beyond by more than the room
  std::array<unsigned, 8> near{};    // sides a corner lies beyond or within the room of
  bool known = false;                // false when the matrices could not be read
};

// The current model-view and projection, to leave out what lies wholly outside the view.
class TViewVolume {
 public:
  // Everything counts as in view when the matrices cannot be read (a recording table answers
  // nothing).
  static TViewVolume Current();
  // False only when the box lies wholly beyond one side of the view, with room to spare for the
  // rounding of the library's own transformation.
  bool MayShow(const std::array<double, 3>& low, const std::array<double, 3>& high) const;
  // True only when the box lies wholly inside the view, with room to spare, so that the library
  // clips nothing of it. Unknown matrices contain nothing.
  bool Contains(const std::array<double, 3>& low, const std::array<double, 3>& high) const;
  TBoxSides Sides(const std::array<double, 3>& low, const std::array<double, 3>& high) const;
  // The centre of projection in world coordinates, homogeneous: the eye (w = 1) for a
  // perspective, the direction towards the viewer (w = 0) for a parallel projection. None when
  // the matrices are unknown or singular.
  std::optional<std::array<double, 4>> Eye() const;
  // Whether every corner of the near plane lies above the height y: then nothing below it is cut
  // open by the near plane. False when the matrices are unknown.
  bool NearPlaneAbove(double y) const;

 private:
  // Corner `corner` of the box (bit 0: high x, bit 1: high y, bit 2: high z) in clip coordinates.
  std::array<double, 4> Clip(unsigned corner, const std::array<double, 3>& low,
                             const std::array<double, 3>& high) const;

  std::array<double, 16> mMvp{};
  bool mKnown = false;
};

class TCellCache {
 public:
  // Makes the chunk at (chunkX, chunkZ) match the map and gives its cells, cell (x, z) at
  // ChunkSlot(x, z). The textures and models are looked up again when the registry or the model
  // list is not the one the cache was built with.
  const std::vector<TCellContent>& Chunk(const TMap& map, std::int32_t chunkX, std::int32_t chunkZ);

  // The cells of a chunk as the last call of Chunk made them.
  const std::vector<TCellContent>& Cells(std::int32_t chunkX, std::int32_t chunkZ) const;
  // Whether every cell of the chunk, as the last call of Chunk made it, hides its ground square
  // from an eye above the ground: a floor, water or block cell with an opaque texture (or none).
  bool Solid(std::int32_t chunkX, std::int32_t chunkZ) const;

  // Whether a texture is opaque throughout (see TTextureOpacity).
  bool Opaque(TextureKey texture) { return mOpacity.Opaque(texture); }

  // The texture a name draws with, looked up as the registry's BindTexture does.
  static TextureKey Texture(const std::string& name);

  // Changes whenever a chunk is built, so that what was made from it can tell it is out of date;
  // never the same for two builds.
  std::uint64_t Version(std::int32_t chunkX, std::int32_t chunkZ) const {
    return mChunks[Index(chunkX, chunkZ)].version;
  }
  // Changes whenever the chunks start again from nothing (a new size, registry or model list).
  std::uint64_t Generation() const { return mGeneration; }
  std::int32_t ChunksPerSide() const { return mChunksPerSide; }

 private:
  struct TChunk {
    bool built = false;
    bool solid = false;
    std::uint64_t version = 0;
    std::vector<TCellContent> cells;
  };
  void Reset(std::int32_t size);
  std::size_t Index(std::int32_t chunkX, std::int32_t chunkZ) const {
    return (static_cast<std::size_t>(chunkX) * static_cast<std::size_t>(mChunksPerSide)) +
           static_cast<std::size_t>(chunkZ);
  }
  bool Matches(const TMap& map, std::int32_t chunkX, std::int32_t chunkZ,
               const TChunk& chunk) const;
  void Build(const TMap& map, std::int32_t chunkX, std::int32_t chunkZ, TChunk& chunk);

  std::int32_t mSize = -1;
  std::int32_t mChunksPerSide = 0;
  std::vector<TChunk> mChunks;
  TTextureOpacity mOpacity;
  const void* mRegistry = nullptr;
  std::size_t mRegistryCount = 0;
  const void* mModels = nullptr;
  std::size_t mModelCount = 0;
  // Textures and models made again while the editor runs change these.
  static std::array<std::uint64_t, 2> AssetRevisions();
  std::array<std::uint64_t, 2> mAssetRevisions{};
  std::uint64_t mBuilds = 0;
  std::uint64_t mGeneration = 0;
};

}  // namespace scene::detail
