#pragma once

#include "tools/assetgen/AssetSink.h"
#include "tools/assetgen/Image.h"

namespace assetgen {

// The ground and wall textures of "textures/", 256 x 256, all tiling.
Image MakeGrass();
Image MakeSand();
Image MakeDirt();
Image MakeSnow();
Image MakeIce();
Image MakeStoneWall();
Image MakeCobble();
Image MakeBrick();
Image MakeTiles();
Image MakeCrate();
Image MakeMetal();
Image MakePlanks();

// Writes them as JPEG under names whose order puts a floor first and a border block second:
// the editor's start map takes the first two names of the folder for these.
void GenerateGroundTextures(const AssetSink& sink);

}  // namespace assetgen
