#pragma once

// Pieces shared by the scene renderer's source files; not for other callers.

#include "game/SceneRenderer.h"

#include <functional>
#include <optional>
#include <string>

namespace scene::detail {

class TPassBatches;

// Emits the four corners (texture coordinate, then vertex) without begin and end.
void EmitQuad(const Quad& corners);
// One quad with its own begin and end.
void DrawQuad(const Quad& corners);
// The five quads of a box in one begin and end.
void DrawBox(const Box& quads);

void SetColour(const float (&rgba)[4]);
// Blending on with source alpha / one minus source alpha and the given colour (shadow, mirrored
// copy, bombable overlay).
void BlendWithAlpha(const float (&rgba)[4]);
// Blending on with source colour / one, the water colour.
void BlendWater();

// Binds a texture by name through the registry; texturing goes off for an unknown name.
// Returns whether a texture was bound.
bool BindNamed(const std::string& name);
void DrawNamedModel(const std::string& name, bool shadow);

// The name bound last for a cell in one DrawMap call, so that runs of equal textures bind once.
// Only a bound texture is kept: a cell may switch texturing on again after an unknown name
// switched it off, and the next cell with that name must switch it off anew.
class TCellTextureCache {
 public:
  void BindFor(const std::string& name);
  void Forget() { mLast.reset(); }
  bool Holds(const std::string& name) const { return mLast && *mLast == name; }

 private:
  std::optional<std::string> mLast;
};

bool IsAnyOf(ScenePass pass, ScenePass a, ScenePass b);
bool IsAnyOf(ScenePass pass, ScenePass a, ScenePass b, ScenePass c);
std::int32_t MapSize(const TMap& map);

// Cell decorations drawn after the ground or block geometry.
void DrawBombableOverlay(std::int32_t x, std::int32_t z);
void DrawMarker(std::int32_t x, std::int32_t z, std::uint8_t special);
void DrawItemBox(std::int32_t x, std::int32_t z, std::uint8_t special, ScenePass pass);

// Effects of one DrawMap call, in the order DrawMap runs them.
void SetUpUnderWater(const TMap& map, ScenePass pass);
void SetCausticPlanes(bool objects);
void DrawWaterPlane(const TMap& map);
void DrawWaterSurfaces(const TMap& map);
void DrawExplosions(TMap& map, ScenePass pass, const TPassBatches* batches);
// The object `object` placed on cell (x, z), caustics on it under water; the colour left white.
void DrawPlacedObject(const TMap& map, const std::string& object, std::int32_t x, std::int32_t z,
                      ScenePass pass);
// The same with `drawModel` drawing the model at the placed transformation.
void DrawPlacedModel(const TMap& map, std::int32_t x, std::int32_t z,
                     const std::function<void()>& drawModel);
void DrawExplosion(std::int32_t x, std::int32_t z, const TFieldType& cell, ScenePass pass);
void DrawWeather(const TMap& map);
void AdvanceCaustics(TMap& map);

}  // namespace scene::detail
