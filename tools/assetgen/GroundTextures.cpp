#include "tools/assetgen/GroundTextures.h"
#include "platform/GameFolder.h"

namespace assetgen {

namespace {

struct GroundTexture {
  const char* name;
  Image (*make)();
};

// Listed in name order (letter case ignored), "01_grass" is the first texture of the folder and
// serves as the start map's floor, "02_stonewall" the second and serves as its border blocks.
constexpr GroundTexture kGroundTextures[] = {
    {"01_grass", &MakeGrass}, {"02_stonewall", &MakeStoneWall},
    {"03_sand", &MakeSand},   {"04_cobble", &MakeCobble},
    {"05_brick", &MakeBrick}, {"06_crate", &MakeCrate},
    {"07_metal", &MakeMetal}, {"08_ice", &MakeIce},
    {"09_tiles", &MakeTiles}, {"10_dirt", &MakeDirt},
    {"11_snow", &MakeSnow},   {"12_planks", &MakePlanks},
};

}  // namespace

void GenerateGroundTextures(const AssetSink& sink) {
  for (const GroundTexture& texture : kGroundTextures) {
    sink.image(std::string(platform::kPaletteFolder) + "/" + texture.name + ".jpg", texture.make(),
               ImageFormat::Jpeg, false);
  }
}

}  // namespace assetgen
