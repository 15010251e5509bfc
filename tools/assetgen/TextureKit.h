#pragma once

#include "tools/assetgen/Image.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace assetgen {

inline constexpr int kTextureSize = 256;

// Colour along a ramp of (position, colour) stops in rising order; clamped at both ends.
Color Ramp(std::initializer_list<std::pair<float, Color>> stops, float t);

// A height field of the texture size, filled per pixel by fn(u, v) with u, v the pixel centre.
template <typename Fn>
std::vector<float> MakeHeights(int size, Fn&& fn) {
  std::vector<float> heights(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  const float s = static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      heights[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
              static_cast<std::size_t>(x)] =
          fn((static_cast<float>(x) + 0.5f) / s, (static_cast<float>(y) + 0.5f) / s);
    }
  }
  return heights;
}

// Multiplies every pixel of `image` by the relief shading of `heights`.
void ApplyRelief(Image& image, const std::vector<float>& heights, float strength);

// Wood: dark and light growth rings across the grain with fine fibres along it. `along` runs with
// the grain, `across` over it, both in texture units; returns 0 (early wood) .. 1 (late wood).
float WoodGrain(float along, float across, float ringsPerUnit, std::uint32_t seed);
Color WoodColor(float grain, float tone);  // tone 0..1 picks lighter or darker boards

// Fine per-pixel grain, -1..1, repeating with the texture.
float Speckle(float u, float v, std::uint32_t seed);

}  // namespace assetgen
