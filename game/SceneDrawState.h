#pragma once

// What the batched drawing draws a group of quads with, and the layers it draws them in.

#include "game/SceneCells.h"
#include "game/SceneRenderer.h"
#include "render/OpenGLStateCache.h"

#include <array>
#include <cstdint>

namespace scene::detail {

using Rgba = std::array<GLfloat, 4>;

inline constexpr Rgba kWhite = {1, 1, 1, 1};

inline Rgba ToRgba(const float (&rgba)[4]) { return {rgba[0], rgba[1], rgba[2], rgba[3]}; }

struct TDrawState {
  TextureKey texture;
  Rgba colour = kWhite;
  render::BlendMode blend = render::BlendMode::Off;
  GLenum depthFunc = GL_LESS;
  bool depthMask = true;
  // Off where it would let every fragment through: the library then tests depth before it
  // shades, and what is hidden costs little.
  bool alphaTest = true;
  // The faces turned away from the eye may be left out: they belong to closed boxes standing on
  // the ground (blocks), which hide their own far sides from an eye above the ground and outside
  // them, where nothing lets the far side show through (no alpha test). Whoever draws the state
  // clears it where that does not hold.
  bool cullBack = false;

  friend bool operator==(const TDrawState&, const TDrawState&) = default;

  void Apply(render::GLStateCache& state) const {
    state.Texture(texture);
    state.AlphaTest(alphaTest);
    state.Colour(colour);
    state.Blend(blend);
    state.DepthFunc(depthFunc);
    state.DepthMask(depthMask);
    state.CullBackFaces(cullBack && !alphaTest);
  }
};

// The layers of the passes drawn layer by layer, in drawing order. Blocks come before the ground
// they hide: the ground writes no depth, and where a block stands in front of it, it is the
// block's pixel either way.
enum class Layer : int { Block, Ground, Item, Marker, Overlay };
inline constexpr int kLayers = 5;

TextureKey MarkerTexture(std::uint8_t special);
TextureKey ItemTexture(std::uint8_t special);

// What the plain passes draw a cell's parts with (the alpha test left to the drawer).
inline TDrawState GroundState(TextureKey texture) {
  return {texture, kWhite, render::BlendMode::Off, GL_LESS, false};
}
inline TDrawState BlockState(TextureKey texture) {
  return {texture, kWhite, render::BlendMode::Off, GL_LESS, true, true, true};
}
TDrawState OverlayState();
inline TDrawState MarkerState(std::uint8_t special) {
  return {MarkerTexture(special), kWhite, render::BlendMode::Off, GL_LEQUAL, true};
}
// The shadow pass's untextured shadows, where nothing but the stencil can reject a fragment.
inline TDrawState ShadowState() {
  return {std::nullopt, ToRgba(kShadowColour), render::BlendMode::Alpha, GL_LESS, true, false};
}
inline TDrawState ItemState(std::uint8_t special) {
  return {ItemTexture(special), kWhite, render::BlendMode::Off, GL_LESS, true};
}

}  // namespace scene::detail
