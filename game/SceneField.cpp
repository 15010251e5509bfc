#include "game/SceneDetail.h"

#include "render/OpenGL.h"

#include <string>

namespace scene::detail {

void DrawBombableOverlay(std::int32_t x, std::int32_t z) {
  const GLApi& gl = GL();
  // The overlay lies exactly at the height of the block's top, where GL_LESS would reject its
  // equal depth.
  gl.glDepthFunc(GL_LEQUAL);
  BindNamed(kBombableTexture);
  BlendWithAlpha(kBombableColour);
  DrawQuad(FlatSquare(x, kBlockHeight, z));
  gl.glColor4f(1, 1, 1, 1);
  gl.glDisable(GL_BLEND);
  gl.glDepthFunc(GL_LESS);
}

void DrawMarker(std::int32_t x, std::int32_t z, std::uint8_t special) {
  const GLApi& gl = GL();
  gl.glDepthFunc(GL_LEQUAL);
  BindNamed(kMarkerPrefix + std::to_string(special));
  DrawQuad(FlatSquare(x, 0, z));
  gl.glDepthFunc(GL_LESS);
}

void DrawItemBox(std::int32_t x, std::int32_t z, std::uint8_t special, ScenePass pass) {
  const GLApi& gl = GL();
  // The code must be an item code: a value below kItemBomb or past the table would index outside
  // it.
  BindNamed(kItemTextures[special - special::kItemBomb]);
  if (pass == ScenePass::Shadow) {
    gl.glEnable(GL_BLEND);
    // Follows the bind so that the shadow takes the plain shadow colour, without the item's
    // picture.
    gl.glDisable(GL_TEXTURE_2D);
    gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    SetColour(kShadowColour);
  }
  DrawBox(ItemBoxQuads(x, z));
}

}  // namespace scene::detail

// Draws at most one of the three shapes. Both indices are used unchecked, so the cell must exist.
void DrawField(const TMap& map, std::int32_t x, std::int32_t z, ScenePass pass,
               bool selectionMode) {
  using namespace scene::detail;
  // Unchecked: the frame asks for every cell in every pass, and FieldAt's checks cost about 5 %
  // of a frame (bench_scene); the callers' loops keep to the grid.
  const TFieldType& cell = map.Fields[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)];
  const scene::CellElements elements = scene::ElementsOf(cell, pass, selectionMode, ShowObjects);
  if (elements.ground) {
    // The ground writes no depth, so shadows and the mirrored copy show on it.
    GL().glDepthMask(GL_FALSE);
    DrawQuad(scene::GroundQuad(x, z));
    GL().glDepthMask(GL_TRUE);
  } else if (elements.block) {
    DrawBox(scene::BlockQuads(x, z));
  } else if (elements.pickSquare) {
    DrawQuad(scene::PickSquare(x, z));
  }
}
