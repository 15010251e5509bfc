/*
 * Supplies the colour, grain and shading steps that texture generators share. WoodGrain yields a
 * number that WoodColor turns into a colour, while ApplyRelief works on an image that already has
 * its colours. The grain and speckle depend on their arguments alone, so equal seeds give equal
 * textures.
 */
#include "tools/assetgen/TextureKit.h"

#include "tools/assetgen/Noise.h"

#include <cmath>

namespace assetgen {

Color Ramp(std::initializer_list<std::pair<float, Color>> stops, float t) {
  const auto* first = stops.begin();
  if (t <= first->first) return first->second;
  for (const auto* it = first + 1; it != stops.end(); ++it) {
    const auto& prev = *(it - 1);
    // Two stops at one position make a hard step and no division by zero, since t is already above
    // the earlier one.
    if (t <= it->first)
      return Mix(prev.second, it->second, (t - prev.first) / (it->first - prev.first));
  }
  return (stops.end() - 1)->second;
}

void ApplyRelief(Image& image, const std::vector<float>& heights, float strength) {
  const HeightShader shader(heights, image.Width(), image.Height(), strength);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      image.At(x, y) = Scaled(image.At(x, y), shader.Factor(x, y));
    }
  }
}

float WoodGrain(float along, float across, float ringsPerUnit, std::uint32_t seed) {
  // Rings bend slowly along the board and quickly over it; the noise period is large so boards
  // need not tile.
  const float bend = Fbm(along * 1.5f, across * 5.0f, 64, 3, seed);
  const float ring = across * ringsPerUnit + 1.3f * bend;
  const float f = ring - std::floor(ring);
  // Broad early wood, then a thin dark band of late wood.
  const float late = Smoothstep(0.7f, 0.86f, f) * (1.0f - Smoothstep(0.9f, 1.0f, f));
  const float fibres = ValueNoise(along * 8.0f, across * 220.0f, 64, 512, seed ^ 0x51u);
  return Clamp01(0.25f * f + 0.6f * late + 0.3f * (fibres - 0.5f) + 0.05f);
}

Color WoodColor(float grain, float tone) {
  const Color light = Mix(Rgb(205, 160, 100), Rgb(170, 120, 70), tone);
  const Color dark = Mix(Rgb(150, 100, 55), Rgb(110, 70, 38), tone);
  return Mix(light, dark, grain);
}

float Speckle(float u, float v, std::uint32_t seed) {
  // The mask wraps whole cells: u = 1 gives 256, which becomes 0, and a slightly negative u gives
  // 255.
  const int x = static_cast<int>(std::floor(u * 256.0f)) & 255;
  const int y = static_cast<int>(std::floor(v * 256.0f)) & 255;
  return 2.0f * Hash01(x, y, seed) - 1.0f;
}

}  // namespace assetgen
