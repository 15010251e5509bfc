#pragma once

#include "tools/assetgen/AssetSink.h"
#include "tools/assetgen/Image.h"

#include <vector>

namespace assetgen {

enum class ItemKind { Bomb, Range, Speed, Skull };

// Textures the scene renderer asks for by name ("textures/special" and its caustics).
Image MakePlayerMarker(int player);  // 1..4, with alpha
Image MakeBombableOverlay();         // with alpha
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
