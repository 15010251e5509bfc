#pragma once

// Quads waiting to be drawn, grouped by layer and state and sent as vertex arrays; kept between
// frames for their storage.

#include "game/SceneDrawState.h"
#include "game/SceneGeometry.h"

#include <cstddef>
#include <vector>

namespace scene::detail {

class TQuadGroups {
 public:
  // In order: consecutive quads of one state form a group, and the groups keep their order.
  // `cells` tells which textures are opaque; with `translucentCaustics` nothing is. Without
  // `cullBlocks` no face is left out (see TDrawState::cullBack).
  void Start(bool inOrder, TCellCache& cells, bool translucentCaustics, bool cullBlocks);

  // While set, every Add starts a draw of its own, as the cell-by-cell drawing draws a quad or
  // a box in one begin and end: the library rounds a draw with a clipped triangle differently
  // throughout. Nothing of it is left out: the near plane may cut a box open.
  void Separate(bool separate) { mSeparate = separate; }

  void Add(Layer layer, const TDrawState& state, const Quad& quad);
  void Add(Layer layer, const TDrawState& state, const Box& box);
  // Draws at once, in a draw of its own and with nothing left out: what the library may clip
  // (see Separate).
  template <typename Geometry>
  void DrawAlone(Layer layer, const TDrawState& state, const Geometry& geometry,
                 render::GLStateCache& cache) {
    const bool separate = mSeparate;
    const std::size_t used = mUsed;
    mSeparate = true;
    Add(layer, state, geometry);
    DrawGroup(mGroups[used], cache);
    mUsed = used;
    mSeparate = separate;
  }

  // Draws every group and empties them.
  void Draw(render::GLStateCache& state);

  // The state with the alpha test where it can reject something: every colour drawn is more
  // opaque than the test's 0.1.
  static TDrawState WithAlphaTest(TDrawState state, TCellCache& cells, bool translucentCaustics) {
    state.alphaTest = translucentCaustics || !cells.Opaque(state.texture);
    return state;
  }

 private:
  struct Group {
    Layer layer = Layer::Ground;
    TDrawState state;
    bool separate = false;
    std::vector<GLfloat> vertices;  // s, t, x, y, z a corner
  };

  static void AddCorners(Group& group, const Quad& quad);
  Group& GroupFor(Layer layer, TDrawState state);
  static void DrawGroup(const Group& group, render::GLStateCache& state);

  bool mInOrder = false;
  bool mSeparate = false;
  TCellCache* mCells = nullptr;  // not owned
  bool mTranslucentCaustics = false;
  bool mCullBlocks = false;
  std::vector<Group> mGroups;
  std::size_t mUsed = 0;
};

}  // namespace scene::detail
