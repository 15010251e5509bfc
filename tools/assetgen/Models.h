#pragma once

#include "tools/assetgen/AssetSink.h"

#include "models3ds/Writer3DS.h"

namespace assetgen {

// The object library's models, in 3DS file units (see MeshKit.h).
Scene3DS MakeTree();
Scene3DS MakePine();
Scene3DS MakeCrateModel();
Scene3DS MakeBarrel();
Scene3DS MakeRockModel();
Scene3DS MakePillar();
Scene3DS MakeLampPost();

void GenerateModels(const AssetSink& sink);

}  // namespace assetgen
