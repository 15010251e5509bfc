#pragma once

#include "tools/assetgen/AssetSink.h"

#include "game/FusewickGlobal.h"

namespace assetgen {

// The sample maps of "maps/": each is drawn as rows of characters (one row a z, one character an
// x, so the picture is the top view) with a legend of what each character means.
TMap MakeArenaMap();   // the classic four-player arena
TMap MakeLagoonMap();  // ruins on an island in a moat, with the under-water look
TMap MakeWinterMap();  // a snowy square with a frozen pond, trees and lamps

void GenerateSampleMaps(const AssetSink& sink);

}  // namespace assetgen
