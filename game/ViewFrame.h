#pragma once

// One frame of the map as the editor's main view draws it, for callers that draw off-screen
// (`vorttool map render`, the benchmark, tests): clear, projection, camera, DrawFrame.

#include "game/Camera.h"

#include <cstdint>
#include <vector>

// Clears colour, depth and stencil, sets the view's projection and camera for Map, clears
// SelectedField and draws the frame with Game. In selection mode it neither clears nor touches the
// projection (the pick has set it), and draws without shadows, as the editor's pick does.
void DrawViewFrame(const TViewCamera& camera, int width, int height);

// The colour buffer as RGBA bytes, rows from the top of the picture down.
std::vector<std::uint8_t> ReadViewPixels(int width, int height);
