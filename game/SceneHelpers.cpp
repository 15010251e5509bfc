/*
 * Makes the choices and small GL steps that the drawing code shares. The first half is arithmetic
 * and tables without GL calls: it numbers cells, picks explosion frames and decides which elements
 * a pass draws for a cell. The second half sends corners, colours, blend modes and texture
 * bindings to the current context and restores nothing, so a caller that switches blending on has
 * to switch it off.
 */
#include "game/SceneDetail.h"

#include "models3ds/FusewickLoad3DS.h"
#include "render/FusewickTextureManager.h"
#include "render/OpenGL.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace scene {

std::int32_t RoundHalfEven(float value) {
  const double v = static_cast<double>(value);
  // NaN and infinities become 0 here, because converting them to an integer is undefined.
  if (!std::isfinite(v)) {
    return 0;
  }
  double rounded = std::round(v);
  // std::round takes halves away from zero, so exact halves are redone on half the value: 2.5
  // becomes 2 * round(1.25) = 2, and 3.5 becomes 2 * round(1.75) = 4.
  if (std::fabs(v - std::trunc(v)) == 0.5) {
    rounded = 2.0 * std::round(v / 2.0);
  }
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  if (rounded < kLow) return std::numeric_limits<std::int32_t>::min();
  if (rounded > kHigh) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

int ExplosionFrame(float progress) {
  const std::int32_t frame = RoundHalfEven(progress);
  if (frame < 0) return 0;
  // A progress of 15.5 rounds to 16, one past the sheet, and shows frame 15.
  if (frame >= kExplosionFrames) return kExplosionFrames - 1;
  return frame;
}

float WaterWave(float phaseDegrees) {
  const double radians = static_cast<double>(phaseDegrees) * std::numbers::pi / 180.0;
  return static_cast<float>(std::sin(radians) / static_cast<double>(kWaterWaveDivisor));
}

std::int32_t CellSelectionName(std::int32_t size, std::int32_t x, std::int32_t z) {
  // Has to match the running number in DrawCells. For size 10, cell (9, 9) is 0, (9, 8) is 1, (8,
  // 9) is 10 and (0, 0) is 99.
  return (size - 1 - x) * size + (size - 1 - z);
}

CellElements ElementsOf(const TFieldType& cell, ScenePass pass, bool selectionMode,
                        bool showObjects) {
  return ElementsOf(cell.FieldType, cell.Special, !cell.Object.empty(), pass, selectionMode,
                    showObjects);
}

CellElements ElementsOf(std::uint8_t fieldType, std::uint8_t specialCode, bool hasObject,
                        ScenePass pass, bool selectionMode, bool showObjects) {
  using detail::IsAnyOf;
  const bool groundPass = IsAnyOf(pass, ScenePass::Ground, ScenePass::Full);
  const bool abovePass = DrawsExplosions(pass);
  const bool floorLike = fieldType == fieldtype::kFloor || fieldType == fieldtype::kWater;
  const bool blockLike = fieldType == fieldtype::kBlock || fieldType == fieldtype::kBombable;
  CellElements elements;
  elements.ground = floorLike && groundPass;
  elements.block = blockLike && abovePass;
  elements.pickSquare = fieldType == fieldtype::kEmpty && selectionMode;
  elements.object = hasObject && showObjects && abovePass;
  elements.overlay =
      fieldType == fieldtype::kBombable && IsAnyOf(pass, ScenePass::Above, ScenePass::Full);
  // Item codes are not 0 either, so an item cell sets marker in addition to itemBox.
  elements.marker = specialCode != special::kNone;
  elements.itemBox =
      specialCode >= special::kItemBomb && specialCode <= special::kItemSkull && abovePass;
  return elements;
}

bool DrawsExplosions(ScenePass pass) {
  return detail::IsAnyOf(pass, ScenePass::Above, ScenePass::Shadow, ScenePass::Full);
}

std::span<const PassCall> FramePassesWithoutShadows(const TMap& map) {
  static constexpr PassCall kMirrorFrame[] = {
      {ScenePass::Background, false}, {ScenePass::Full, false}, {ScenePass::Above, true}};
  static constexpr PassCall kPlainFrame[] = {{ScenePass::Full, false}};
  // Both arrays are static, so the returned span stays valid after the call.
  if (map.Mirror) {
    return kMirrorFrame;
  }
  return kPlainFrame;
}

}  // namespace scene

namespace scene::detail {

void EmitQuad(const Quad& corners) {
  const GLApi& gl = GL();
  for (const Corner& c : corners) {
    // glVertex3f takes the texture coordinate current at that moment, so it has to be set first.
    gl.glTexCoord2f(c.s, c.t);
    gl.glVertex3f(c.x, c.y, c.z);
  }
}

void DrawQuad(const Quad& corners) {
  GL().glBegin(GL_QUADS);
  EmitQuad(corners);
  GL().glEnd();
}

void DrawBox(const Box& quads) {
  GL().glBegin(GL_QUADS);
  for (const Quad& quad : quads) {
    EmitQuad(quad);
  }
  GL().glEnd();
}

void SetColour(const float (&rgba)[4]) { GL().glColor4f(rgba[0], rgba[1], rgba[2], rgba[3]); }

void BlendWithAlpha(const float (&rgba)[4]) {
  const GLApi& gl = GL();
  gl.glEnable(GL_BLEND);
  gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  SetColour(rgba);
}

void BlendWater() {
  const GLApi& gl = GL();
  gl.glEnable(GL_BLEND);
  // Adds the source colour times itself to what is there: 0.5 adds 0.25. The alpha of kWaterColour
  // plays no part in that sum.
  gl.glBlendFunc(GL_SRC_COLOR, GL_ONE);
  SetColour(kWaterColour);
}

bool BindNamed(const std::string& name) {
  if (render::TextureManager) {
    return render::TextureManager->BindTexture(name);
  }
  GL().glDisable(GL_TEXTURE_2D);  // no registry: every name is unknown
  return false;
}

void DrawNamedModel(const std::string& name, bool shadow) { DrawModel(name, shadow); }

void TCellTextureCache::BindFor(const std::string& name) {
  if (Holds(name)) {
    return;
  }
  if (BindNamed(name)) {
    mLast = name;
  } else {
    // After a failed bind the cache holds no name, so the next cell tries again even with the same
    // name.
    mLast.reset();
  }
}

bool IsAnyOf(ScenePass pass, ScenePass a, ScenePass b) { return pass == a || pass == b; }

bool IsAnyOf(ScenePass pass, ScenePass a, ScenePass b, ScenePass c) {
  return pass == a || pass == b || pass == c;
}

std::int32_t MapSize(const TMap& map) { return static_cast<std::int32_t>(map.Fields.size()); }

}  // namespace scene::detail
