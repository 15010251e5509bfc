#pragma once

// The background plane beyond its own edges. The renderer's plane reaches further south than the
// camera looking north needs; a turned or top-down camera sees past its other edges. The same
// texture, continued outwards in four strips round the plane, fills what it would leave black.

#include "game/FusewickGlobal.h"

// After DrawFrame, with its camera and the state it leaves; writes no depth, so everything the
// frame drew in front stays.
void DrawBackgroundBeyond(const TMap& map);
