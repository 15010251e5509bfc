/*
 * Looks up by name, anew on each call, the textures that markers, items and the bombable overlay
 * are drawn with.
 */
#include "game/SceneDrawState.h"

#include "game/SceneRenderer.h"

#include <string>

namespace scene::detail {

TextureKey MarkerTexture(std::uint8_t special) {
  return TCellCache::Texture(kMarkerPrefix + std::to_string(special));
}

TextureKey ItemTexture(std::uint8_t special) {
  // The table starts at kItemBomb, which takes entry 0.
  return TCellCache::Texture(kItemTextures[special - special::kItemBomb]);
}

TDrawState OverlayState() {
  return {TCellCache::Texture(kBombableTexture), ToRgba(kBombableColour), render::BlendMode::Alpha,
          GL_LEQUAL, true};
}

}  // namespace scene::detail
