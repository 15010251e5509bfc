#pragma once

#include "tools/assetgen/AssetSink.h"
#include "tools/assetgen/Image.h"

namespace assetgen {

// Textures of the models ("textures/objekte"), 256 x 256, tiling.
Image MakeBark();
Image MakeLeaves();
Image MakeNeedles();
Image MakeBarrelStaves();
Image MakeRock();
Image MakeMarble();

// Writes them in all three formats the editor reads (TGA, BMP and JPEG), under the names the
// models' materials use.
void GenerateObjectTextures(const AssetSink& sink);

}  // namespace assetgen
