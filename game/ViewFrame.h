#pragma once

// The editor's views as they are drawn: a frame of the map as the main view draws it (clear,
// projection, camera, DrawFrame), also for callers that draw off-screen (`vorttool map render`,
// the benchmark, tests), the object under the pointer, and the object preview.

#include "game/Camera.h"

#include <cstdint>
#include <string>
#include <vector>

// What the views' drawing takes for granted in a context they draw in: texturing, the depth test
// (nearer wins) and the nicest perspective correction. Once, with the new context current.
void SetUpViewContext();

// Clears colour, depth and stencil, sets the view's projection and camera for Map, clears
// SelectedField and draws the frame with Game. In selection mode it neither clears nor touches the
// projection (the pick has set it), and draws without shadows, as the editor's pick does.
void DrawViewFrame(const TViewCamera& camera, int width, int height);

// The model `name` standing on cell (x, z), drawn into the frame as it is (after DrawViewFrame):
// where a click would place it.
void DrawModelOnCell(const std::string& name, std::int32_t x, std::int32_t z);

// The object preview: the model `name` alone on grey, from a fixed viewpoint, filling a view of
// width x height device pixels.
void DrawModelPreview(const std::string& name, int width, int height);

// The colour buffer as RGBA bytes, rows from the top of the picture down.
std::vector<std::uint8_t> ReadViewPixels(int width, int height);
