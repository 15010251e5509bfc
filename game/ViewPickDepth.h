#pragma once

// What the selection pass keeps of a triangle, and how near it is, computed the way the GL
// library's software path (Mesa's draw module) does it in single precision: each corner
// transformed by projection x model-view, the triangle clipped against the view volume (which the
// pick matrix narrows to the pick region) and the window depth of every corner that remains. The
// nearest of these depths is what a hit record stores.

#include "game/SceneGeometry.h"
#include "game/ViewPickMatrix.h"

#include <array>
#include <cstdint>
#include <optional>

// A corner in clip coordinates with its window depth and the planes of the view volume it lies
// outside of (one bit a plane: x > w, x < -w, y > w, y < -w, z < -w, z > w).
struct TClipCorner {
  std::array<float, 4> clip;
  float depth = 0;
  unsigned outside = 0;
};

TClipCorner TransformCorner(const TPickMatrix& mvp, float x, float y, float z);

// The nearest window depth of what remains of triangle (a, b, c) inside the view volume; none
// when nothing remains.
std::optional<float> NearestDepth(const TClipCorner& a, const TClipCorner& b, const TClipCorner& c);

// A quad as the library draws it, as the triangles (0, 1, 3) and (1, 2, 3).
std::optional<float> NearestQuadDepth(const TPickMatrix& mvp, const scene::Quad& quad);

// The unsigned depth a hit record stores for a window depth (the library scales by 2^32 in single
// precision and converts through a 64-bit integer).
std::uint32_t HitRecordDepth(float depth);

// The nearer of two optional depths.
std::optional<float> Nearer(std::optional<float> a, std::optional<float> b);
