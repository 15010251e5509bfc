#pragma once

#include "tools/assetgen/AssetSink.h"
#include "tools/assetgen/Image.h"

#include <vector>

namespace assetgen {

enum class ItemKind { Bomb, Range, Speed, Skull };

// Textures the scene renderer asks for by name ("textures/special" and its caustics).
Image MakePlayerMarker(int player);  // 1..4, with alpha
// Every other special code draws its "player" marker too: a scorch mark under an explosion (5, 6),
// and nothing under an item box (7..10), where a missing texture would show a white square.
Image MakeScorchMark();
Image MakeClearMarker();
Image MakeBombableOverlay();  // with alpha
Image MakeItemBox(ItemKind kind);
Image MakeWater();
Image MakeExplosionSheet();  // 4 x 4 frames, with alpha
Image MakeSnowflake();       // with alpha
Image MakeRaindrop();        // with alpha
// The looping caustic light: frames 0..32, frame 32 equal to frame 0.
class CausticLight {
 public:
  CausticLight();
  Image Frame(int frame) const;

 private:
  std::vector<float> mWarpU;  // where each pixel looks, bent by noise
  std::vector<float> mWarpV;
};

inline constexpr int kCausticFrames = 33;

void GenerateSpecialTextures(const AssetSink& sink);

}  // namespace assetgen
