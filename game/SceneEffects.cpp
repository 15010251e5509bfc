/*
 * Draws what surrounds the cells, such as water, caustic light, explosions and weather, and moves
 * the animations on. The animation state lies in the map: AdvanceCaustics moves the frame that
 * SetUpUnderWater binds, and DrawExplosions updates the cells it walks over. The water functions
 * only read the wave phase, so height and texture shift agree within a frame. Functions that
 * switch to texture unit 1 go back to unit 0 before returning, since the other drawing here binds
 * its textures there.
 */
#include "game/SceneBatches.h"
#include "game/SceneDetail.h"

#include "render/FusewickFX.h"
#include "render/OpenGL.h"

#include <string>

namespace scene::detail {
namespace {

float F(std::int32_t v) { return static_cast<float>(v); }

bool IsExploding(const TFieldType& cell) {
  return cell.Special == special::kExplosionFirstHalf ||
         cell.Special == special::kExplosionSecondHalf;
}

}  // namespace

// Swaps only the planes from which unit 1 derives its texture coordinates; the generation mode and
// its enabling come from SetUpUnderWater, which must have run before.
void SetCausticPlanes(bool objects) {
  const GLApi& gl = GL();
  gl.glActiveTextureARB(GL_TEXTURE1_ARB);
  gl.glTexGenfv(GL_S, GL_OBJECT_PLANE, objects ? kObjectCausticS : kCellCausticS);
  gl.glTexGenfv(GL_T, GL_OBJECT_PLANE, objects ? kObjectCausticT : kCellCausticT);
  gl.glActiveTextureARB(GL_TEXTURE0_ARB);
}

// Caustic light on texture unit 1 and blue fog on unit 0, or both off.
void SetUpUnderWater(const TMap& map, ScenePass pass) {
  const GLApi& gl = GL();
  gl.glActiveTextureARB(GL_TEXTURE1_ARB);
  if (!map.UnderWater) {
    // Switched off explicitly, because OpenGL keeps this state from an earlier pass that was under
    // water.
    gl.glDisable(GL_TEXTURE_GEN_S);
    gl.glDisable(GL_TEXTURE_GEN_T);
    gl.glDisable(GL_TEXTURE_2D);
    gl.glActiveTextureARB(GL_TEXTURE0_ARB);
    gl.glDisable(GL_FOG);
    return;
  }
  // Comes before the bind, which may switch texturing off again for an unknown name.
  gl.glEnable(GL_TEXTURE_2D);
  gl.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  // A missing frame (caust32 in most sets) switches unit 1 off for this pass: no caustics.
  BindNamed(kCausticPrefix + std::to_string(RoundHalfEven(map.CausticFrame)));
  gl.glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  gl.glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  gl.glTexGenfv(GL_S, GL_OBJECT_PLANE, kCellCausticS);
  gl.glTexGenfv(GL_T, GL_OBJECT_PLANE, kCellCausticT);
  gl.glEnable(GL_TEXTURE_GEN_S);
  gl.glEnable(GL_TEXTURE_GEN_T);
  gl.glActiveTextureARB(GL_TEXTURE0_ARB);
  if (pass == ScenePass::Shadow) {
    // Fog would mix its own colour into the shadow colour.
    gl.glDisable(GL_FOG);
  } else {
    gl.glEnable(GL_FOG);
    gl.glFogfv(GL_FOG_COLOR, kFogColour);
    gl.glFogf(GL_FOG_DENSITY, kFogDensity);
  }
}

// Covers the whole map with one quad. The wave w raises the surface and, divided down, also slides
// the texture, whose coordinates run from o to o + r.
void DrawWaterPlane(const TMap& map) {
  const GLApi& gl = GL();
  const float n = F(MapSize(map));
  const float w = WaterWave(map.WaterPhase);
  const float h = kWaterBaseHeight + w;
  const float o = w / kWaterOffsetDivisor;
  const float r = kWaterPlaneRepeat;
  BlendWater();
  gl.glEnable(GL_TEXTURE_2D);
  BindNamed(kWaterTexture);
  DrawQuad({{{0, h, 0, o, o}, {n, h, 0, o + r, o}, {n, h, n, o + r, o + r}, {0, h, n, o, o + r}}});
  // White again, or the water colour would tint whatever is drawn next.
  gl.glColor4f(1, 1, 1, 1);
  gl.glDisable(GL_BLEND);
}

void DrawWaterSurfaces(const TMap& map) {
  const GLApi& gl = GL();
  const float w = WaterWave(map.WaterPhase);
  const float h = kWaterBaseHeight + w;
  const float o = w / kWaterOffsetDivisor;
  const std::int32_t n = MapSize(map);
  for (std::int32_t x = 0; x < n; ++x) {
    const auto& column = map.Fields[static_cast<std::size_t>(x)];
    // A column may be shorter than the map's size, so both limits are checked.
    for (std::int32_t z = 0; z < n && z < static_cast<std::int32_t>(column.size()); ++z) {
      if (column[static_cast<std::size_t>(z)].FieldType != fieldtype::kWater) {
        continue;
      }
      BlendWater();
      BindNamed(kWaterTexture);
      DrawQuad(WaterQuad(x, z, h, o));
      gl.glDisable(GL_BLEND);
      gl.glColor4f(1, 1, 1, 1);
    }
  }
}

// Billboards of exploding cells; each pass advances the explosion and its Special code, also of
// those that `batches` finds out of view and leaves undrawn.
void DrawExplosions(TMap& map, ScenePass pass, const TPassBatches* batches) {
  const std::int32_t n = MapSize(map);
  for (std::int32_t x = 0; x < n; ++x) {
    auto& column = map.Fields[static_cast<std::size_t>(x)];
    for (std::int32_t z = 0; z < n && z < static_cast<std::int32_t>(column.size()); ++z) {
      TFieldType& cell = column[static_cast<std::size_t>(z)];
      if (!IsExploding(cell)) {
        continue;
      }
      // Without batches there is no view test and every exploding cell is drawn.
      if (batches == nullptr || batches->MayShowExplosion(x, z)) {
        DrawExplosion(x, z, cell, pass);
      }
      cell.Explosion += kExplosionSpeed * Game.TimeFactor;
      // The two limits are tested in this order so that a long step reaching both ends at kNone,
      // after which later passes skip the cell.
      if (cell.Explosion >= kExplosionSecondHalf) {
        cell.Special = special::kExplosionSecondHalf;
      }
      if (cell.Explosion >= kExplosionEnd) {
        cell.Special = special::kNone;
      }
    }
  }
}

// The quad is built at the origin, and PlaceExplosion moves it to the cell through the matrix,
// which is restored at the end.
void DrawExplosion(std::int32_t x, std::int32_t z, const TFieldType& cell, ScenePass pass) {
  const GLApi& gl = GL();
  gl.glPushMatrix();
  GLMatrixSteps matrix;
  PlaceExplosion(matrix, x, z);
  BindNamed(kExplosionTexture);
  gl.glEnable(GL_BLEND);
  if (pass == ScenePass::Shadow) {
    SetColour(kShadowColour);
    gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    gl.glEnable(GL_ALPHA_TEST);
    gl.glAlphaFunc(GL_GREATER, 0.1f);
    // Adds the source multiplied by itself to the picture: a value of 0.5 adds 0.25, and black
    // adds nothing.
    gl.glBlendFunc(GL_SRC_COLOR, GL_ONE);
  }
  DrawQuad(ExplosionQuad(ExplosionFrame(cell.Explosion)));
  gl.glDisable(GL_ALPHA_TEST);
  gl.glDisable(GL_BLEND);
  gl.glColor3f(1, 1, 1);
  gl.glPopMatrix();
}

void DrawWeather(const TMap& map) {
  // A map can switch weather on before any particle system exists; then there is nothing to draw.
  if (!(map.Snow || map.Rain) || !ParticleSystem) {
    return;
  }
  ParticleSystem->TimeFactor = Game.TimeFactor;
  ParticleSystem->DrawParticles();
}

void AdvanceCaustics(TMap& map) {
  if (!map.UnderWater) {
    return;
  }
  map.CausticFrame += kCausticSpeed * Game.TimeFactor;
  // The frame advances by fractions and is rounded when bound. Past the last frame it restarts at
  // exactly 0, dropping any excess.
  if (map.CausticFrame > kCausticLastFrame) {
    map.CausticFrame = 0;
  }
}

}  // namespace scene::detail
