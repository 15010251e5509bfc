/*
 * Gathers quads into groups that share a state and sends each group as one draw from client
 * memory. Add settles the alpha test, then GroupFor finds a group to join or opens the next one.
 * Draw goes through the groups as they were opened or layer by layer, then marks them all free.
 * Start must come before Add, which reads the cell cache set there.
 */
#include "game/SceneQuadGroups.h"

namespace scene::detail {

void TQuadGroups::Start(bool inOrder, TCellCache& cells, bool translucentCaustics,
                        bool cullBlocks) {
  mInOrder = inOrder;
  mCells = &cells;
  mTranslucentCaustics = translucentCaustics;
  mCullBlocks = cullBlocks;
  mUsed = 0;
}

void TQuadGroups::Add(Layer layer, const TDrawState& state, const Quad& quad) {
  AddCorners(GroupFor(layer, WithAlphaTest(state, *mCells, mTranslucentCaustics)), quad);
}

void TQuadGroups::Add(Layer layer, const TDrawState& state, const Box& box) {
  Group& group = GroupFor(layer, WithAlphaTest(state, *mCells, mTranslucentCaustics));
  for (const Quad& quad : box) {
    AddCorners(group, quad);
  }
}

void TQuadGroups::Draw(render::GLStateCache& state) {
  if (mInOrder) {
    for (std::size_t i = 0; i < mUsed; ++i) {
      DrawGroup(mGroups[i], state);
    }
  } else {
    for (int layer = 0; layer < kLayers; ++layer) {
      for (std::size_t i = 0; i < mUsed; ++i) {
        if (static_cast<int>(mGroups[i].layer) == layer) {
          DrawGroup(mGroups[i], state);
        }
      }
    }
  }
  mUsed = 0;
}

void TQuadGroups::AddCorners(Group& group, const Quad& quad) {
  for (const Corner& c : quad) {
    group.vertices.insert(group.vertices.end(), {c.s, c.t, c.x, c.y, c.z});
  }
}

TQuadGroups::Group& TQuadGroups::GroupFor(Layer layer, TDrawState state) {
  // Settled before the comparisons below, so that states differing only in a culling request that
  // has no effect still share a group.
  state.cullBack = state.cullBack && mCullBlocks && !mSeparate;
  if (mSeparate) {
    // A group of its own, which nothing joins later either.
  } else if (mInOrder) {
    // Only the latest group may be joined, which keeps the drawing order: states A, B, A make
    // three groups here, but two in the search below.
    if (mUsed > 0 && !mGroups[mUsed - 1].separate && mGroups[mUsed - 1].state == state) {
      return mGroups[mUsed - 1];
    }
  } else {
    for (std::size_t i = 0; i < mUsed; ++i) {
      if (!mGroups[i].separate && mGroups[i].layer == layer && mGroups[i].state == state) {
        return mGroups[i];
      }
    }
  }
  // Groups from mUsed on are leftovers whose vertex storage is reused; the vector grows only when
  // none is left.
  if (mUsed == mGroups.size()) {
    mGroups.emplace_back();
  }
  Group& group = mGroups[mUsed++];
  group.layer = layer;
  group.state = state;
  group.separate = mSeparate;
  group.vertices.clear();
  return group;
}

void TQuadGroups::DrawGroup(const Group& group, render::GLStateCache& state) {
  if (group.vertices.empty()) {
    return;
  }
  constexpr GLsizei kStride = 5 * sizeof(GLfloat);
  group.state.Apply(state);
  const GLApi& gl = GL();
  // These are memory addresses, so no array buffer may be bound at this point.
  gl.glTexCoordPointer(2, GL_FLOAT, kStride, group.vertices.data());
  gl.glVertexPointer(3, GL_FLOAT, kStride, group.vertices.data() + 2);
  gl.glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(group.vertices.size() / 5));
}

}  // namespace scene::detail
