#pragma once

// The static geometry of one chunk for the plain passes (ground, full, and above the ground when
// not mirrored), built when the chunk changes and drawn from then on without being made again:
//  - Runs of ground cells along x with one texture, and runs of block tops (not bombable: an
//    overlay is blended onto those, and must meet the very triangles it met before), are one
//    polygon each: the texture repeats every cell, so s and t simply go on.
//  - A run's polygon has a corner wherever the geometry beside it has one, so that no corner of
//    one lies inside the edge of another (the library would round the two edges apart and leave
//    pixels between them unset): at every point of a chunk's border, and wherever the cells
//    across an edge are not one run of the same layer.
//  - A block's side towards another block of the chunk is left out where both textures are
//    opaque: the neighbour hides it from every eye outside the blocks.
//  - A block side with an opaque texture is grouped by the way it faces, so that the sides
//    turned away from the eye can be left out (its own block hides them).
//  - Everything else is the cells' own quads, drawn as quads as before.

#include "game/SceneDrawState.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace scene::detail {

// Which way the faces of a group look; Any for faces that are always drawn.
enum class Facing : std::uint8_t { Any, Up, MinusX, PlusX, MinusZ, PlusZ };

struct TMeshGroup {
  Layer layer = Layer::Ground;
  TDrawState state;  // the alpha test as the texture's opacity asks
  GLenum mode = GL_QUADS;
  Facing facing = Facing::Any;
  GLint first = 0;  // in vertices of the chunk's own list
  GLsizei count = 0;
};

struct TChunkMesh {
  std::vector<GLfloat> vertices;  // s, t, x, y, z a vertex, group after group
  std::vector<TMeshGroup> groups;
  // The cells whose objects are drawn after the chunks' geometry.
  std::vector<std::array<std::int32_t, 2>> objects;
  // A placed object's pixels depend on the order of drawing (see ObjectDependsOnOrder).
  bool orderDependent = false;
};

inline constexpr int kMeshFloatsPerVertex = 5;

// Whether an object's pixels can depend on the order in which it and the other cells are drawn:
// translucent materials blend over what was drawn before them, and what lies below the ground
// shows over the ground drawn before it (the ground writes no depth). An opaque object above the
// ground meets everything else through the depth test alone.
bool ObjectDependsOnOrder(int model);

// The mesh of the chunk at (chunkX, chunkZ) of a map `size` cells a side, from its cells as
// TCellCache holds them; `opaque` tells whether a texture is opaque throughout.
TChunkMesh BuildChunkMesh(const std::vector<TCellContent>& cells, std::int32_t chunkX,
                          std::int32_t chunkZ, std::int32_t size,
                          const std::function<bool(TextureKey)>& opaque);

}  // namespace scene::detail
