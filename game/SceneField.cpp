#include "game/SceneDetail.h"

#include "render/OpenGL.h"

#include <string>

namespace scene::detail {
namespace {

float F(std::int32_t v) { return static_cast<float>(v); }

// Ground square at y = 0. It writes no depth, so shadows and the mirrored copy show on it.
void DrawGround(float x, float z) {
  const GLApi& gl = GL();
  gl.glDepthMask(GL_FALSE);
  DrawQuad({{x, 0, z + 1, 0, 0}, {x + 1, 0, z + 1, 1, 0}, {x + 1, 0, z, 1, 1}, {x, 0, z, 0, 1}});
  gl.glDepthMask(GL_TRUE);
}

// Top and four sides of a unit block, one batch; blocks stand on the ground and have no bottom.
void DrawBlock(float x, float z) {
  const float h = kBlockHeight;
  GL().glBegin(GL_QUADS);
  EmitQuad({{x, h, z + 1, 0, 0}, {x + 1, h, z + 1, 1, 0}, {x + 1, h, z, 1, 1}, {x, h, z, 0, 1}});
  EmitQuad(
      {{x, 0, z + 1, 0, 0}, {x + 1, 0, z + 1, 1, 0}, {x + 1, h, z + 1, 1, 1}, {x, h, z + 1, 0, 1}});
  EmitQuad({{x, h, z, 0, 1}, {x + 1, h, z, 1, 1}, {x + 1, 0, z, 1, 0}, {x, 0, z, 0, 0}});
  EmitQuad({{x, 0, z, 0, 0}, {x, 0, z + 1, 1, 0}, {x, h, z + 1, 1, 1}, {x, h, z, 0, 1}});
  EmitQuad(
      {{x + 1, h, z, 0, 1}, {x + 1, h, z + 1, 1, 1}, {x + 1, 0, z + 1, 1, 0}, {x + 1, 0, z, 0, 0}});
  GL().glEnd();
}

// A square that only the pick sees, so that empty cells can still be chosen.
void DrawPickSquare(float x, float z) {
  DrawQuad({{x, 0, z, 0, 1}, {x + 1, 0, z, 1, 1}, {x + 1, 0, z + 1, 1, 0}, {x, 0, z + 1, 0, 0}});
}

// The overlay and marker square at height y, texture flipped in t.
void DrawFlatSquare(float x, float y, float z) {
  DrawQuad({{x, y, z, 0, 0}, {x + 1, y, z, 1, 0}, {x + 1, y, z + 1, 1, -1}, {x, y, z + 1, 0, -1}});
}

}  // namespace

void DrawBombableOverlay(std::int32_t x, std::int32_t z) {
  const GLApi& gl = GL();
  gl.glDepthFunc(GL_LEQUAL);
  BindNamed(kBombableTexture);
  BlendWithAlpha(kBombableColour);
  DrawFlatSquare(F(x), kBlockHeight, F(z));
  gl.glColor4f(1, 1, 1, 1);
  gl.glDisable(GL_BLEND);
  gl.glDepthFunc(GL_LESS);
}

void DrawMarker(std::int32_t x, std::int32_t z, std::uint8_t special) {
  const GLApi& gl = GL();
  gl.glDepthFunc(GL_LEQUAL);
  BindNamed(kMarkerPrefix + std::to_string(special));
  DrawFlatSquare(F(x), 0, F(z));
  gl.glDepthFunc(GL_LESS);
}

void DrawItemBox(std::int32_t x, std::int32_t z, std::uint8_t special, ScenePass pass) {
  const GLApi& gl = GL();
  BindNamed(kItemTextures[special - special::kItemBomb]);
  if (pass == ScenePass::Shadow) {
    gl.glEnable(GL_BLEND);
    gl.glDisable(GL_TEXTURE_2D);
    gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    SetColour(kShadowColour);
  }
  const float a = F(x) + kItemLow;
  const float b = F(x) + kItemHigh;
  const float c = F(z) + kItemLow;
  const float d = F(z) + kItemHigh;
  const float lo = kItemLow;
  const float hi = kItemHigh;
  gl.glBegin(GL_QUADS);
  EmitQuad({{a, hi, c, 0, 1}, {b, hi, c, 1, 1}, {b, hi, d, 1, 0}, {a, hi, d, 0, 0}});
  EmitQuad({{a, lo, d, 0, 0}, {b, lo, d, 1, 0}, {b, hi, d, 1, 1}, {a, hi, d, 0, 1}});
  EmitQuad({{a, lo, c, 0, 0}, {b, lo, c, 1, 0}, {b, hi, c, 1, 1}, {a, hi, c, 0, 1}});
  EmitQuad({{a, lo, c, 0, 0}, {a, lo, d, 1, 0}, {a, hi, d, 1, 1}, {a, hi, c, 0, 1}});
  EmitQuad({{b, lo, c, 0, 0}, {b, lo, d, 1, 0}, {b, hi, d, 1, 1}, {b, hi, c, 0, 1}});
  gl.glEnd();
}

}  // namespace scene::detail

void DrawField(const TMap& map, std::int32_t x, std::int32_t z, ScenePass pass,
               bool selectionMode) {
  using namespace scene::detail;
  const TFieldType& cell = map.Fields[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)];
  const float fx = F(x);
  const float fz = F(z);
  switch (cell.FieldType) {
    case fieldtype::kFloor:
    case fieldtype::kWater:
      if (IsAnyOf(pass, ScenePass::Ground, ScenePass::Full)) {
        DrawGround(fx, fz);
      }
      break;
    case fieldtype::kBlock:
    case fieldtype::kBombable:
      if (IsAnyOf(pass, ScenePass::Above, ScenePass::Shadow, ScenePass::Full)) {
        DrawBlock(fx, fz);
      }
      break;
    case fieldtype::kEmpty:
      if (selectionMode) {
        DrawPickSquare(fx, fz);
      }
      break;
    default:
      break;  // codes without a meaning have no geometry
  }
}
